/*
 * Decodes the player's base data and team slots, totals the slots' zhanli and tears the objects
 * down. A slot's record is driven by its own flags: each one says whether an item, a fighter with
 * its card, or a pet follows in the same byte array. Nested records are read in place, so a reader
 * that takes too few or too many bytes shifts everything after it. Teardown runs from the player
 * through the slots to the items.
 */
#include "client/GameLogic/Player/Player.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Item/RecordCount.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "platform/bytes/ByteArray.h"
#include "platform/xml/Xml.h"

namespace GameLogic {

namespace {

// Experience travels as decimal text; it is held exactly as a 64-bit real.
double readNumberText(platform::ByteArray& bytes) { return platform::xml::toReal(bytes.readString()); }

}  // namespace

std::string PlayerBaseInfo::cleanName(std::string_view name) {
    // Strip a trailing ".s" followed by one or more digits.
    std::size_t end = name.size();
    // Ends at the first trailing digit. For "Hero.s12" it stops at 6, with 's' at 5 and '.' at 4,
    // and the first four characters are kept.
    std::size_t digits = end;
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    // Needs at least one digit, so "Hero.s" stays whole; digits >= 2 keeps both look-backs inside
    // the string. A name of just ".s5" becomes empty.
    if (digits < end && digits >= 2 && name[digits - 1] == 's' && name[digits - 2] == '.') {
        return std::string(name.substr(0, digits - 2));
    }
    return std::string(name);
}

void PlayerBaseInfo::paresBinary(platform::ByteArray& bytes) {
    name = bytes.readString();
    guid = bytes.readString();
    appr = bytes.readInt();
    apprLevel = bytes.readInt();
    sex = bytes.readInt();
    vip = bytes.readInt();
    gold = bytes.readInt();
    silver = bytes.readInt();
    gift = bytes.readInt();
    reputation = bytes.readInt();
    contribution = bytes.readInt();
    vigour = bytes.readInt();
    maxVigour = bytes.readInt();
    buyVigourTime = bytes.readInt();
    level = bytes.readInt();
    // Both experience values are text between int32 fields, so they take a varying number of
    // bytes.
    exp = readNumberText(bytes);
    maxExp = readNumberText(bytes);
    areanrank = bytes.readInt();
    jingjie = bytes.readInt();
    gears = bytes.readInt();
    soul = bytes.readInt();
    energy = bytes.readInt();
    oneHourPeaceToken = bytes.readInt();
    twelveHourPeaceToken = bytes.readInt();
    moneytime = bytes.readInt();
    isMining = bytes.readBoolean();
    isAsgard = bytes.readBoolean();
    freedrawcardnum = bytes.readInt();
    autoclimbtower = bytes.readBoolean();
    muyehuiji = bytes.readInt();
    friendPt = bytes.readInt();
    petChakela = bytes.readInt();
    medal = bytes.readInt();
    monsh = bytes.readInt();
    teamDuplicateScore = bytes.readInt();
    // Only the stripped name is kept; the suffix cannot be recovered from this object afterwards.
    name = cleanName(name);
}

void FighterEquipment::parseBinary(platform::ByteArray& bytes) {
    isEmpty = bytes.readBoolean();
    // An empty position consists of the flag alone, with no item bytes after it.
    if (!isEmpty) {
        item = std::make_shared<EquipItem>();
        item->parseBinary(bytes);
    }
}

void FighterEquipment::destroy() {
    if (item) item->destroy();
    item.reset();
}

void ReelInfo::paresBinary(platform::ByteArray& bytes) {
    pos = bytes.readInt();
    // The smallest entry is the one-byte flag of an empty position, hence the minimum of 1.
    const std::size_t count = readCount(bytes, 1, heldBytes<FighterEquipment>());
    equips = std::make_shared<std::vector<FighterEquipment>>();
    for (std::size_t i = 0; i < count; ++i) {
        FighterEquipment entry;
        entry.parseBinary(bytes);
        // The reader never sets zhenwei, so it must hold the slot's value before this call for the
        // items to be marked correctly.
        if (entry.item) entry.item->worn = zhenwei;
        // Positions 4 and 5 are read and not kept.
        if (i != 4 && i != 5) equips->push_back(std::move(entry));
    }
    hasFighter = bytes.readBoolean();
    if (hasFighter) {
        fighter = std::make_shared<Fighter>();
        fighter->paresBinary(bytes);
        cardItem = std::make_shared<FighterCard>();
        if (bytes.bytesAvailable() > 0) cardItem->parseBinary(bytes);
    }
    hasPet = bytes.readBoolean();
    if (hasPet && bytes.bytesAvailable() > 0) {
        petCard = std::make_shared<PetItem>();
        petCard->parseBinary(bytes);
    }
    onboard = bytes.readBoolean();
    onTeamBoard = bytes.readBoolean();
    zhanli = bytes.readInt();
}

std::shared_ptr<EquipItem> ReelInfo::getEqItemByPos(int p) const {
    if (!equips) return nullptr;
    for (const FighterEquipment& e : *equips) {
        if (!e.isEmpty && e.item && e.item->Pos() == p) return e.item;
    }
    return nullptr;
}

void ReelInfo::destroy() {
    fighter.reset();
    if (equips) {
        // Items are destroyed explicitly because resetting a shared pointer gives up just this
        // holder's share, and getEqItemByPos may have handed out others.
        for (FighterEquipment& e : *equips) e.destroy();
        equips.reset();
    }
    if (cardItem) cardItem->destroy();
    cardItem.reset();
    if (petCard) petCard->destroy();
    petCard.reset();
}

int Player::getTotalZhanli() const {
    // Summed in 64 bits so the total can pass the int range before it is clamped: two slots of
    // 2000000000 return 2147483647.
    long long total = 0;
    if (reelInfoVec) {
        for (const auto& slot : *reelInfoVec) total += slot->zhanli;
    }
    // Kept within int range rather than wrapping on absurd values.
    if (total > 2147483647LL) return 2147483647;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    if (total < -2147483647LL - 1) return -2147483647 - 1;
    return static_cast<int>(total);
}

void Player::destroy() {
    baseInfo.reset();
    reelFighter.reset();
    if (reelInfoVec) {
        // Slots are destroyed before the list is released, so that their items, cards and pets are
        // torn down even if the slots are shared elsewhere.
        for (auto& slot : *reelInfoVec) slot->destroy();
        reelInfoVec.reset();
    }
}

}  // namespace GameLogic
