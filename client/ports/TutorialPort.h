#pragma once
// The tutorial as the other parts of the run see it: whether it runs and at
// which step, the report of a step to the server, the screens that host its
// steps, and its mask, pointer and dialogue box. The tutorial module
// implements it over the run's step runner (client/NoviceGuid/TutorialSteps)
// and provides it for the run; the result screen, the battle, the town, the
// item tips, the module manager and the shared data take it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Geometry.h"

#include "platform/loop/Ports.h"

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

namespace client {

// The dim mask of a step: `colour` at `alpha` over the parent but for the
// window (none: over all of it), with the step's pointer above it (0: a frame
// with the caption; -1: none).
struct TutorialMask {
    std::optional<platform::Rectangle> window;
    double alpha = 0.5;
    std::uint32_t colour = 0;
    int pointer = 0;
    std::string caption;
};

// A step handed to the screen that hosts it: its sub-step label and its text.
using TutorialStepHandler = std::function<void(const std::string& subSeq, const std::string& tips)>;

class TutorialPort {
public:
    static constexpr std::string_view PORT_NAME = "tutorial";
    virtual ~TutorialPort() = default;

    // GuideManager.isSetUp and GuideManager.currentStep (-1 before the first
    // step); the sequence number of the step being shown (-1: none).
    virtual bool isSetUp() const = 0;
    virtual int currentStep() const = 0;
    virtual int currentSequence() const = 0;
    // The guide name of the screen that shows the next step ("" for none).
    virtual std::string nextStepScreen() const = 0;
    // The guide-step report (message 4437).
    virtual void reportStep(int step, bool cancel, bool prize) = 0;

    // A screen hosts the tutorial's steps under its guide name: `onStep`
    // receives each step's sub-step label and text until the screen
    // unregisters (a second registration under a name replaces the handler
    // of the first and shows no step again).
    virtual void registerScreen(const std::string& instanceName, TutorialStepHandler onStep) = 0;
    virtual void unregisterScreen(const std::string& instanceName) = 0;
    // Advances to the next step; resumes a paused tutorial.
    virtual void nextStep() = 0;
    virtual void resume() = 0;
    // Dims `parent` (nullptr: the guide layer) as `mask` says, the window in
    // the parent's coordinates; a mask already shown moves there.
    virtual void showMask(platform::DisplayObjectContainer* parent, const TutorialMask& mask) = 0;
    // A mask is shown (no swipes of the town's map, no announcement window).
    virtual bool hasMask() const = 0;
    // Takes the mask and its pointer away.
    virtual void hideMask() = 0;
    // The guide dialogue box with the step's text and its entrance animation;
    // `onClick` (none: nothing) runs when the box is tapped.
    virtual void showDialogue(const std::string& tips, std::function<void()> onClick = {}) = 0;
    // Takes the dialogue box away without running its tap callback.
    virtual void hideDialogue() = 0;
};

// Whether the current run's tutorial runs; false when nobody provides it.
inline bool tutorialRunning() {
    const auto* tutorial = platform::findPort<TutorialPort>();
    return tutorial && tutorial->isSetUp();
}

// Whether the current run's tutorial shows its mask; false when nobody
// provides it.
inline bool tutorialMasked() {
    const auto* tutorial = platform::findPort<TutorialPort>();
    return tutorial && tutorial->hasMask();
}

}  // namespace client
