/*
 * Shows one outcome panel on the result art and ties it to the tutorial. showPanel builds the
 * panel and starts the pop; only when the pop ends do the stars play and the screen register with
 * the tutorial runner, whose steps then reach guideProcess. destroy undoes all of this and may run
 * more than once, from the mediator and again from the destructor.
 */
#include "client/FightResult/FightResultView.h"

#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"

#include "client/FightResult/view/FRfailPanel.h"
#include "client/FightResult/view/FRsuccessPanel.h"
#include "platform/tween/Tween.h"

namespace FightResult {

FightResultView::FightResultView(std::shared_ptr<basic::BasicMediator> mediator,
                                 std::shared_ptr<platform::DisplayObjectContainer> ui, client::TutorialPort& tutorial,
                                 std::function<void()> exitHandler)
    : basic::BasicView(std::move(mediator), std::move(ui)), tutorial_(tutorial), exit_(std::move(exitHandler)) {}

FightResultView::~FightResultView() { destroy(); }

// Does nothing without art. The art is centred, then grows from scale 0.2 to 1, overshooting a
// little through the back ease.
void FightResultView::showPanel(bool isWin, const utils::CommonAward* award, int, int star,
                                const utils::CommonAward* randAward) {
    const auto& art = ui();
    if (hasPanel() || !art) return;
    ResultPanel* panel = nullptr;
    if (isWin) {
        success_ = std::make_unique<FRsuccessPanel>(art, exit_);
        success_->showContent(award, randAward);
        panel = success_.get();
    } else {
        fail_ = std::make_unique<FRfailPanel>(art, exit_);
        fail_->showContent(award, randAward);
        panel = fail_.get();
    }
    art->setPosition(visibleWidth() * 0.5, visibleHeight() * 0.5);
    art->setScale(0.2);
    panel->cancelMouseInGuide(true);
    if (!isWin) tutorial_.resume();
    // The callback captures `this`, so destroy has to kill the art's tweens before the view goes.
    platform::Tween::to(
        art, POP_SECONDS, platform::TweenVars().scale(1).ease(platform::ease::backOut).onComplete([this, isWin, star] {
            ResultPanel* p = success_ ? static_cast<ResultPanel*>(success_.get()) : fail_.get();
            if (!p) return;
            p->cancelMouseInGuide(false);
            if (success_) success_->playStar(isWin, star);
            // Registered with the tutorial runner, which may run its next step at once.
            if (guideRegistered_) return;
            guideRegistered_ = true;
            // The runner keeps this callback outside the view, so the weak pointer is tested
            // before `this` is used.
            std::weak_ptr<platform::DisplayObject> self = weak_from_this();
            tutorial_.registerScreen(instanceName, [this, self](const std::string& subSeq, const std::string&) {
                if (!self.expired()) guideProcess(subSeq);
            });
        }));
}

void FightResultView::guideProcess(const std::string& subSeq) {
    if (subSeq != GUIDE_EXIT_STEP) return;
    // The exit button of the victory panel, else of the defeat panel.
    const ResultPanel* panel = success_ ? static_cast<const ResultPanel*>(success_.get()) : fail_.get();
    auto target = panel ? panel->child("ExitBtn") : nullptr;
    // Stored even when null, so a step without a button also drops the previous target.
    guideTarget_ = target;
    auto* parentOfView = parent();
    if (!target || !parentOfView) return;
    // The button's bounds are measured in this view's coordinates.
    tutorial_.showMask(parentOfView, {target->getBounds(this), 0.5, 0x000000, 0, {}});
}

// The flag is cleared first, so repeated calls from closing and tear-down unregister once.
void FightResultView::unregisterGuide() {
    if (!guideRegistered_) return;
    guideRegistered_ = false;
    // Also run by the view's tear-down, which may come after the run has
    // withdrawn the features' ports: the port is looked up.
    if (auto* ports = platform::Ports::currentOrNull(); ports && ports->has<client::TutorialPort>())
        ports->need<client::TutorialPort>().unregisterScreen(instanceName);
}

// Tweens are stopped before the panels are released, because the pop's callback reads them.
void FightResultView::destroy() {
    unregisterGuide();
    guideTarget_.reset();
    if (ui()) platform::Tween::killTweensOf(ui().get());
    if (success_) success_->destroy();
    if (fail_) fail_->destroy();
    success_.reset();
    fail_.reset();
}

}  // namespace FightResult
