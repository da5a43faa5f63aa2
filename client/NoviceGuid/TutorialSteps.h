#pragma once
// The tutorial port of the run (client/ports/TutorialPort.h) over the run's
// step runner (guide::GuideManager, found at each call: without it the
// tutorial does not run and the calls do nothing). Screens that host steps by
// name get an adapter of the runner's component interface, kept here until
// they unregister or this goes (the runner holds its screens weakly).
#include <map>
#include <memory>
#include <string>

#include "client/ports/TutorialPort.h"

namespace NoviceGuid {

class TutorialSteps final : public client::TutorialPort {
public:
    TutorialSteps() = default;
    ~TutorialSteps() override;
    TutorialSteps(const TutorialSteps&) = delete;
    TutorialSteps& operator=(const TutorialSteps&) = delete;

    bool isSetUp() const override;
    int currentStep() const override;
    int currentSequence() const override;
    void reportStep(int step, bool cancel, bool prize) override;
    void registerScreen(const std::string& instanceName,
                        std::function<void(const std::string& subSeq)> onStep) override;
    void unregisterScreen(const std::string& instanceName) override;
    void nextStep() override;
    void resume() override;
    void showMask(platform::DisplayObjectContainer& parent, const platform::Rectangle& window, double alpha,
                  std::uint32_t colour) override;

private:
    class Screen;
    std::map<std::string, std::shared_ptr<Screen>> screens_;
};

}  // namespace NoviceGuid
