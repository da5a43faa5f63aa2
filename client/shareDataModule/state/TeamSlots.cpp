/*
 * Decodes the team slot, skill and card level-up messages, commits them to ShareDataProxy or
 * passes them on to listeners, and answers questions about the team's cards and equipment. The
 * queries change nothing: they walk the slots through slotsOf and, where needed, compare them with
 * the equipment in the bag. All of them cope with a store that has no player yet, because slotsOf
 * then yields an empty list. The slot commit does need the player and refuses the message without
 * one.
 */
#include "client/shareDataModule/state/TeamSlots.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "platform/core/Log.h"

namespace shareDataModule {

namespace {

using Slots = std::vector<std::shared_ptr<GameLogic::ReelInfo>>;

// The shared empty list lets callers loop without null checks and gives the returned reference
// something that outlives the call.
const Slots& slotsOf(const ShareDataProxy& s) {
    static const Slots none;
    return s.player && s.player->reelInfoVec ? *s.player->reelInfoVec : none;
}

// The item kinds a card level-up result may carry.
constexpr std::int32_t FIGHTER_CARD_KIND = 16;
constexpr std::int32_t PET_KIND = 17;

int playerLevel(const ShareDataProxy& s) { return s.player && s.player->baseInfo ? s.player->baseInfo->level : 0; }

// The cast gives null for an empty entry and for an item that is not equipment, so f sees
// equipment alone.
template <class F>
void forEachBagEquip(const ShareDataProxy& s, F&& f) {
    if (!s.bagMap) return;
    for (const auto& [pos, item] : *s.bagMap)
        if (auto* e = dynamic_cast<const GameLogic::EquipItem*>(item.get())) f(*e);
}

std::shared_ptr<utils::ItemCfg> cfgOf(int itemId) { return utils::ConfigResManager::instance().getItemCfgById(itemId); }

}  // namespace

RoleInfoSrvPtl RoleInfoSrvPtl::parse(platform::ByteArray& bytes) {
    RoleInfoSrvPtl m;
    // An empty body leaves reelInfoVec null, unlike a count of 0, which gives an empty list.
    if (bytes.bytesAvailable() == 0) return m;
    const std::int32_t n = readCountOf<Slots>(bytes, 4);
    m.reelInfoVec = std::make_shared<Slots>();
    for (std::int32_t i = 0; i < n; ++i) {
        // Slot numbers start at 1, while the vector index starts at 0: the record at index 0
        // becomes slot 1.
        auto slot = std::make_shared<GameLogic::ReelInfo>(i + 1);
        slot->paresBinary(bytes);
        m.reelInfoVec->push_back(std::move(slot));
    }
    return m;
}

ReturnAllSkillInfo ReturnAllSkillInfo::parse(platform::ByteArray& bytes) {
    ReturnAllSkillInfo m;
    m.info = std::make_shared<SkillInfoInZhenwei>();
    m.pos = bytes.readInt();
    const std::int32_t n = readCountOf<decltype(m.info->skill)>(bytes, 12);
    for (std::int32_t i = 0; i < n; ++i) m.info->skill.emplace_back(bytes);
    const std::int32_t k = readCountOf<decltype(m.info->skillEquip)>(bytes, 12);
    for (std::int32_t i = 0; i < k; ++i) m.info->skillEquip.emplace_back(bytes);
    m.info->needMoney = bytes.readInt();
    return m;
}

ReturnLevelUpCardResultSrvPtl ReturnLevelUpCardResultSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnLevelUpCardResultSrvPtl m;
    m.rst = bytes.readInt();
    // With any other result the card stays null and the rest of the body is left unread.
    if (m.rst != 1) return m;
    // Only a fighter card (16) or a pet (17) is a level-up result; a record of
    // another kind is not read.
    const std::size_t at = bytes.position();
    const std::int32_t kind = bytes.readInt();
    if (kind != FIGHTER_CARD_KIND && kind != PET_KIND) {
        platform::logInfo("shared data: a card level-up result of item kind " + std::to_string(kind) +
                          " carries no card");
        return m;
    }
    // The kind was read just to check it. Going back lets the factory start at the beginning of
    // the item record.
    bytes.setPosition(at);
    m.card = GameLogic::ItemFactory::CreateItemByBinary(bytes);
    return m;
}

bool TeamSlots::commit(ShareDataProxy& s, RoleInfoSrvPtl msg, const Notify& notify) {
    if (!s.player) {
        platform::logDebug("shared data: team slots before the first property push ignored");
        return false;
    }
    // This comparison has to run before the new slots replace the old ones below. Slots are
    // matched by index over the shorter length, so with 3 before and 5 after, indexes 0 to 2 are
    // compared. A pet card that is new or gone sends no PETCARD_ITEM_CHANG, as both sides must
    // hold one.
    if (s.player->reelInfoVec && msg.reelInfoVec) {
        const Slots& before = *s.player->reelInfoVec;
        const Slots& after = *msg.reelInfoVec;
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
            if (!before[i] || !after[i] || !before[i]->petCard || !after[i]->petCard) continue;
            if (before[i]->petCard->Guid() != after[i]->petCard->Guid())
                notify(PETCARD_ITEM_CHANG, std::static_pointer_cast<GameLogic::Item>(after[i]->petCard));
        }
    }
    s.player->reelInfoVec = msg.reelInfoVec;
    // The first slot with a fighter supplies reelFighter; the loop reads through slotsOf because
    // the message may have set a null list.
    for (const auto& slot : slotsOf(s)) {
        if (slot && slot->hasFighter) {
            s.player->reelFighter = slot->fighter;
            break;
        }
    }
    notify(ShareDataProxy::CONST_GET_ROLEINFO, {});
    return true;
}

void TeamSlots::commit(ShareDataProxy& s, const ReturnAllSkillInfo& msg, const Notify& notify) {
    // A later message for the same pos replaces the entry, and listeners get the same shared
    // object that the map holds.
    s.skillInfoMap[msg.pos] = msg.info;
    notify(ShareDataProxy::ReturnAllSkillInfo_UPDATE, com::makeRecord({{"info", msg.info}}));
}

// Listeners must expect a null item even when rst is 1, since parse leaves the card null for a
// kind it does not accept.
void TeamSlots::commit(const ReturnLevelUpCardResultSrvPtl& msg, const Notify& notify) {
    notify(ShareDataProxy::PROTOCOL_COMPOSE_DONE,
           com::makeRecord({{"item", msg.rst == 1 ? msg.card : GameLogic::ItemPtr()}, {"rst", msg.rst}}));
}

// The player's level is the ceiling for cards: at player level 30, a card at 29 gives false and
// one at 30 passes. Slots without a card are skipped, so a team with no cards gives true.
bool TeamSlots::isCardUpgradToMax(const ShareDataProxy& s) {
    const int level = playerLevel(s);
    for (const auto& slot : slotsOf(s))
        if (slot && slot->cardItem && slot->cardItem->fighter && slot->cardItem->fighter->level < level) return false;
    return true;
}

// Quality 10 is the ceiling here; slots without a card do not count against it.
bool TeamSlots::isCardAdvanceToMax(const ShareDataProxy& s) {
    for (const auto& slot : slotsOf(s))
        if (slot && slot->cardItem && slot->cardItem->fighter && slot->cardItem->fighter->quality < 10) return false;
    return true;
}

// True does not mean that no place is empty, but that the bag has nothing to fill one. The index
// in equips is matched with equipPos: if index 2 is empty and the player is level 30, a bag item
// for position 2 with equipLevel 25 gives false, while one with equipLevel 35 is ignored.
bool TeamSlots::isFullEquip(const ShareDataProxy& s) {
    const int level = playerLevel(s);
    for (const auto& slot : slotsOf(s)) {
        if (!slot || !slot->equips) continue;
        for (std::size_t i = 0; i < slot->equips->size(); ++i) {
            if ((*slot->equips)[i].item) continue;
            bool fits = false;
            forEachBagEquip(s, [&](const GameLogic::EquipItem& e) {
                if (e.equipPos == static_cast<int>(i) && e.equipLevel <= level) fits = true;
            });
            if (fits) return false;
        }
    }
    return true;
}

bool TeamSlots::isEquipStrengthToMax(const ShareDataProxy& s) {
    for (const auto& slot : slotsOf(s)) {
        if (!slot || !slot->hasFighter) continue;
        if (slot->equips)
            for (const auto& entry : *slot->equips) {
                if (!entry.item) continue;
                // The limit comes from the item's own configuration; a piece without one is passed
                // over and cannot make the answer false.
                auto cfg = cfgOf(entry.item->ItemID());
                if (cfg && entry.item->strengthLevel < cfg->strengthLevelLimit) return false;
            }
        return true;  // only the first slot with a fighter counts
    }
    return true;
}

// Stronger means a higher equipLevel for the same position, within the level of the slot's
// fighter, not the player's. With a worn piece of 20 and a bag piece of 30, a fighter at 25 gives
// no match and one at 30 does. Empty places are skipped here; isFullEquip deals with those.
bool TeamSlots::hasStrongerEquipInBag(const ShareDataProxy& s) {
    for (const auto& slot : slotsOf(s)) {
        if (!slot || !slot->hasFighter || !slot->equips) continue;
        const int fighterLevel = slot->fighter ? slot->fighter->level : 0;
        for (const auto& entry : *slot->equips) {
            if (!entry.item) continue;
            bool stronger = false;
            forEachBagEquip(s, [&](const GameLogic::EquipItem& e) {
                if (e.equipPos == entry.item->equipPos && e.equipLevel > entry.item->equipLevel &&
                    e.equipLevel <= fighterLevel)
                    stronger = true;
            });
            if (stronger) return true;
        }
    }
    return false;
}

// slotIndex counts from 0, and an index out of range or an empty slot gives 0. Pieces are counted
// one by one, so two worn items with the same suitId add 2.
std::int32_t TeamSlots::getSuitEquipCountInBodyAt(const ShareDataProxy& s, int suitId, int slotIndex) {
    const Slots& slots = slotsOf(s);
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots.size() || !slots[slotIndex]) return 0;
    const auto& slot = *slots[static_cast<std::size_t>(slotIndex)];
    std::int32_t count = 0;
    if (slot.equips)
        for (const auto& entry : *slot.equips) {
            if (entry.isEmpty || !entry.item) continue;
            auto cfg = cfgOf(entry.item->ItemID());
            if (cfg && cfg->suitId == suitId) ++count;
        }
    return count;
}

}  // namespace shareDataModule
