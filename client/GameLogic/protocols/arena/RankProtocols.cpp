/*
 * Parses the leaderboard reply in its constructor, the rows first and then three trailing int32,
 * so a short body throws and leaves no half-filled object.
 */
#include "client/GameLogic/protocols/arena/RankProtocols.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace arena {

namespace {
constexpr std::size_t kElemBytes = 25;  // 4 int32, 2 empty strings, 1 bool
}

ReturnRankInfoSrvPtl::ReturnRankInfoSrvPtl(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, kElemBytes, GameLogic::heldBytes<RankElem>());
    elems.resize(n);
    for (RankElem& e : elems) {
        e.pos = b.readInt();
        e.name = b.readString();
        e.appr = b.readInt();
        // Arrives as a number and is kept as decimal text.
        e.value = std::to_string(b.readInt());
        e.lv = b.readInt();
        e.guid = b.readString();
        e.isComputer = b.readBoolean();
    }
    rankId = b.readInt();
    myvalue = b.readInt();
    myrank = b.readInt();
}

}  // namespace arena
