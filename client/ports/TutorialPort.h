#pragma once
// The tutorial as the other parts of the run see it: whether it runs and at
// which step, the report of a step to the server, and the screens that host
// its steps. The tutorial module implements it over the run's step runner
// (client/NoviceGuid/TutorialSteps) and provides it for the run; the result
// screen, the battle, the module manager and the shared data take it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/loop/Ports.h"

namespace platform {
class DisplayObjectContainer;
struct Rectangle;
}  // namespace platform

namespace client {

class TutorialPort {
public:
    static constexpr std::string_view PORT_NAME = "tutorial";
    virtual ~TutorialPort() = default;

    // GuideManager.isSetUp and GuideManager.currentStep (-1 before the first
    // step); the sequence number of the step being shown (-1: none).
    virtual bool isSetUp() const = 0;
    virtual int currentStep() const = 0;
    virtual int currentSequence() const = 0;
    // The guide-step report (message 4437).
    virtual void reportStep(int step, bool cancel, bool prize) = 0;

    // A screen hosts the tutorial's steps under its guide name: `onStep`
    // receives each step's sub-step label until the screen unregisters (a
    // second registration under a name replaces the first).
    virtual void registerScreen(const std::string& instanceName,
                                std::function<void(const std::string& subSeq)> onStep) = 0;
    virtual void unregisterScreen(const std::string& instanceName) = 0;
    // Advances to the next step; resumes a paused tutorial.
    virtual void nextStep() = 0;
    virtual void resume() = 0;
    // Dims `parent` but for `window` (in the parent's coordinates).
    virtual void showMask(platform::DisplayObjectContainer& parent, const platform::Rectangle& window, double alpha,
                          std::uint32_t colour) = 0;
};

// Whether the current run's tutorial runs; false when nobody provides it.
inline bool tutorialRunning() {
    const auto* tutorial = platform::findPort<TutorialPort>();
    return tutorial && tutorial->isSetUp();
}

}  // namespace client
