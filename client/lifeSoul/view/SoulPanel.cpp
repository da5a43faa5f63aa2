/*
 * Turns the tab's buttons into requests and redraws from the list passed to updateLifeSoul. That
 * list is kept in temp_, which decides whether another hunt may start and which soul a tap means.
 * Requests open the loading bar and updateLifeSoul closes it. The price table is copied once in
 * the constructor: its leading rows label the hunters, and the row at index 5 prices the summon.
 */
#include "client/lifeSoul/view/SoulPanel.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulColors.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulRules.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace lifeSoul {

using GameLogic::mathext;
using utils::Module;
namespace ls = GameLogic::lifeSoul;

SoulPanel::SoulPanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulProxy& proxy)
    : ui_(std::move(art)), proxy_(proxy) {
    costs_ = utils::ConfigResManager::instance().mingHunDict().costMoney;
    auto& a = *ui_;
    for (int i = 0; i < TEMP_SLOTS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (auto slot = a.getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i))) {
            places_[n] = std::make_unique<GameLogic::ItemLabel>(slot, 0, i);
            places_[n]->setVisible(false);
            // The listener stays on empty places too; tapPlace sorts those out.
            slot->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { tapPlace(i); });
        }
        names_[n] = a.getChild<platform::TextField>("nameTf_" + std::to_string(i));
        if (names_[n]) names_[n]->setVisible(false);
    }
    for (int i = 0; i < HUNTERS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (auto role = a.getChild<platform::DisplayObjectContainer>("roleMc_" + std::to_string(i))) {
            marks_[n] = role->getChild<platform::MovieClip>("kuangMc");
            if (marks_[n]) {
                marks_[n]->stop();
                marks_[n]->setVisible(false);
            }
        }
        costTf_[n] = a.getChild<platform::TextField>("costTf_" + std::to_string(i));
    }
    // The order is the link to the art: entry i serves "btn_" i, so btn_0 hunts and btn_3 summons.
    // collectBtn() and addRoleBtn() rely on the same positions. A missing skin leaves its entry
    // null without shifting the others.
    const std::array<void (SoulPanel::*)(), 4> actions = {&SoulPanel::onHunt, &SoulPanel::onOneKeyHunt,
                                                          &SoulPanel::onOneKeyPickUp, &SoulPanel::onSummon};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto skin = a.getChild<platform::DisplayObjectContainer>("btn_" + std::to_string(i));
        if (!skin) continue;
        buttons_[i] = std::make_shared<zek::TouchButton>(skin);
        buttons_[i]->addEventListener(platform::MouseEvent::CLICK,
                                      [this, action = actions[i]](platform::Event&) { (this->*action)(); });
    }
    if (auto rule = a.getChild<platform::DisplayObjectContainer>("soulRuleBtn")) {
        ruleBtn_ = std::make_shared<zek::TouchButton>(rule);
        ruleBtn_->addEventListener(platform::MouseEvent::CLICK,
                                   [](platform::Event&) { Module::SendNotification(LifeSoulProxy::OPEN_SOULRULE); });
    }
}

SoulPanel::~SoulPanel() { destroy(); }

bool SoulPanel::visible() const { return ui_ && ui_->visible(); }

void SoulPanel::setVisible(bool v) {
    if (!ui_) return;
    ui_->setVisible(v);
    // Hiding halts the marks, but showing the tab does not restart them; the active one plays
    // again at the next updateLifeSoul.
    if (!v)
        for (auto& m : marks_)
            if (m) m->stop();
}

GameLogic::ItemLabel* SoulPanel::place(int i) const {
    return i >= 0 && i < TEMP_SLOTS ? places_[static_cast<std::size_t>(i)].get() : nullptr;
}
const std::shared_ptr<platform::TextField>& SoulPanel::nameText(int i) const {
    // An index out of range yields a reference to this lasting null pointer, so callers must test
    // the result.
    static const std::shared_ptr<platform::TextField> none;
    return i >= 0 && i < TEMP_SLOTS ? names_[static_cast<std::size_t>(i)] : none;
}
const std::shared_ptr<platform::TextField>& SoulPanel::costText(int i) const {
    static const std::shared_ptr<platform::TextField> none;
    return i >= 0 && i < HUNTERS ? costTf_[static_cast<std::size_t>(i)] : none;
}
const std::shared_ptr<platform::MovieClip>& SoulPanel::hunterMark(int i) const {
    static const std::shared_ptr<platform::MovieClip> none;
    return i >= 0 && i < HUNTERS ? marks_[static_cast<std::size_t>(i)] : none;
}

// Entries are counted, null ones included, so a place without a soul inside the list still takes
// up room.
bool SoulPanel::tempFull() const { return static_cast<int>(temp_.size()) >= TEMP_SLOTS; }

void SoulPanel::sendHunt(bool gold) {
    utils::LoadingBar::show();
    // Remembers whether the latest hunt was paid in gold, for isUseGold().
    isUseGold_ = gold;
    ls::ReqCollectLifeSoulCntPtl request(gold);
    GameLogic::SocketConnection::sendBin(request);
}

void SoulPanel::onHunt() {
    // Sent ahead of the check, so the guide is notified even when the hunt is refused.
    Module::SendNotification("FunctionControlerMediator_nextSysGuide");
    if (tempFull()) {
        mathext::openWarning(7519);
        return;
    }
    sendHunt(false);
}

void SoulPanel::onOneKeyHunt() {
    if (tempFull()) {
        mathext::openWarning(7519);
        return;
    }
    utils::LoadingBar::show();
    ls::ReqAkeyCollectLifeSoulCntPtl request;
    GameLogic::SocketConnection::sendBin(request);
}

void SoulPanel::onOneKeyPickUp() {
    // Picking up fills the player's bag, so that bag is tested here and not the temporary one.
    if (proxy_.bagFull()) {
        mathext::openWarning(7512);
        return;
    }
    utils::LoadingBar::show();
    ls::ReqGetLifeSoulCntPtl request(ls::ReqGetLifeSoulCntPtl::ALL);
    GameLogic::SocketConnection::sendBin(request);
}

void SoulPanel::onSummon() {
    Module::SendNotification("FunctionControlerMediator_nextSysGuide");
    isUseGold_ = true;
    if (tempFull()) {
        mathext::openWarning(7519);
        return;
    }
    // The summon's price is the sixth row, index 5, so a table of five rows serves the hunters but
    // offers no summon.
    if (costs_.size() < 6) {
        platform::logWarning("life souls: the hunting table has no summon row; the summon is not offered");
        return;
    }
    const int price = costs_[5].goldMoney;
    auto player = utils::CommonUtils::GetPlayer();
    // Without player data the gold counts as 0, which refuses any summon with a price above 0.
    // Holding exactly the price is enough.
    const int gold = player && player->baseInfo ? player->baseInfo->gold : 0;
    if (gold < price) {
        mathext::openWarning(5);
        return;
    }
    // True once the price box has been confirmed; from then on this panel summons without asking
    // again.
    if (_isShowMessage) {
        sendHunt(true);
        return;
    }
    // The request leaves from the callback and not from here. The flag is set there as well, so a
    // box closed without calling it is shown again next time.
    mathext::openMessageBox(4700, mathext::BoxParams{price}, true, [this](int) {
        _isShowMessage = true;
        sendHunt(true);
    });
}

void SoulPanel::tapPlace(int i) {
    // The limit is the length of the current list and not the number of places: with 3 souls, a
    // tap on place 7 does nothing.
    if (i < 0 || i >= static_cast<int>(temp_.size()) || !temp_[static_cast<std::size_t>(i)]) return;
    // The index is stored before the notification, so its handler can find the place the soul came
    // from.
    proxy_.setPickIndex(i);
    Module::SendNotification(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                             com::makeRecord({{"item", temp_[static_cast<std::size_t>(i)]},
                                              {"fromType", GameLogic::ItemConst::FROM_TYPE_PICKUP}}));
}

// Works in two passes: each place is emptied first, then the souls are filled in, so a shorter
// list leaves nothing behind from a longer one. The size argument is ignored; the list's own
// length counts.
void SoulPanel::updateLifeSoul(int /*tempSize*/, const std::vector<GameLogic::ItemPtr>& souls, int active) {
    temp_ = souls;
    // The loops below use temp_ positions as indexes into the fixed arrays, so the cut keeps them
    // in range: of 14 souls the first 12 stay.
    if (temp_.size() > static_cast<std::size_t>(TEMP_SLOTS)) temp_.resize(TEMP_SLOTS);
    for (int i = 0; i < TEMP_SLOTS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (places_[n]) {
            places_[n]->reset();
            places_[n]->setVisible(false);
        }
        if (names_[n]) names_[n]->setVisible(false);
    }
    for (std::size_t i = 0; i < temp_.size(); ++i) {
        const auto& soul = temp_[i];
        // A null entry leaves its place blank without moving up those after it, so places keep
        // matching the indexes tapPlace uses.
        if (!soul) continue;
        if (places_[i]) {
            places_[i]->setItemVo(soul);
            places_[i]->setVisible(true);
        }
        if (names_[i]) {
            auto cfg = utils::CommonUtils::GetItemCfg(soul->ItemID());
            // The configured name goes first; the item's own name stands in when the item has no
            // configuration.
            const std::string name = cfg ? cfg->name : soul->Name();
            names_[i]->setHtmlText(mathext::addColorToName(name, ls::soulColor(qualityOf(*soul))).html);
            names_[i]->setVisible(true);
        }
    }
    for (int i = 0; i < HUNTERS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (marks_[n]) {
            marks_[n]->setVisible(false);
            marks_[n]->stop();
        }
        // Hunter n reads row n. With a table of 3 rows, hunters 3 and 4 show "-".
        if (costTf_[n]) costTf_[n]->setText(n < costs_.size() ? std::to_string(costs_[n].copMoney) : "-");
    }
    // All marks were stopped just before, so at most one plays. An active value outside the
    // hunters' range leaves none lit.
    if (active >= 0 && active < HUNTERS && marks_[static_cast<std::size_t>(active)]) {
        marks_[static_cast<std::size_t>(active)]->setVisible(true);
        marks_[static_cast<std::size_t>(active)]->play();
    }
    utils::LoadingBar::hide();
}

// The code is only logged; the picture changes through updateLifeSoul.
void SoulPanel::collectResult(int code) { platform::logDebug("life souls: hunt result " + std::to_string(code)); }

void SoulPanel::getResult(int code) { platform::logDebug("life souls: pick-up result " + std::to_string(code)); }

void SoulPanel::destroy() {
    // A null ui_ means already destroyed, so the destructor may call this again after an explicit
    // call.
    if (!ui_) return;
    for (auto& b : buttons_)
        if (b) b->destroy();
    if (ruleBtn_) ruleBtn_->destroy();
    for (auto& p : places_)
        if (p) p->relase();
    for (auto& m : marks_)
        if (m) m->stop();
    if (ui_->parent()) ui_->parent()->removeChild(*ui_);
    ui_.reset();
}

}  // namespace lifeSoul
