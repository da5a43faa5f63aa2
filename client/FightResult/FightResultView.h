#pragma once
// FightResultView: the result screen over the art symbol SuccessMc or FailMc;
// builds one victory or defeat panel and pops it in.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/basic/BasicView.h"

namespace utils {
class CommonAward;
}
namespace client {
class TutorialPort;
}

namespace FightResult {

class FRsuccessPanel;
class FRfailPanel;

class FightResultView : public basic::BasicView {
public:
    static constexpr double POP_SECONDS = 0.7;

    FightResultView(std::shared_ptr<basic::BasicMediator> mediator,
                    std::shared_ptr<platform::DisplayObjectContainer> ui, client::TutorialPort& tutorial,
                    std::function<void()> exitHandler);
    ~FightResultView() override;

    // Builds the panel for the outcome and pops it in; a second call while a
    // panel is shown does nothing (one panel per result).
    void showPanel(bool isWin, const utils::CommonAward* award, int mode, int star,
                   const utils::CommonAward* randAward);
    bool hasPanel() const { return success_ || fail_; }
    FRsuccessPanel* successPanel() const { return success_.get(); }
    FRfailPanel* failPanel() const { return fail_.get(); }
    void destroy();

    // The tutorial: the step "确定按钮" points at the panel's exit button under
    // a mask on the view's parent; other steps show nothing.
    static constexpr std::string_view GUIDE_EXIT_STEP = "确定按钮";
    void guideProcess(const std::string& subSeq);
    void guideClear() {}
    // Leaves the tutorial runner (once).
    void unregisterGuide();
    const std::shared_ptr<platform::DisplayObject>& guideTarget() const { return guideTarget_; }

    std::string instanceName = "战斗结算";

private:
    client::TutorialPort& tutorial_;
    std::function<void()> exit_;
    std::unique_ptr<FRsuccessPanel> success_;
    std::unique_ptr<FRfailPanel> fail_;
    std::shared_ptr<platform::DisplayObject> guideTarget_;
    bool guideRegistered_ = false;
};

}  // namespace FightResult
