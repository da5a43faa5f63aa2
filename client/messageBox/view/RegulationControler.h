#pragma once
// RegulationControler: the quantity stepper of the buy box, over a skin with
// "reduceBtn", "increaseBtn" (touch buttons: quantity - 1 / + 1) and "numTf".
// The reduce button is enabled above 1, the increase button below the bound;
// every set quantity sends "change_regulation".
#include <memory>
#include <string_view>

#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace messageBox {

class RegulationControler : public platform::EventDispatcher {
public:
    static constexpr std::string_view CHANGE = "change_regulation";

    RegulationControler();
    ~RegulationControler() override;

    void setSkin(std::shared_ptr<platform::DisplayObjectContainer> skin);
    int currNum() const { return currNum_; }
    void setCurrNum(int n);
    int maxNum() const { return maxNum_; }
    // 0 is taken as 1; the quantity itself is not changed and no event is sent.
    void setMaxNum(int n);
    void destroy();

    zek::TouchButton* reduceBtn() const { return reduce_.get(); }
    zek::TouchButton* increaseBtn() const { return increase_.get(); }
    std::shared_ptr<platform::TextField> numTf() const { return numTf_; }

private:
    void writeNum();

    int currNum_ = 1;
    int maxNum_ = 1;
    std::shared_ptr<platform::DisplayObjectContainer> skin_;
    std::shared_ptr<zek::TouchButton> reduce_;
    std::shared_ptr<zek::TouchButton> increase_;
    std::shared_ptr<platform::TextField> numTf_;
    platform::LifeGuard alive_;
};

}  // namespace messageBox
