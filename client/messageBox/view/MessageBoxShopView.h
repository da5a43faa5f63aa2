#pragma once
// MessageBoxShopView: the buy-quantity box over the main movie's symbol
// MessageBoxShop_UI ("iconMc", "di_mc", "nameTf", "numTf", "buyMc" and "conMc"
// with "moneyTf"/"moneyMc", "regulationControler", "maxBtn", "confirmBtn",
// "closeBtn", "DragSp"). Confirming hands the chosen purchase to the opener:
// [quantity + UiTips 87010 + name, total + currency name, stack, quantity].
//
// The total shown in the box is the unit price (already cut to an integer by
// the opener) times the quantity; the total handed over is cut once after
// multiplying quantity, price and discount: 15 at 50 % x 3 shows 21, hands 22.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class TextField;
}

namespace zek {
class TouchButton;
}

namespace GameLogic {
class GoodsVO;
}

namespace messageBox {

class RegulationControler;

class MessageBoxShopView : public basic::BasicView {
public:
    using OkCall = std::function<void(const std::vector<std::any>&)>;
    using CancelCall = std::function<void()>;
    static constexpr int NO_LIMIT_BOUND = 99;

    MessageBoxShopView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> art);
    ~MessageBoxShopView() override;

    void initialize() override;
    // body: com::RecordPtr {id, params: [name, unit price, goods entry], hasCancel, okCall, cancelCall}.
    void updateDatas(const std::any& data) override;
    void openView();
    void release();

    void confirm();
    void pressMax();
    void close();
    // The back key closes the box as its close button does.
    bool onBackKey() override {
        if (released_) return false;
        close();
        return true;
    }

    int id() const { return id_; }
    int bound() const { return bound_; }
    RegulationControler* stepper() const { return stepper_.get(); }
    zek::TouchButton* maxBtn() const { return maxBtn_.get(); }
    zek::TouchButton* confirmBtn() const { return confirmBtn_.get(); }
    zek::TouchButton* closeBtn() const { return closeBtn_.get(); }
    std::shared_ptr<platform::TextField> field(std::string_view clip, std::string_view name) const;
    std::function<void()> onRelease;

private:
    void setBound(bool byMax);
    void updateView();

    int id_ = 0;
    int bound_ = 1;
    bool released_ = false;
    OkCall okCall_;
    CancelCall cancelCall_;
    std::shared_ptr<GameLogic::GoodsVO> goods_;
    std::unique_ptr<RegulationControler> stepper_;
    std::shared_ptr<zek::TouchButton> maxBtn_, confirmBtn_, closeBtn_;
    platform::LifeGuard alive_;
};

}  // namespace messageBox
