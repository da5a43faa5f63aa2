/*
 * Decodes the three replies field by field into plain structs. Each parse rewinds the array to
 * position 0 first, so the position a caller left it at does not matter.
 */
#include "client/hire/net/HireMessages.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace hire {

namespace {

// The smallest record on the wire: two empty strings, two int32, two bools.
constexpr std::size_t MIN_SOLDIER_BYTES = 4 + 4 + 4 + 4 + 1 + 1;

}  // namespace

HireAllInfoRespProtocol HireAllInfoRespProtocol::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    HireAllInfoRespProtocol m;
    for (auto& list : m.lists) {
        // A record takes at least 18 bytes, so with 40 bytes left a count of 3 is refused before
        // the reserve, while 2 passes.
        const std::size_t n = GameLogic::readCount(bytes, MIN_SOLDIER_BYTES, GameLogic::heldBytes<HireSoldierVO>());
        list.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            HireSoldierVO s;
            // These reads stay separate statements because their order is the wire order.
            s.uuid = bytes.readString();
            s.name = bytes.readString();
            s.lv = bytes.readInt();
            s.appr = bytes.readInt();
            s.isself = bytes.readBoolean();
            s.isuse = bytes.readBoolean();
            list.push_back(std::move(s));
        }
    }
    return m;
}

HireFriendToPositionRespProtocol HireFriendToPositionRespProtocol::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    return {bytes.readInt()};
}

HireFriendRemoveResp HireFriendRemoveResp::parse(platform::ByteArray& bytes) {
    bytes.setPosition(0);
    return {bytes.readInt()};
}

}  // namespace hire
