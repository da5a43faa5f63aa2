/*
 * Reads the card push in wire order, the counted card list first and then rebornTime.
 */
#include "client/GameLogic/protocols/expedition/ExpeditionProtocols.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace GameLogic::expedition {

namespace {
constexpr std::size_t kCardBytes = 24;  // six int32
}  // namespace

void ExpeditionCard::parserBinary(platform::ByteArray& b) {
    id = b.readInt();
    star = b.readInt();
    level = b.readInt();
    quility = b.readInt();
    maxHp = b.readInt();
    hp = b.readInt();
}

void ExpeditionCardsInfo::parserBinary(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, kCardBytes, GameLogic::heldBytes<ExpeditionCard>());
    // Decoded into a local list and moved over once complete, so a read that throws midway leaves
    // the previous cards as they were.
    std::vector<ExpeditionCard> read(n);
    for (auto& c : read) c.parserBinary(b);
    cards = std::move(read);
}

ReturnUpdateExpeditionMyInfoSrvPtl::ReturnUpdateExpeditionMyInfoSrvPtl(platform::ByteArray& b) {
    myInfo.parserBinary(b);
    rebornTime = b.readInt();
}

}  // namespace GameLogic::expedition
