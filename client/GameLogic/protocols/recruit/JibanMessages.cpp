/*
 * Decodes the bond list in one pass. Slots vary in length, because an item record follows only
 * where the flag is set, so fields must be read strictly in order.
 */
#include "client/GameLogic/protocols/recruit/JibanMessages.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"

namespace GameLogic::recruit {

namespace {

// pos, limitLv and the flag.
constexpr std::size_t MIN_SLOT_BYTES = 4 + 4 + 1;

}  // namespace

JibanInfoSrvPtl JibanInfoSrvPtl::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    JibanInfoSrvPtl m;
    if (bytes.bytesAvailable() == 0) return m;
    // A slot without a card takes 9 bytes, so 20 remaining bytes can hold 2 at most.
    const std::size_t n = readCount(bytes, MIN_SLOT_BYTES, heldBytes<JibanSlot>());
    m.slots.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        JibanSlot s;
        s.pos = bytes.readInt();
        s.limitLv = bytes.readInt();
        s.has = bytes.readBoolean();
        if (s.has) {
            s.item = ItemFactory::CreateItemByBinary(bytes);
            // Keeps the rule that a slot with `has` set carries an item.
            if (!s.item) throw platform::RangeError("JibanInfoSrvPtl: slot " + std::to_string(i) + " holds no item");
        }
        m.slots.push_back(std::move(s));
    }
    return m;
}

}  // namespace GameLogic::recruit
