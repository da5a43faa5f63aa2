/*
 * Turns replies from the socket into module notifications and builds the item list that the forge
 * grid shows. onRegister ties one handler to each reply listener and onRemove unties the same
 * handlers, so the two lists must stay in step. The grid list is read afresh from the shared
 * player data on each call, with a worn mark written into the shared items on the way, then sorted
 * and kept as the last list. The lock record stands apart from this, as a map keyed by guid that
 * exists only from its first use until it is cleared.
 */
#include "client/smithy/SmithyProxy.h"

#include <algorithm>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/smithy/SmithyFeature.h"
#include "client/utils/ConfigResManager.h"

namespace smithy {

namespace s = GameLogic::smithy;
using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// The cast gives null when the registered proxy is of another type, so callers test the result
// before they read it.
std::shared_ptr<Share> sharedData() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

// An item that is no EquipItem fails the cast and counts as having no random properties.
bool hasRandProps(const GameLogic::Item& item) {
    const auto* equip = dynamic_cast<const GameLogic::EquipItem*>(&item);
    return equip && equip->randCount() > 0;
}

// Whether a bag item belongs on the grid of forge tab `type`.
bool takenByTab(const GameLogic::Item& item, int type) {
    const int kind = item.Type(), id = item.ItemID();
    switch (type) {
    case SmithyProxy::STRENGTHEN: return kind == 1 || kind == 12;
    // Kind 1 needs random properties to be listed, while id 5010 passes only under another kind. A
    // kind-1 item without random properties stays out whatever its id.
    case SmithyProxy::REFINE: return (kind == 1 && hasRandProps(item)) || (kind != 1 && id == 5010);
    case SmithyProxy::DECOMPOSE: return kind == 1 || kind == 13 || id == 5010;
    case SmithyProxy::SOCKETS:
    case SmithyProxy::GODCAST: return kind == 1;
    case SmithyProxy::CASTING: return kind == 1 || kind == 9;
    // An unknown tab number takes nothing, so a bag list for it comes back empty.
    default: return false;
    }
}

// Other kinds share the place -1. The sort compares kinds first, so the place decides only between
// two kind-1 items.
int placeOf(const GameLogic::Item& item) { return item.Type() == 1 ? item.equipPos : -1; }

}  // namespace

SmithyProxy::SmithyProxy() : basic::BasicProxy(std::string(NAME)) {}

void SmithyProxy::onRegister() {
    basic::BasicProxy::onRegister();
    // Parse the strengthening table now, before the screen needs it.
    (void)utils::ConfigResManager::instance().qianghuaCfgMap();
    using C = GameLogic::SocketConnection;
    C::addCmdListener<s::ReturnStrengthPreviewInfoSrvPtl>(feature(), {this, &SmithyProxy::onStrengthPreview});
    C::addCmdListener<s::ReturnStrengthEquipmentRstSrvPtl>(feature(), {this, &SmithyProxy::onStrengthDone});
    C::addCmdListener<s::ReturnBaptizeItemRstSrvPtl>(feature(), {this, &SmithyProxy::onBaptizeDone});
    C::addCmdListener<s::ReturnSaveBaptizeItemRstSrvPtl>(feature(), {this, &SmithyProxy::onSaveDone});
    C::addCmdListener<s::ReturnDecomposeRstSrvPrtl>(feature(), {this, &SmithyProxy::onDecomposeDone});
    C::addCmdListener<s::ReturnPreViewSplitInfoSrvPtl>(feature(), {this, &SmithyProxy::onDecomposeMoney});
    C::addCmdListener<s::ReturnPunchingItemResultSrvPtl>(feature(), {this, &SmithyProxy::onPunchDone});
    C::addCmdListener<s::ReturnBatchBaptizeInfo>(feature(), {this, &SmithyProxy::onBatchInfo});
    // The save reply has two listeners: onSaveDone sends the bare value and onBatchSave a record
    // with isSaved, so one reply raises two notifications.
    C::addCmdListener<s::ReturnSaveBaptizeItemRstSrvPtl>(feature(), {this, &SmithyProxy::onBatchSave});
    C::addCmdListener<s::ReturnLevelUpElemInfo>(feature(), {this, &SmithyProxy::onElementStar});
    C::addCmdListener<s::ReturnOneKeyStrengthNeedMoneySrvPtl>(feature(), {this, &SmithyProxy::onOneKeyNeed});
    C::addCmdListener<s::CastEquipmentResSrvPtl>(feature(), {this, &SmithyProxy::onCastDone});
    C::addCmdListener<s::ForgeEquipmentResSrvPtl>(feature(), {this, &SmithyProxy::onForgeDone});
}

// Removal goes by object and method, so each handler added in onRegister needs its own line here.
// One left out would leave the connection holding a pointer to this object.
void SmithyProxy::onRemove() {
    using C = GameLogic::SocketConnection;
    C::removeCmdListener(this, &SmithyProxy::onStrengthPreview);
    C::removeCmdListener(this, &SmithyProxy::onStrengthDone);
    C::removeCmdListener(this, &SmithyProxy::onBaptizeDone);
    C::removeCmdListener(this, &SmithyProxy::onSaveDone);
    C::removeCmdListener(this, &SmithyProxy::onDecomposeDone);
    C::removeCmdListener(this, &SmithyProxy::onDecomposeMoney);
    C::removeCmdListener(this, &SmithyProxy::onPunchDone);
    C::removeCmdListener(this, &SmithyProxy::onBatchInfo);
    C::removeCmdListener(this, &SmithyProxy::onBatchSave);
    C::removeCmdListener(this, &SmithyProxy::onElementStar);
    C::removeCmdListener(this, &SmithyProxy::onOneKeyNeed);
    C::removeCmdListener(this, &SmithyProxy::onCastDone);
    C::removeCmdListener(this, &SmithyProxy::onForgeDone);
    basic::BasicProxy::onRemove();
}

// Listeners read the record by key: the reply's money arrives as needCoin, and propetys keeps the
// reply's spelling.
void SmithyProxy::onStrengthPreview(s::ReturnStrengthPreviewInfoSrvPtl& m) {
    Module::SendNotification(PROTOCOL_STRENGTHENPREVIEW_DONE,
                             com::makeRecord({{"propetys", m.propetys}, {"needCoin", m.money}, {"rate", m.rate}}));
}
void SmithyProxy::onStrengthDone(s::ReturnStrengthEquipmentRstSrvPtl& m) {
    Module::SendNotification(PROTOCOL_DOSTRENGTHEN_DONE, m.result);
}
void SmithyProxy::onBaptizeDone(s::ReturnBaptizeItemRstSrvPtl& m) {
    Module::SendNotification(PROTOCOL_DOBAPTIZE_DONE, m.result);
}
void SmithyProxy::onSaveDone(s::ReturnSaveBaptizeItemRstSrvPtl& m) {
    Module::SendNotification(PROTOCOL_SAVEBAPTIZE_DONE, m.saved);
}
void SmithyProxy::onDecomposeDone(s::ReturnDecomposeRstSrvPrtl& m) {
    Module::SendNotification(PROTOCOL_DECOMPOSE_DONE, m.result);
}
void SmithyProxy::onDecomposeMoney(s::ReturnPreViewSplitInfoSrvPtl& m) {
    Module::SendNotification(PROTOCOL_DECOMPOSE_MONEY, m.result);
}
void SmithyProxy::onPunchDone(s::ReturnPunchingItemResultSrvPtl& m) {
    Module::SendNotification(PROTOCOL_INLAY_DONE, m.result);
}
void SmithyProxy::onBatchInfo(s::ReturnBatchBaptizeInfo& m) {
    Module::SendNotification(PROTOCOL_BATCHBAPTIZE_RESP, com::makeRecord({{"props", m.props}}));
}
void SmithyProxy::onBatchSave(s::ReturnSaveBaptizeItemRstSrvPtl& m) {
    Module::SendNotification(PROTOCOL_BATCHBAPTIZE_SAVE_RESP, com::makeRecord({{"isSaved", m.saved}}));
}
void SmithyProxy::onElementStar(s::ReturnLevelUpElemInfo& m) {
    Module::SendNotification(EVENT_Element_LevelUp_Star,
                             com::makeRecord({{"guid", m.guid}, {"max", m.max}, {"now", m.now}}));
}
void SmithyProxy::onOneKeyNeed(s::ReturnOneKeyStrengthNeedMoneySrvPtl& m) {
    Module::SendNotification(PROTOCOL_BATCHBAPTIZE_NEED, com::makeRecord({{"level", m.level}, {"money", m.money}}));
}
void SmithyProxy::onCastDone(s::CastEquipmentResSrvPtl& m) {
    Module::SendNotification(PROTOCOL_CAST_EQUIP_RES, m.result);
}
void SmithyProxy::onForgeDone(s::ForgeEquipmentResSrvPtl& m) {
    Module::SendNotification(PROTOCOL_FORGE_EQUIP_RES, m.result);
}

// Picks one source by bagType: 0 to 2 reads the equipment of the reel at that pos, 3 reads the
// bag, and another value or missing shared data gives an empty list. The list holds shared
// pointers, not copies, so a worn mark set here is seen by whoever else holds the item.
std::vector<GameLogic::ItemPtr> SmithyProxy::getRolBagItem(int type, int bagType) {
    std::vector<GameLogic::ItemPtr> list;
    auto share = sharedData();
    // Team slots serve tabs 0 to 4; the casting tab (5) gets nothing from them. takenByTab plays
    // no part in this branch.
    if (share && type <= GODCAST && bagType >= 0 && bagType < BAG_TAB && share->player && share->player->reelInfoVec) {
        for (const auto& reel : *share->player->reelInfoVec) {
            if (!reel || reel->pos != bagType || !reel->equips) continue;
            for (const auto& place : *reel->equips) {
                if (place.isEmpty || !place.item) continue;
                if (type == REFINE && place.item->randCount() == 0) continue;
                // A positive mark is kept; otherwise it becomes pos + 1, so the reel at pos 2
                // gives 3 and 0 is left for bag items.
                if (place.item->worn <= 0) place.item->worn = reel->pos + 1;
                list.push_back(place.item);
            }
        }
    }
    if (share && bagType == BAG_TAB && share->bagMap) {
        for (const auto& [pos, item] : *share->bagMap) {
            if (!item) continue;
            // Done before the tab check, so an item back in the bag loses its old mark even when
            // this tab leaves it out.
            item->worn = 0;
            if (takenByTab(*item, type)) list.push_back(item);
        }
    }
    // In a bag list each mark is 0, so kind, place and id decide, all upwards: a kind-1 item at
    // place 2 comes before one at place 5 whatever their ids. Items equal in all four keep their
    // source order.
    std::stable_sort(list.begin(), list.end(), [](const GameLogic::ItemPtr& a, const GameLogic::ItemPtr& b) {
        if (a->worn != b->worn) return a->worn > b->worn;
        if (a->Type() != b->Type()) return a->Type() < b->Type();
        if (placeOf(*a) != placeOf(*b)) return placeOf(*a) < placeOf(*b);
        return a->ItemID() < b->ItemID();
    });
    // getItemAt comes through here too, so lastList() follows the latest query, whichever caller
    // made it.
    last_ = list;
    return list;
}

// Finds the object now in the shared data, which a panel needs after an update, at the cost of a
// full rebuild and sort. The item must pass the tab's filter as well: equipment without random
// properties is not found under tab 1.
GameLogic::ItemPtr SmithyProxy::getItemAt(const std::string& guid, int type, int bagType) {
    for (const auto& item : getRolBagItem(type, bagType))
        if (item->Guid() == guid) return item;
    return nullptr;
}

// Adds up stacks, not entries: stacks of 3 and 5 give 8. Only bagMap is searched, not the team's
// equipment in reelInfoVec.
int SmithyProxy::getRolBagEquipItem(int id, const std::string& guid) const {
    auto share = sharedData();
    int count = 0;
    if (!share || !share->bagMap) return 0;
    for (const auto& [pos, item] : *share->bagMap)
        if (item && item->ItemID() == id && item->Guid() != guid) count += item->Stack();
    return count;
}

// Even a mere read makes an entry and turns hasLocks() true; use findLocks to look without
// creating. The reference survives later insertions, since map nodes do not move, but not
// clearLocks().
SmithyProxy::Locks& SmithyProxy::locksOf(const std::string& guid) {
    if (!batchLock_) batchLock_.emplace();
    return (*batchLock_)[guid];  // value-initialised: all false
}

// Null stands both for no record at all and for a record without this guid. The pointer leads into
// the map and ends with clearLocks().
const SmithyProxy::Locks* SmithyProxy::findLocks(const std::string& guid) const {
    if (!batchLock_) return nullptr;
    auto it = batchLock_->find(guid);
    return it == batchLock_->end() ? nullptr : &it->second;
}

// Drops the map itself and not just its entries, so hasLocks() is false until locksOf is called
// again.
void SmithyProxy::clearLocks() { batchLock_.reset(); }

}  // namespace smithy
