/*
 * Fills one point of the map from a table row and a section record, and turns its two buttons into
 * calls to its owner. updateData stores both inputs and redraws; the click handlers read the
 * stored pair again, so what is shown and what is sent follow the same status. resetChallenge
 * reopens a cleared section in place, without waiting for a new record. The callbacks in Actions
 * may be empty and are tested before each call.
 */
#include "client/teamRaid/view/TeamRaidPoint.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"

namespace teamRaid {

namespace art = GameLogic::art;
using GameLogic::mathext;

TeamRaidPoint::TeamRaidPoint(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : ui_(std::move(ui)), actions_(std::move(actions)) {
    const auto* a = ui_.get();
    challenge_ = buttons_.add(a, "challengeBtn", [this] { onChallenge(); });
    reset_ = buttons_.add(a, "resetBtn", [this] { onReset(); });
    if (auto di = art::clip(a, "di_mc")) di->gotoAndStop(1);
    art::show(art::box(a, "boss_mc"), false);
    if (reset_) reset_->setVisible(false);
}

TeamRaidPoint::~TeamRaidPoint() { destroy(); }

void TeamRaidPoint::updateData(std::shared_ptr<const utils::TeamRaidCfg> row, const TeamDuplicateSectionInfo& info) {
    row_ = std::move(row);
    info_ = info;
    const auto* a = ui_.get();
    if (!a) return;
    ui_->setVisible(row_ != nullptr);
    if (!row_) return;
    art::setText(art::field(a, "levelTf"), std::to_string(row_->needLevel));
    art::setText(art::field(a, "nameTf"), row_->sectionName);
    art::setText(art::field(a, "stateTf"), std::to_string(row_->costvigour));
    const bool boss = row_->type == 2;
    if (auto di = art::clip(a, "di_mc")) di->gotoAndStop(boss ? 2 : 1);
    art::show(art::box(a, "boss_mc"), boss);
    showButtons();
    if (auto head = art::box(a, "avatar_mc")) GameLogic::IconServices::creature(row_->appr, HEAD_KIND, *head);
}

void TeamRaidPoint::clear() {
    row_.reset();
    info_ = {};
    if (ui_) ui_->setVisible(false);
}

// Status 0 shows the challenge button disabled, 1 shows it enabled, and 2 hides it and shows the
// reset button in its place.
void TeamRaidPoint::showButtons() {
    const bool cleared = info_.status == 2;
    if (challenge_) {
        challenge_->setVisible(!cleared);
        challenge_->setEnabled(info_.status == 1);
    }
    if (reset_) reset_->setVisible(cleared);
}

void TeamRaidPoint::resetChallenge(std::int32_t section) {
    // A section other than this point's own changes nothing, so a caller may offer the same number
    // to several points.
    if (section != info_.id) return;
    info_.status = 1;
    showButtons();
}

void TeamRaidPoint::onChallenge() {
    if (!row_ || info_.status != 1) return;
    utils::LoadingBar::show();
    if (actions_.challenge) actions_.challenge(row_->chapterId, row_->sectionID);
}

void TeamRaidPoint::onReset() {
    if (!row_ || info_.status != 2) return;
    const std::int32_t left = actions_.resetsLeft ? actions_.resetsLeft() : 0;
    // Copied out before the box opens: its answer comes later, when this point may hold another
    // row or be gone, so the lambdas capture these values and not this.
    const std::int32_t dungeon = row_->chapterId, section = row_->sectionID;
    auto reset = actions_.reset;
    auto buy = actions_.buyReset;
    if (left > 0) {
        mathext::openMessageBox(BOX_RESET, std::nullopt, true, [reset, dungeon, section](int) {
            utils::LoadingBar::show();
            if (reset) reset(dungeon, section);
        });
        return;
    }
    const std::int32_t price = actions_.resetPrice ? actions_.resetPrice() : 0;
    mathext::openMessageBox(BOX_BUY_RESET, mathext::BoxParams{price}, true, [buy](int) {
        utils::LoadingBar::show();
        if (buy) buy();
    });
}

void TeamRaidPoint::destroy() {
    buttons_.clear();
    challenge_.reset();
    reset_.reset();
    // The head is looked up again from ui_, which destroy keeps, so a second call from the
    // destructor repeats these steps harmlessly.
    if (auto head = ui_ ? art::box(ui_.get(), "avatar_mc") : nullptr) GameLogic::IconServices::clear(*head);
    if (auto di = ui_ ? art::clip(ui_.get(), "di_mc") : nullptr) di->stop();
    row_.reset();
}

}  // namespace teamRaid
