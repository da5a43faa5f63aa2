/*
 * Passes the tutorial calls of the game's screens on to a shared guide runner and turns its
 * "nothing there" answers into plain values. Each screen registered by name is wrapped in a
 * component that hands a step's sub-step label and text to the screen's handler. The runner may be
 * null: queries then answer false, -1 or an empty string, and commands do nothing. Only reportStep
 * works without it.
 */
#include "client/NoviceGuid/TutorialSteps.h"

#include <utility>

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "platform/display/Geometry.h"

namespace NoviceGuid {

// A screen as a component of the runner: its steps reach the screen's handler
// by their sub-step label.
class TutorialSteps::Screen : public guide::IGuideComponent {
public:
    Screen(std::string name, client::TutorialStepHandler onStep) : name_(std::move(name)), onStep_(std::move(onStep)) {}
    void guideProcess(const guide::GuideStep& data) override {
        // An empty handler is allowed; the step then has no effect on the screen.
        if (onStep_) onStep_(data.subSeq, data.tips);
    }
    void guideClear() override {}
    void setHandler(client::TutorialStepHandler onStep) { onStep_ = std::move(onStep); }
    const std::string& instanceName() const override { return name_; }
    void setInstanceName(std::string name) override { name_ = std::move(name); }

private:
    std::string name_;
    client::TutorialStepHandler onStep_;
};

TutorialSteps::TutorialSteps(std::shared_ptr<guide::GuideManager> runner) : runner_(std::move(runner)) {}

// The components are taken off the runner while screens_ still owns them, since a shared runner
// may outlive this object.
TutorialSteps::~TutorialSteps() {
    if (runner_)
        for (auto& [name, screen] : screens_) runner_->unregister(*screen);
}

bool TutorialSteps::isSetUp() const { return runner_ && runner_->isSetUp(); }

int TutorialSteps::currentStep() const { return runner_ ? runner_->currentStep() : -1; }

int TutorialSteps::currentSequence() const {
    // The sequence is the number written in the step's data, while currentStep gives the runner's
    // own step number, so the two can differ.
    const guide::GuideStep* step = runner_ ? runner_->currentStepData() : nullptr;
    return step ? step->sequence : -1;
}

std::string TutorialSteps::nextStepScreen() const {
    const auto next = runner_ ? runner_->nextStepInstance() : std::nullopt;
    return next ? *next : std::string();
}

void TutorialSteps::reportStep(int step, bool cancel, bool prize) { reportGuideStep(step, cancel, prize); }

void TutorialSteps::registerScreen(const std::string& instanceName, client::TutorialStepHandler onStep) {
    if (!runner_) return;
    // A screen registered again (the campaign at each map it draws) keeps its
    // place with the runner, which would otherwise show its waiting step once
    // more; only its handler changes.
    if (auto held = screens_.find(instanceName); held != screens_.end()) {
        held->second->setHandler(std::move(onStep));
        return;
    }
    auto screen = std::make_shared<Screen>(instanceName, std::move(onStep));
    // The map entry goes in first, so the component is owned and can be found by name even if
    // registering it makes the runner show a waiting step at once.
    screens_[instanceName] = screen;
    runner_->registerComponent(screen);
}

void TutorialSteps::unregisterScreen(const std::string& instanceName) {
    auto it = screens_.find(instanceName);
    if (it == screens_.end()) return;
    // Must come before the erase, which may drop the last reference to the component.
    if (runner_) runner_->unregister(*it->second);
    screens_.erase(it);
}

void TutorialSteps::nextStep() {
    if (runner_) runner_->nextStep();
}

void TutorialSteps::resume() {
    if (runner_) runner_->resume();
}

void TutorialSteps::showMask(platform::DisplayObjectContainer* parent, const client::TutorialMask& mask) {
    if (!runner_) return;
    runner_->showScreenMask(mask.window, mask.alpha, mask.colour, parent, guide::GuideManager::DEFAULT_MASK,
                            std::nullopt, mask.pointer, mask.caption);
}

bool TutorialSteps::hasMask() const { return runner_ && runner_->hasScreenMask(); }

void TutorialSteps::hideMask() {
    if (runner_) runner_->hideScreenMask();
}

void TutorialSteps::hideDialogue() {
    if (runner_) runner_->drama().hide();
}

void TutorialSteps::showDialogue(const std::string& tips, std::function<void()> onClick) {
    if (!runner_) return;
    auto& panel = runner_->drama();
    // Text, click handler and parent layer are set before the animation starts.
    panel.setTalkTxt(tips, std::move(onClick), GameLogic::LayerManager::guideLayer().get());
    panel.doAnimate();
}

}  // namespace NoviceGuid
