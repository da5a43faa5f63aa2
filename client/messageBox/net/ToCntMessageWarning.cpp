/*
 * Reads one box request in wire order; each read moves the position, so the order of the reads
 * must stay.
 */
#include "client/messageBox/net/ToCntMessageWarning.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace messageBox {

ToCntMessageWarning ToCntMessageWarning::parse(platform::ByteArray& bytes) {
    // Rewinding makes the result independent of what was read before.
    bytes.setPosition(0);
    ToCntMessageWarning m;
    m.type = bytes.readInt();
    m.index = bytes.readInt();
    m.pos = bytes.readInt();
    const std::size_t n = GameLogic::readCount(bytes, 4, GameLogic::heldBytes<std::string>());
    m.param.reserve(n);
    for (std::size_t i = 0; i < n; ++i) m.param.push_back(bytes.readString());
    m.itemCount = static_cast<std::int32_t>(GameLogic::readCount(bytes, 0));
    return m;
}

}  // namespace messageBox
