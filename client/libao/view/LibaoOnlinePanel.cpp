/*
 * Lists the online-time prizes and keeps the time line and the claim buttons up to date while the
 * panel is shown. updateDatas fills the rows by index from the shared state and subscribes to the
 * run's cooldown timer; each step of the online countdown then rewrites the line and enables the
 * rows whose threshold has passed. The timer belongs to the run and not to the panel, so the
 * destructor checks that it still exists before unsubscribing. The subscription lasts from the
 * first fill until release, also while the panel is hidden.
 */
#include "client/libao/view/LibaoOnlinePanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/libao/view/LiBaoLevelItem.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"
#include "platform/text/TextField.h"

namespace libao {

using shareDataModule::ShareDataProxy;
using shareDataModule::ToCntLiBaoOnlineState;

LibaoOnlinePanel::LibaoOnlinePanel(std::shared_ptr<platform::DisplayObjectContainer> art, SharedState shared,
                                   RowMaker makeRow, std::shared_ptr<platform::TextField> textTf,
                                   std::shared_ptr<platform::DisplayObjectContainer> textLine, platform::Services& run)
    : art_(std::move(art)),
      textLine_(std::move(textLine)),
      textTf_(std::move(textTf)),
      shared_(std::move(shared)),
      makeRow_(std::move(makeRow)),
      runState_(run.share<ShareDataProxy::RunState>()) {
    content_ = art_ ? art_->getChild<platform::DisplayObjectContainer>("contentMc") : nullptr;
    if (!content_) {
        platform::logWarning("gift packs: the online panel has no contentMc; no prize is listed");
        return;
    }
    try {
        scroll_ = std::make_unique<zek::ScrollView>(art_, content_, GameLogic::LayerManager::stage());
    } catch (const std::invalid_argument&) {
        platform::logWarning("gift packs: the online panel has no viewport; its rows do not scroll");
    }
}

LibaoOnlinePanel::~LibaoOnlinePanel() {
    // A panel dropped after its run's timer went (the run ended first) leaves the timer alone.
    const auto state = runState_.lock();
    if (!state || state->cdTimer.get() != timer_) {
        // With the id at 0, listen(false) inside release() does nothing, so the stale pointer is
        // not followed. Comparing the addresses also covers a run state that is still alive but
        // holds another timer by now.
        stepId_ = 0;
        timer_ = nullptr;
    }
    release();
}

bool LibaoOnlinePanel::visible() const { return art_ && art_->visible(); }

void LibaoOnlinePanel::setVisible(bool on) {
    if (art_) art_->setVisible(on);
    // Hiding stops here: the text line keeps its own visibility and the timer stays subscribed,
    // with onTimerStep dropping its steps until the panel is visible again.
    if (!on) return;
    updateDatas();
    if (textLine_) textLine_->setVisible(true);
}

std::string LibaoOnlinePanel::onlineLine(std::int64_t seconds) {
    // The colored time is markup inside the sentence, which is why writeLine sets the result as
    // HTML text.
    const auto time =
        GameLogic::mathext::addColorToName(GameLogic::TimeUtils::countDown2(static_cast<double>(seconds)), "#FFCC00");
    return utils::CommonUtils::GetUiTipsText(ONLINE_TEXT, time.html);
}

void LibaoOnlinePanel::writeLine(std::int64_t seconds) {
    if (textTf_) textTf_->setHtmlText(onlineLine(seconds));
}

void LibaoOnlinePanel::updateDatas() {
    writeLine(ToCntLiBaoOnlineState::onlineSeconds());
    auto s = shared_ ? shared_() : nullptr;
    const auto state = s ? s->libaoOnlineStatePtl : nullptr;
    // Without a state the count is 0: all rows are taken out, yet the line is still written and
    // the timer still followed.
    const std::size_t n = state ? state->prize.size() : 0;
    for (std::size_t k = 0; k < n; ++k) {
        while (rows_.size() <= k) rows_.push_back(std::make_unique<LiBaoLevelItem>(makeRow_ ? makeRow_() : nullptr));
        auto& row = *rows_[k];
        // A reused row still carries its last prize, so it is reset before it gets a new one.
        row.reset();
        if (const auto& ui = row._ui(); ui && content_) {
            ui->setY(static_cast<double>(k) * row.pitch());
            if (!content_->contains(ui.get())) content_->addChild(ui);
        }
        // The row gets the shared state and an index instead of a copy of the prize; onTimerStep
        // later reads the prize back through the row.
        row.updateData2(state, k);
    }
    for (std::size_t k = n; k < rows_.size(); ++k)
        if (const auto& ui = rows_[k]->_ui(); ui && ui->parent()) ui->parent()->removeChild(*ui);
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    }
    // Called on each fill, but listen ignores it when already subscribed, so refreshes do not pile
    // up listeners.
    listen(true);
}

// A nonzero stepId_ means subscribed, and timer_ is set and cleared together with it. Keeping the
// pointer makes the removal go to the very timer that issued the id.
void LibaoOnlinePanel::listen(bool on) {
    if (on && !stepId_) {
        timer_ = &ShareDataProxy::cdTimer();
        stepId_ = timer_->addEventListener(GameLogic::CooldownTimerEvent::STEP,
                                           [this](platform::Event& e) { onTimerStep(e); });
    } else if (!on && stepId_) {
        timer_->removeEventListener(stepId_);
        stepId_ = 0;
        timer_ = nullptr;
    }
}

void LibaoOnlinePanel::onTimerStep(platform::Event& e) {
    auto* step = dynamic_cast<GameLogic::CooldownTimerEvent*>(&e);
    // Steps that carry another timer's name are dropped here.
    if (!step || step->name != ToCntLiBaoOnlineState::onLineTimer || !visible()) return;
    // The step's value is in milliseconds and is cut to whole seconds: 599999 gives 599 and 600000
    // gives 600, so a prize with needTime 600 opens on the latter. A negative value counts as 0.
    const std::int64_t seconds = step->value < 0 ? 0 : step->value / 1000;
    writeLine(seconds);
    for (const auto& row : rows_) {
        auto* prize = row->onlinePrize();
        // Passes over rows without an online prize and those already claimable, so a button is not
        // enabled again on every step.
        if (!prize || prize->canget) continue;
        // needTime is in seconds, as the shared online state compares it.
        if (seconds >= prize->needTime) row->enableClaim();
    }
}

std::vector<LiBaoLevelItem*> LibaoOnlinePanel::listed() const {
    std::vector<LiBaoLevelItem*> out;
    for (const auto& row : rows_)
        if (row->_ui() && content_ && row->_ui()->parent() == content_.get()) out.push_back(row.get());
    return out;
}

void LibaoOnlinePanel::clear() {
    for (auto& row : rows_) {
        if (const auto& ui = row->_ui(); ui && ui->parent()) ui->parent()->removeChild(*ui);
        row->release();
    }
    rows_.clear();
}

// Unsubscribes first, so that no timer step can reach the rows while they are being released. A
// second call finds no listener, no rows and no scroll view.
void LibaoOnlinePanel::release() {
    listen(false);
    clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace libao
