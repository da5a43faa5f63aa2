#include "client/NoviceGuid/TutorialSteps.h"

#include <utility>

#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "client/NoviceGuid/guide/GuideManager.h"
#include "platform/display/Geometry.h"
#include "platform/loop/Services.h"

namespace NoviceGuid {

namespace {
guide::GuideManager* runner() { return platform::findService<guide::GuideManager>(); }
}  // namespace

// A screen as a component of the runner: its steps reach the screen's handler
// by their sub-step label.
class TutorialSteps::Screen : public guide::IGuideComponent {
public:
    Screen(std::string name, std::function<void(const std::string&)> onStep)
        : name_(std::move(name)), onStep_(std::move(onStep)) {}
    void guideProcess(const guide::GuideStep& data) override {
        if (onStep_) onStep_(data.subSeq);
    }
    void guideClear() override {}
    const std::string& instanceName() const override { return name_; }
    void setInstanceName(std::string name) override { name_ = std::move(name); }

private:
    std::string name_;
    std::function<void(const std::string&)> onStep_;
};

TutorialSteps::~TutorialSteps() {
    if (auto* r = runner())
        for (auto& [name, screen] : screens_) r->unregister(*screen);
}

bool TutorialSteps::isSetUp() const {
    const auto* r = runner();
    return r && r->isSetUp();
}

int TutorialSteps::currentStep() const {
    const auto* r = runner();
    return r ? r->currentStep() : -1;
}

int TutorialSteps::currentSequence() const {
    const auto* r = runner();
    const guide::GuideStep* step = r ? r->currentStepData() : nullptr;
    return step ? step->sequence : -1;
}

void TutorialSteps::reportStep(int step, bool cancel, bool prize) { reportGuideStep(step, cancel, prize); }

void TutorialSteps::registerScreen(const std::string& instanceName,
                                   std::function<void(const std::string& subSeq)> onStep) {
    auto* r = runner();
    if (!r) return;
    auto screen = std::make_shared<Screen>(instanceName, std::move(onStep));
    if (auto old = screens_.find(instanceName); old != screens_.end()) r->unregister(*old->second);
    screens_[instanceName] = screen;
    r->registerComponent(screen);
}

void TutorialSteps::unregisterScreen(const std::string& instanceName) {
    auto it = screens_.find(instanceName);
    if (it == screens_.end()) return;
    if (auto* r = runner()) r->unregister(*it->second);
    screens_.erase(it);
}

void TutorialSteps::nextStep() {
    if (auto* r = runner()) r->nextStep();
}

void TutorialSteps::resume() {
    if (auto* r = runner()) r->resume();
}

void TutorialSteps::showMask(platform::DisplayObjectContainer& parent, const platform::Rectangle& window, double alpha,
                             std::uint32_t colour) {
    if (auto* r = runner()) r->showScreenMask(window, alpha, colour, &parent);
}

}  // namespace NoviceGuid
