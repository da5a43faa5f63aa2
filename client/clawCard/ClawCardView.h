#pragma once
// ClawCardView: the card-draw hall over "drawCardMc". It wraps the same art in
// a CardDrawPanel (the draw buttons, prices and countdown), wires the
// recharge, catalogue and shop buttons, and shows every draw result: one item
// in the single-draw panel, any other count in the ten-draw panel, each made
// on first use and reused until the view is released. It hosts the hall's
// feature guide: each step masks all but the control it names, or shows the
// guide dialogue, whose tap takes the single-draw result off the screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace zek {
class TouchButton;
}

namespace guide {
class GuideManager;
}

namespace shareDataModule {
struct ReturnClawCardInfoSrvPtl;
}

namespace clawCard {

class CardDrawPanel;
class SingleCardPanel;
class MultipleCardPanel;

// What the view asks of its mediator.
struct ClawCardActions {
    std::function<void()> openShop;  // the spinner and 5055 with the hall's shop type
    std::function<int()> tickets;    // draw tickets in the bag
    // The run's guide runner (its mask and dialogue box); none outside a run with guides.
    std::shared_ptr<guide::GuideManager> guides;
};

class ClawCardView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr const char* GUIDE_NAME = "名忍堂";
    // The labels of the guide steps the hall shows.
    static constexpr std::string_view STEP_FRIEND = "友情点抽卡按钮";
    static constexpr std::string_view STEP_GOLD = "金币抽卡按钮";
    static constexpr std::string_view STEP_CLOSE = "关闭按钮";
    static constexpr std::string_view STEP_DRAMA = "剧情";
    static constexpr double CENTRE_X = 568, CENTRE_Y = 320;  // the design stage's centre
    static constexpr double DESIGN_WIDTH = 1136;
    static constexpr double CATALOGUE_GAP = 40;
    static constexpr int IPAD_BUILD = 4;  // the build kind whose dimming mask is opaque

    ClawCardView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                 ClawCardActions actions);
    ~ClawCardView() override;

    void initialize() override;
    void updateClawCardInfo(const shareDataModule::ReturnClawCardInfoSrvPtl& msg);
    void updatePlayer();
    void gainItem(const std::vector<GameLogic::ItemPtr>& items, int drawType);
    void destroy();

    // The feature guide's steps (the guide interface).
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override;
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }
    // The close button: while a guide mask is up it also finishes the guide's
    // step and opens the bag (unless it is open already).
    void onCloseViewHandler() override;

    CardDrawPanel* drawPanel() const { return draw_.get(); }
    SingleCardPanel* singlePanel() const { return single_.get(); }
    MultipleCardPanel* multiplePanel() const { return multiple_.get(); }
    const GameLogic::ItemPtr& firstItem() const { return first_; }
    const std::vector<GameLogic::ItemPtr>& lastItems() const { return items_; }
    double dimAlpha() const { return maskAlpha; }

private:
    void wire(std::string_view name, std::function<void()> onClick);
    void guideMask(const std::shared_ptr<platform::DisplayObject>& target, const std::string& caption);
    std::string instanceName_ = GUIDE_NAME;
    bool guideMasked_ = false;  // this view put the guide mask up
    ClawCardActions actions_;
    std::unique_ptr<CardDrawPanel> draw_;
    std::unique_ptr<SingleCardPanel> single_;
    std::unique_ptr<MultipleCardPanel> multiple_;
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
    GameLogic::ItemPtr first_;
    std::vector<GameLogic::ItemPtr> items_;
    bool destroyed_ = false;
    platform::LifeGuard alive_;
};

}  // namespace clawCard
