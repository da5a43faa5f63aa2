/*
 * Holds the workshop's target card and the selected material cards, and answers the panels'
 * questions about them. Card lists are gathered afresh at each call from the player's reels and
 * the shared store's bag, so they follow the current data. Server results arrive through listeners
 * that live from onRegister to onRemove; a resolve result is passed on as a notification.
 */
#include "client/cardUpgrade/CardUpgradeProxy.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/cardUpgrade/CardUpgradeFeature.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"

namespace cardUpgrade {

namespace {

// Looked up at each call and null when no such proxy is registered, so callers test it first.
std::shared_ptr<shareDataModule::ShareDataProxy> store() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

}  // namespace

CardUpgradeProxy::CardUpgradeProxy() : basic::BasicProxy(std::string(NAME)) {}

void CardUpgradeProxy::onRegister() {
    basic::BasicProxy::onRegister();
    GameLogic::SocketConnection::addCmdListener<ReturnDeflationFightCardResultSrvPtl>(
        feature(), {this, &CardUpgradeProxy::onDeflated});
    GameLogic::SocketConnection::addCmdListener<ReturnResolveFightCardResultSrvPtl>(
        feature(), {this, &CardUpgradeProxy::onResolved});
}

// The listeners were added with a bare this, so both must go before the proxy does.
void CardUpgradeProxy::onRemove() {
    GameLogic::SocketConnection::removeCmdListener(this, &CardUpgradeProxy::onDeflated);
    GameLogic::SocketConnection::removeCmdListener(this, &CardUpgradeProxy::onResolved);
    basic::BasicProxy::onRemove();
}

// Only ends the wait; the changed card itself reaches the mediator through the shared store's
// notifications.
void CardUpgradeProxy::onDeflated(ReturnDeflationFightCardResultSrvPtl&) { utils::LoadingBar::hide(); }

// Failures are forwarded as well, with suc false, because the mediator rebuilds its list in both
// cases.
void CardUpgradeProxy::onResolved(ReturnResolveFightCardResultSrvPtl& message) {
    utils::Module::SendNotification(PROTOCOL_RESOLVE_RES, com::makeRecord({{"suc", message.suc}}));
}

// Creates the list on demand, so the result is usable even after selectList was set to null. The
// reference lasts only until selectList is replaced.
CardUpgradeProxy::Selection& CardUpgradeProxy::selection() {
    if (!selectList) selectList = std::make_shared<Selection>();
    return *selectList;
}

// Worn cards come first, then the bag's fighter and experience cards. The worn number counts
// cards, not slots: with reels filled, empty, filled the cards get 1 and 2, and bag cards get 0.
// The result refers to scratch_, which the next call overwrites.
const CardUpgradeProxy::Items& CardUpgradeProxy::getCardItem() {
    scratch_.clear();
    auto player = utils::CommonUtils::GetPlayer();
    if (player && player->reelInfoVec) {
        int n = 0;
        for (const auto& reel : *player->reelInfoVec)
            if (reel && reel->cardItem) {
                reel->cardItem->worn = ++n;
                scratch_.push_back(reel->cardItem);
            }
    }
    if (auto s = store(); s && s->bagMap)
        for (const auto& [pos, item] : *s->bagMap) {
            if (!item ||
                !(dynamic_cast<GameLogic::FighterCard*>(item.get()) || dynamic_cast<GameLogic::ExpCard*>(item.get())))
                continue;
            item->worn = 0;
            scratch_.push_back(item);
        }
    return scratch_;
}

// Lists bag cards only, without experience cards or fighters of quality above 0; a card lacking
// fighter data is kept. An empty bag entry casts to null and is skipped.
CardUpgradeProxy::Items CardUpgradeProxy::getCanResolveCardItem() const {
    Items out;
    if (auto s = store(); s && s->bagMap)
        for (const auto& [pos, item] : *s->bagMap) {
            auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
            if (!card || (card->fighter && card->fighter->quality > 0)) continue;
            item->worn = 0;
            out.push_back(item);
        }
    return out;
}

// Sums the counts, not the entries: counts of 1, 1 and 5 give 7.
int CardUpgradeProxy::curSelNum() {
    int n = 0;
    for (const auto& v : selection()) n += v.count;
    return n;
}

// The pointer leads into the vector, so adding or erasing entries can invalidate it.
ViceCardInfo* CardUpgradeProxy::hasSelItem(const GameLogic::Item& item) {
    auto& list = selection();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->guid() == item.Guid()) return &*it;
    return nullptr;
}

void CardUpgradeProxy::spliceItem(const GameLogic::Item& item) {
    auto& list = selection();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->guid() == item.Guid()) {
            // A reverse iterator's base lies one past its element, hence the step. For a match at
            // index 1, it.base() is index 2 and next(it).base() is index 1.
            list.erase(std::next(it).base());
            return;
        }
}

// A fighter card adds its totalExp once, whatever its count; an experience card is multiplied. A
// fighter with 250 and three cards of 100 give 550.
int CardUpgradeProxy::addGetExp() {
    int total = 0;
    for (const auto& v : selection()) {
        if (!v.item) continue;
        if (auto* c = dynamic_cast<GameLogic::FighterCard*>(v.item.get()))
            total += c->fighter ? c->fighter->totalExp : 0;
        else if (auto* e = dynamic_cast<GameLogic::ExpCard*>(v.item.get()))
            total += e->exp * v.count;
    }
    return total;
}

// Without a target or its fighter data the answer is 0. A missing level table is passed to feedCap
// as an empty one, and a missing player as level 0.
int CardUpgradeProxy::upMaxNeedExp() const {
    if (!curCard || !curCard->fighter) return 0;
    auto table = utils::ConfigResManager::instance().getCardLevelsByStar(curCard->fighter->starlv);
    auto player = utils::CommonUtils::GetPlayer();
    const int playerLevel = player && player->baseInfo ? player->baseInfo->level : 0;
    return feedCap(table ? *table : LevelTable{}, curCard->fighter->level, curCard->fighter->upgradeExp, playerLevel);
}

}  // namespace cardUpgrade
