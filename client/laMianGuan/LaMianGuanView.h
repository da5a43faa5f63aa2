#pragma once
// LaMianGuanView: the ramen shop over "lamianguan_ui": the bowl "lamianMc"
// with its pick button "lamianBtn" while a bowl is ready, the empty counter
// "emptyMc" otherwise (both hidden until the first state), and the countdown
// to the next bowl "timeMc"/"timeTf", stepped by the shared countdown
// "ENGNotifyResp" and hidden at 0 or while there is none.
#include <memory>

#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class TextField;
}

namespace laMianGuan {

class LaMianGuanView : public basic::BasicView {
public:
    LaMianGuanView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~LaMianGuanView() override;

    void initialize() override;
    // Shows the bowl (state 1) or the empty counter.
    void showState(int lamianState);
    // Shows the countdown of `ms` milliseconds (0 or less hides it).
    void showTime(long long ms);
    void release();

    const std::shared_ptr<platform::DisplayObject>& lamianBtn() const { return pick_; }

private:
    platform::LifeGuard alive_;
    std::shared_ptr<platform::DisplayObject> bowl_, empty_, timeMc_, pick_;
    std::shared_ptr<platform::TextField> timeTf_;
    platform::ListenerId pickId_ = 0, stepId_ = 0;
    bool released_ = false;
};

}  // namespace laMianGuan
