#pragma once
// What the town needs of the tutorial's step runner: a service of the run
// (platform/loop/Services.h) that the start-up provides over the run's guide
// manager. While there is none, no tutorial is installed: nothing is masked
// and nothing advances.
#include <memory>
#include <string>
#include <string_view>

#include "client/NoviceGuid/guide/IGuideComponent.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
}

namespace mainUI {

// A screen that hosts tutorial steps.
using IGuideComponent = guide::IGuideComponent;

class GuideService {
public:
    static constexpr std::string_view SERVICE_NAME = "town guide";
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

// The run's guide, or nullptr.
GuideService* guideService();
bool guideIsSetUp();
bool guideHasScreenMask();
void guideNextStep();

}  // namespace mainUI
