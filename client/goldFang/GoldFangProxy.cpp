/*
 * Turns the server's gem and enchant replies into notifications and builds the item lists that the
 * workshop grid shows. The listeners are added in onRegister() and taken off in onRemove(), so
 * they last as long as the registration. getRolBagItem() gathers and sorts the items and keeps
 * them in vec_, where getComposeItemAt() looks for a partner gem. getItemAt() builds the list anew
 * and so replaces vec_ as well.
 */
#include "client/goldFang/GoldFangProxy.h"

#include <algorithm>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/goldFang/GoldFangFeature.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"

namespace goldFang {

namespace s = GameLogic::smithy;
using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

constexpr int kEquip = 1, kGem = 9, kKind13 = 13;

std::shared_ptr<Share> sharedData() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

// Items that are not equipment share the place -1, so among them the sort goes on to the id.
int placeOf(const GameLogic::Item& item) { return item.Type() == kEquip ? item.equipPos : -1; }

}  // namespace

GoldFangProxy::GoldFangProxy() : basic::BasicProxy(std::string(NAME)) {}

void GoldFangProxy::onRegister() {
    basic::BasicProxy::onRegister();
    using C = GameLogic::SocketConnection;
    C::addCmdListener<s::ReturnEchantCntPtl>(feature(), {this, &GoldFangProxy::onEchant});
    C::addCmdListener<s::ReturnRemoveGemResultSrvPtl>(feature(), {this, &GoldFangProxy::onRemoveGem});
    C::addCmdListener<s::ReturnLevelUpGemResultSrvPtl>(feature(), {this, &GoldFangProxy::onCompose});
    C::addCmdListener<s::ReturnSetGemToEquipResultSrvPtl>(feature(), {this, &GoldFangProxy::onSetGem});
}

// Each listener added in onRegister() needs its removal here, because it was registered with a
// bare this.
void GoldFangProxy::onRemove() {
    using C = GameLogic::SocketConnection;
    C::removeCmdListener(this, &GoldFangProxy::onEchant);
    C::removeCmdListener(this, &GoldFangProxy::onRemoveGem);
    C::removeCmdListener(this, &GoldFangProxy::onCompose);
    C::removeCmdListener(this, &GoldFangProxy::onSetGem);
    basic::BasicProxy::onRemove();
}

// Unlike the set and removal replies, this one leaves the spinner to whoever hears the
// notification.
void GoldFangProxy::onEchant(s::ReturnEchantCntPtl& m) { Module::SendNotification(PROTOCOL_ECHANT_DONE, m.result); }
void GoldFangProxy::onRemoveGem(s::ReturnRemoveGemResultSrvPtl& m) {
    utils::LoadingBar::hide();
    Module::SendNotification(PROTOCOL_INLAY_DONE, m.result);
}
void GoldFangProxy::onCompose(s::ReturnLevelUpGemResultSrvPtl& m) {
    Module::SendNotification(PROTOCOL_COMPOSEGEM_DONE, m.result);
}
void GoldFangProxy::onSetGem(s::ReturnSetGemToEquipResultSrvPtl& m) {
    utils::LoadingBar::hide();
    Module::SendNotification(PROTOCOL_INLAY_DONE, m.result);
}

std::vector<GameLogic::ItemPtr> GoldFangProxy::getRolBagItem(int type, int bagType) {
    std::vector<GameLogic::ItemPtr> list;
    auto share = sharedData();
    // Worn equipment is listed only on the inlay tab and only for team slots 0 to 2; bagType 3,
    // the bag itself, skips this part.
    if (share && type == INLAY && bagType >= 0 && bagType < BAG_TAB && share->player && share->player->reelInfoVec) {
        for (const auto& reel : *share->player->reelInfoVec) {
            if (!reel || reel->pos != bagType || !reel->equips) continue;
            for (const auto& place : *reel->equips) {
                if (place.isEmpty || !place.item) continue;
                // The worn mark is the team slot plus one, which keeps 0 free for items in the
                // bag: equipment of slot 2 gets 3. A mark already above 0 stays.
                if (place.item->worn <= 0) place.item->worn = reel->pos + 1;
                list.push_back(place.item);
            }
        }
    }
    if (share && share->bagMap) {
        for (const auto& [pos, item] : *share->bagMap) {
            if (!item) continue;
            const int kind = item->Type();
            // With a team slot chosen the bag adds gems only, so its unworn equipment does not mix
            // with the slot's own.
            if (bagType != BAG_TAB && kind != kGem) continue;
            // The mark lives on the shared item, so it is cleared here; otherwise equipment taken
            // off since the last list would still sort among the worn.
            item->worn = 0;
            const bool taken = (type == INLAY && (kind == kEquip || kind == kGem)) ||
                               (type == COMPOSE && kind == kGem) ||
                               (type == ENCHANT && (kind == kGem || kind == kKind13));
            if (taken) list.push_back(item);
        }
    }
    // Worn items come first, higher marks leading, then lower kinds, so bag equipment (1) stands
    // before gems (9). Stacks equal in all four keys keep the order in which they were gathered.
    std::stable_sort(list.begin(), list.end(), [](const GameLogic::ItemPtr& a, const GameLogic::ItemPtr& b) {
        if (a->worn != b->worn) return a->worn > b->worn;
        if (a->Type() != b->Type()) return a->Type() < b->Type();
        if (placeOf(*a) != placeOf(*b)) return placeOf(*a) < placeOf(*b);
        return a->ItemID() < b->ItemID();
    });
    vec_ = list;
    return list;
}

// Searches the list as the last getRolBagItem() left it. The guid test keeps a gem from being
// paired with its own stack, so a gem with a single stack gives null.
GameLogic::ItemPtr GoldFangProxy::getComposeItemAt(const GameLogic::Item& gem) const {
    for (const auto& item : vec_)
        if (item && item->ItemID() == gem.ItemID() && item->Guid() != gem.Guid()) return item;
    return nullptr;
}

// Building the list first means the result is the item object held now, not one kept from before a
// server update. Entries are tested before they enter the list, so none is null here.
GameLogic::ItemPtr GoldFangProxy::getItemAt(const std::string& guid, int type, int bagType) {
    for (const auto& item : getRolBagItem(type, bagType))
        if (item->Guid() == guid) return item;
    return nullptr;
}

}  // namespace goldFang
