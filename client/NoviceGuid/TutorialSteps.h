#pragma once
// The tutorial port of the run (client/ports/TutorialPort.h) over the run's
// step runner (guide::GuideManager, given when the tutorial is wired and kept
// while the port lives). Screens that host steps by name get an adapter of
// the runner's component interface, kept here until they unregister or this
// goes (the runner holds its screens weakly).
#include <map>
#include <memory>
#include <string>

#include "client/ports/TutorialPort.h"

namespace guide {
class GuideManager;
}

namespace NoviceGuid {

class TutorialSteps final : public client::TutorialPort {
public:
    explicit TutorialSteps(std::shared_ptr<guide::GuideManager> runner);
    ~TutorialSteps() override;
    TutorialSteps(const TutorialSteps&) = delete;
    TutorialSteps& operator=(const TutorialSteps&) = delete;

    bool isSetUp() const override;
    int currentStep() const override;
    int currentSequence() const override;
    std::string nextStepScreen() const override;
    void reportStep(int step, bool cancel, bool prize) override;
    void registerScreen(const std::string& instanceName, client::TutorialStepHandler onStep) override;
    void unregisterScreen(const std::string& instanceName) override;
    void nextStep() override;
    void resume() override;
    void showMask(platform::DisplayObjectContainer* parent, const client::TutorialMask& mask) override;
    bool hasMask() const override;
    void hideMask() override;
    void showDialogue(const std::string& tips, std::function<void()> onClick = {}) override;
    void hideDialogue() override;

private:
    class Screen;
    std::shared_ptr<guide::GuideManager> runner_;
    std::map<std::string, std::shared_ptr<Screen>> screens_;
};

}  // namespace NoviceGuid
