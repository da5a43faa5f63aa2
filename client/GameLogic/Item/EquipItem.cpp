/*
 * Reads the equipment part of an item record from a byte stream and manages the parts it yields.
 * parseTail drives the work, handing the stream to the strengthening bonus, suit and gem sockets
 * in turn. No field is tagged, so each parser must consume exactly its own bytes or everything
 * after it is misread.
 */
#include "client/GameLogic/Item/EquipItem.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace GameLogic {

// The int32 hit points fit exactly in a double, so all three values can share PlusProperty.
void ItemStrengthProp::parseBinary(platform::ByteArray& bytes) {
    const double attack = bytes.readFloat();
    const double def = bytes.readFloat();
    const double hp = bytes.readInt();
    props = {PlusProperty(34, attack), PlusProperty(36, def), PlusProperty(30, hp)};
}

void GemPos::parseBinary(platform::ByteArray& bytes) {
    pos = bytes.readInt();
    itemId = bytes.readInt();
    isLock = bytes.readBoolean();
    enchantType = bytes.readInt();
    enchantLevel = bytes.readInt();
}

void SuitStep::parseBinary(platform::ByteArray& bytes) {
    count = bytes.readInt();
    const std::size_t n = readCount(bytes, PlusProperty::kBinarySize, heldBytes<PlusProperty>());
    props.clear();
    props.reserve(n);
    for (std::size_t i = 0; i < n; ++i) props.emplace_back(bytes);
}

void EquipSuit::parseBinary(platform::ByteArray& bytes) {
    // An item without a suit stores this flag alone; reading on would eat the bytes of the gem
    // sockets. The optional fields are then left as they are.
    has = bytes.readBoolean();
    if (!has) return;
    name = bytes.readString();
    const std::size_t parts = readCount(bytes, 4);
    suitPartIds.emplace();
    suitPartIds->reserve(parts);
    for (std::size_t i = 0; i < parts; ++i) suitPartIds->push_back(bytes.readInt());
    const std::size_t steps = readCount(bytes, 8, heldBytes<SuitStep>());
    suitSteps.emplace();
    suitSteps->reserve(steps);
    for (std::size_t i = 0; i < steps; ++i) {
        SuitStep step;
        step.parseBinary(bytes);
        suitSteps->push_back(std::move(step));
    }
}

void EquipSuit::destroy() {
    suitPartIds.reset();
    suitSteps.reset();
}

void EquipItem::parseTail(platform::ByteArray& bytes) {
    equipLevel = bytes.readInt();
    // The stored level is read first even for this item, which keeps the stream aligned, and is
    // then overridden.
    if (ItemID() == 4950) equipLevel = 1;
    equipPos = bytes.readInt();
    strengthLevel = bytes.readInt();
    strengthMoney = bytes.readInt();
    strengthprops = std::make_shared<ItemStrengthProp>();
    strengthprops->parseBinary(bytes);
    // The two lists lie back to back in the same layout, current properties before waiting ones.
    for (auto* list : {&randprops, &waitrandprops}) {
        const std::size_t n = readCount(bytes, PlusProperty::kBinarySize, heldBytes<PlusProperty>());
        *list = std::make_shared<std::vector<PlusProperty>>();
        (*list)->reserve(n);
        for (std::size_t i = 0; i < n; ++i) (*list)->emplace_back(bytes);
    }
    suit = std::make_shared<EquipSuit>();
    suit->parseBinary(bytes);
    const std::size_t sockets = readCount(bytes, GemPos::kBinarySize, heldBytes<GemPos>());
    hasGem = false;
    gems = std::make_shared<std::vector<GemPos>>();
    gems->reserve(sockets);
    for (std::size_t i = 0; i < sockets; ++i) {
        GemPos g;
        g.parseBinary(bytes);
        // One filled socket is enough: item ids 0, 7, 0 give true.
        if (g.itemId > 0) hasGem = true;
        gems->push_back(g);
    }
    godCast = bytes.readInt();
}

// The parts are shared with the copy, not duplicated, so a change inside one shows in both.
// Parsing either item again installs new parts and leaves the other's alone.
std::shared_ptr<Item> EquipItem::Clone() const {
    auto copy = std::make_shared<EquipItem>();
    CloneBase(*copy);
    copy->equipPos = equipPos;
    copy->equipLevel = equipLevel;
    copy->strengthLevel = strengthLevel;
    copy->strengthMoney = strengthMoney;
    copy->strengthprops = strengthprops;
    copy->randprops = randprops;
    copy->suit = suit;
    copy->gems = gems;
    return copy;
}

void EquipItem::destroy() {
    randprops.reset();
    waitrandprops.reset();
    if (suit) suit->destroy();
    gems.reset();
    if (strengthprops) strengthprops->destroy();
    Item::destroy();
}

}  // namespace GameLogic
