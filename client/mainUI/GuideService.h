#pragma once
// What the town needs of the tutorial's step runner. The tutorial registers a
// proxy under NoviceGuidProxy that also implements this interface; the town
// finds it by name at each use. While there is none, no tutorial is installed:
// nothing is masked and nothing advances.
#include <memory>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
}

namespace mainUI {

// A screen that hosts tutorial steps.
class IGuideComponent {
public:
    virtual ~IGuideComponent() = default;
    // Runs the step whose record names this component (subSeq, tips).
    virtual void guideProcess(const std::string& subSeq, const std::string& tips) = 0;
    virtual void guideClear() = 0;
    virtual const std::string& instanceName() const = 0;
};

class GuideService {
public:
    virtual ~GuideService() = default;
    // A tutorial is installed (no swipes of the map, no announcement window).
    virtual bool isSetUp() const = 0;
    virtual bool hasScreenMask() const = 0;
    virtual void nextStep() = 0;
    virtual void hideScreenMask() = 0;
    // Black at `alpha` over `layer` except the window; effectType -1 draws no
    // pointer effect, and an empty window masks everything.
    virtual void showScreenMask(const platform::Rectangle& window, double alpha, int effectType,
                                platform::DisplayObjectContainer* layer, const std::string& tips) = 0;
    // The guide dialogue box with the step's text and its entrance animation.
    virtual void showDialogue(const std::string& tips) = 0;
    virtual void registerComponent(std::shared_ptr<IGuideComponent> component) = 0;
    virtual void unregisterComponent(const IGuideComponent& component) = 0;
};

// The installed tutorial, or nullptr.
std::shared_ptr<GuideService> guideService();
bool guideIsSetUp();
bool guideHasScreenMask();
void guideNextStep();

}  // namespace mainUI
