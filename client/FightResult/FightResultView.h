#pragma once
// FightResultView: the result screen over the art symbol SuccessMc or FailMc;
// builds one victory or defeat panel and pops it in.
#include <functional>
#include <memory>
#include <string>

#include "client/basic/BasicView.h"

namespace utils {
class CommonAward;
}

namespace FightResult {

class FRsuccessPanel;
class FRfailPanel;

class FightResultView : public basic::BasicView {
public:
    static constexpr double POP_SECONDS = 0.7;

    FightResultView(std::shared_ptr<basic::BasicMediator> mediator,
                    std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void()> exitHandler);
    ~FightResultView() override;

    // Builds the panel for the outcome and pops it in; a second call while a
    // panel is shown does nothing (one panel per result).
    void showPanel(bool isWin, const utils::CommonAward* award, int mode, int star,
                   const utils::CommonAward* randAward);
    bool hasPanel() const { return success_ || fail_; }
    FRsuccessPanel* successPanel() const { return success_.get(); }
    FRfailPanel* failPanel() const { return fail_.get(); }
    void destroy();

    std::string instanceName = "战斗结算";

private:
    std::function<void()> exit_;
    std::unique_ptr<FRsuccessPanel> success_;
    std::unique_ptr<FRfailPanel> fail_;
};

}  // namespace FightResult
