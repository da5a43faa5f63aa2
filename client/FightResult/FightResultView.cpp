#include "client/FightResult/FightResultView.h"

#include "client/FightResult/view/FRfailPanel.h"
#include "client/FightResult/view/FRsuccessPanel.h"
#include "platform/tween/Tween.h"

namespace FightResult {

FightResultView::FightResultView(std::shared_ptr<basic::BasicMediator> mediator,
                                 std::shared_ptr<platform::DisplayObjectContainer> ui,
                                 std::function<void()> exitHandler)
    : basic::BasicView(std::move(mediator), std::move(ui)), exit_(std::move(exitHandler)) {}

FightResultView::~FightResultView() { destroy(); }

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
    platform::Tween::to(art, POP_SECONDS,
                        platform::TweenVars().scale(1).ease(platform::ease::backOut).onComplete([this, isWin, star] {
                            ResultPanel* p = success_ ? static_cast<ResultPanel*>(success_.get()) : fail_.get();
                            if (!p) return;
                            p->cancelMouseInGuide(false);
                            if (success_) success_->playStar(isWin, star);
                        }));
}

void FightResultView::destroy() {
    if (ui()) platform::Tween::killTweensOf(ui().get());
    if (success_) success_->destroy();
    if (fail_) fail_->destroy();
    success_.reset();
    fail_.reset();
}

}  // namespace FightResult
