/*
 * Fills the fighter pages from a shared Fighter and turns clicks into checks and requests. An
 * update call stores the fighter first, and the click handlers work from that pointer, so they do
 * nothing until one is set. The talent page redraws its slots from talentPosVec after an update or
 * an unlock, while the level-up page keeps next level, cost and souls for the later button press.
 * Missing art or text fields are skipped, so a page with incomplete art shows what it can.
 */
#include "client/partnerDetail/view/PartnerPanels.h"

#include <cmath>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/partnerDetail/net/PartnerMessages.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace partnerDetail {

using GameLogic::mathext;

namespace {

// Null art and an unknown field name are both ignored, so callers can pass names that a given art
// lacks.
void fill(platform::DisplayObjectContainer* art, const char* name, const std::string& text) {
    if (!art) return;
    if (auto tf = art->getChild<platform::TextField>(name)) tf->setText(text);
}

// Reads as 0 while the player or its base info is absent, so a positive cost is then refused.
int souls() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->soul : 0;
}

int playerLevel() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->level : 0;
}

}  // namespace

// ---------------------------------------------------------------- properties

int PartnerPropertyPanel::talentCost(const GameLogic::Fighter& f) {
    // Counts the positions with a nonzero state: states 1, 0, 1 give 2 open and a cost of 200, and
    // with none open the cost is 0.
    int open = 0;
    for (const auto& t : f.talentPosVec)
        if (t.state != 0) ++open;
    return open * 100;
}

std::string PartnerPropertyPanel::percent(double v) {
    // An epsilon so that 0.29 x 100 (28.999...) reads 29.
    return std::to_string(static_cast<long long>(std::floor(v * 100 + 1e-9))) + "%";
}

PartnerPropertyPanel::PartnerPropertyPanel(std::shared_ptr<platform::DisplayObjectContainer> art, MakeLock makeLock)
    : art_(std::move(art)), makeLock_(std::move(makeLock)) {
    if (!art_) return;
    for (int i = 0; i < TALENT_SLOTS; ++i) {
        auto slot = art_->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        // A missing slot leaves its entries in slots_ and labels_ null, which is why drawTalents
        // tests them again.
        if (!slot) continue;
        const auto at = static_cast<std::size_t>(i);
        slots_[at] = slot;
        labels_[at] = std::make_unique<GameLogic::ItemLabel>(slot, 2);
        slot->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { pressSlot(i); });
    }
}

PartnerPropertyPanel::~PartnerPropertyPanel() {
    for (auto& l : labels_)
        if (l) l->relase();
}

void PartnerPropertyPanel::updateProperty(const std::shared_ptr<GameLogic::Fighter>& f) {
    fighter_ = f;
    if (!f || !art_) return;
    auto* a = art_.get();
    fill(a, "hpTf", std::to_string(f->hp));
    fill(a, "chakeraTf", std::to_string(f->charkra));
    fill(a, "aspdTf", std::to_string(f->speed));
    fill(a, "minAttckTf", std::to_string(f->attack()));
    fill(a, "maxAttckTf", std::to_string(f->maxattack()));
    fill(a, "minDefTf", std::to_string(f->defense));
    fill(a, "maxDefTf", std::to_string(f->defense));
    fill(a, "critTf", percent(f->critical));
    fill(a, "tenacityTf", percent(f->rxClass));
    fill(a, "hitTf", percent(f->hit));
    fill(a, "missTf", percent(f->miss));
    fill(a, "disruptingTf", percent(f->crush));
    drawTalents();
}

void PartnerPropertyPanel::drawTalents() {
    // Without a fighter n is 0, so the slots are hidden, and the i >= n test below keeps the loop
    // from touching the null fighter.
    const std::size_t n = fighter_ ? fighter_->talentPosVec.size() : 0;
    // A fighter without talent positions shows no talent heading nor its hint over empty space.
    for (const char* part : {"talentTitle", "talentTip"})
        if (auto c = art_ ? art_->getChildByName(part) : nullptr) c->setVisible(n > 0);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& slot = slots_[i];
        if (!slot) continue;
        slot->setVisible(i < n);
        // Icon and lock are both taken off before the state is read; otherwise a slot that has
        // just been opened would keep its lock under the new icon.
        if (labels_[i]) labels_[i]->clearIcon();
        if (locks_[i] && locks_[i]->parent()) locks_[i]->parent()->removeChild(*locks_[i]);
        if (i >= n) continue;
        const auto& t = fighter_->talentPosVec[i];
        if (t.state > 0) {
            auto row = utils::ConfigResManager::instance().getSkillCfgById(t.skillid);
            if (row && labels_[i]) labels_[i]->setPropertyVo(row->icon);
        } else {
            // The lock picture is made on first need and kept in locks_, so later redraws attach
            // the same object again.
            if (!locks_[i] && makeLock_) locks_[i] = makeLock_();
            if (locks_[i]) slot->addChild(locks_[i]);
        }
    }
}

void PartnerPropertyPanel::unlockTalent(int pos) {
    if (!fighter_ || pos < 0 || static_cast<std::size_t>(pos) >= fighter_->talentPosVec.size()) return;
    // This changes the shared Fighter itself, so other holders see the talent as open too, and the
    // next talentCost rises by 100.
    fighter_->talentPosVec[static_cast<std::size_t>(pos)].state = 1;
    drawTalents();
}

void PartnerPropertyPanel::pressSlot(int index) {
    if (!fighter_ || index < 0 || static_cast<std::size_t>(index) >= fighter_->talentPosVec.size()) return;
    const auto& t = fighter_->talentPosVec[static_cast<std::size_t>(index)];
    if (t.state > 0) {
        utils::Module::SendNotification(COMMAND_SHOW_TALENT, t.skillid);
        return;
    }
    // The guid is copied and the callback captures no panel pointer, so the answer to the box does
    // not depend on this page or its fighter still being there.
    const std::string guid = fighter_->guid;
    mathext::openMessageBox(BOX_UNLOCK_TALENT, mathext::BoxParams{talentCost(*fighter_)}, true, [guid, index](int) {
        ReqUnlockTalentCntPtl request(guid, index);
        GameLogic::SocketConnection::sendBin(request);
    });
}

void PartnerPropertyPanel::setVisible(bool v) {
    if (art_) art_->setVisible(v);
}

// ---------------------------------------------------------------- level-up

int PartnerUpgradePanel::nextCost(const GameLogic::Fighter& f) {
    // starlv counts half stars, so integer division yields whole ones: level 10 with starlv 5
    // looks up level 11 in column 2.
    return utils::ConfigResManager::instance().getExpValueAt(f.level + 1, f.starlv / 2);
}

PartnerUpgradePanel::PartnerUpgradePanel(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {
    if (!art_) return;
    if (auto button = art_->getChildByName("comfirmBtn"))
        button->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { pressConfirm(); });
}

void PartnerUpgradePanel::setText(const char* name, const std::string& text) { fill(art_.get(), name, text); }

void PartnerUpgradePanel::updateUpgrade(const std::shared_ptr<GameLogic::Fighter>& f) {
    fighter_ = f;
    if (!f) return;
    setText("levelTf", std::to_string(f->level));
    setText("hpTf", std::to_string(f->hp));
    setText("minAttckTf", std::to_string(f->attack()));
    setText("maxAttckTf", std::to_string(f->maxattack()));
    setText("minDefTf", std::to_string(f->defense));
    setText("maxDefTf", std::to_string(f->defense));
    nextLevel_ = f->level + 1;
    cost_ = nextCost(*f);
    // A cost of 0 or -1 means the table offers no price for the next level, so the fields about
    // that level are blanked instead of keeping the previous fighter's values.
    if (cost_ > 0) {
        setText("nextlevelTf", std::to_string(nextLevel_));
        setText("needCostTf", std::to_string(cost_));
    } else {
        for (const char* name :
             {"nextlevelTf", "needCostTf", "nexthpTf", "nextAttckTf", "nextmaxAttckTf", "nextDefTf", "nextmaxDefTf"})
            setText(name, "");
    }
    // The soul count is a snapshot: pressConfirm compares against this number, and a later change
    // of the player's souls counts after another update.
    souls_ = souls();
    setText("numTf", std::to_string(souls_));
    enabled_ = true;
}

void PartnerUpgradePanel::pressConfirm() {
    if (!enabled_ || !fighter_) return;
    // Souls are checked before the level, so a player short of both sees the soul warning. With a
    // cost of 500, 499 souls are refused and 500 pass.
    if (souls_ < cost_) {
        mathext::openWarning(WARNING_SOULS);
        return;
    }
    // The fighter may reach the player's level but not pass it: at player level 30, a next level
    // of 30 goes through and 31 is refused.
    if (nextLevel_ > playerLevel()) {
        mathext::openWarning(WARNING_LEVEL, mathext::BoxParams{nextLevel_});
        return;
    }
    ReqUpgradeFighterCntPtl request(fighter_->guid, 0);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show();
    // Blocks further clicks while the request is under way; updateUpgrade or setEnabled(true)
    // opens the button again.
    enabled_ = false;
}

void PartnerUpgradePanel::setVisible(bool v) {
    if (art_) art_->setVisible(v);
}

void PartnerFetterPanel::setVisible(bool v) {
    if (art_) art_->setVisible(v);
}

}  // namespace partnerDetail
