/*
 * Reads the road's replies field by field in wire order, with nested records parsing themselves
 * from the same buffer. Some parts are present only for certain states, so each state is read
 * before what depends on it.
 */
#include "client/sarvekRoad/net/SarvekRoadMessages.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace sarvekRoad {

namespace {
// The smallest encodings, by which a count is checked against the bytes left.
constexpr std::size_t kAwardBytes = 8;     // item id, count
// Three int32 values: 4 + 4 + 4. A larger figure would reject valid lists of locked stations.
constexpr std::size_t kGuarderBytes = 12;  // id, a locked state, no rewards

}  // namespace

void ExpeditionPlayerInfo::parserBinary(platform::ByteArray& b) {
    name = b.readString();
    appr = b.readInt();
    level = b.readInt();
    fightScore = b.readInt();
    cards.parserBinary(b);
}

void ExpeditionGuarder::parserBinary(platform::ByteArray& b) {
    id = b.readInt();
    state = b.readInt();
    // Clears an opponent left from an earlier parse, since a locked station carries none. With
    // state 2, the next int32 is already the reward count.
    oppent.reset();
    if (state == 0 || state == 1) {
        ExpeditionPlayerInfo who;
        who.parserBinary(b);
        oppent = std::move(who);
    }
    // Checked before the allocation: with 20 bytes left, a count of 3 needs 24 and is rejected.
    const std::size_t n = GameLogic::readCount(b, kAwardBytes, GameLogic::heldBytes<ExpeditionAward>());
    std::vector<ExpeditionAward> awards(n);
    for (auto& a : awards) {
        a.itemId = b.readInt();
        a.count = b.readInt();
    }
    randomAwards = std::move(awards);
}

ReturnExpeditionInfoSrvPtl::ReturnExpeditionInfoSrvPtl(platform::ByteArray& b) {
    current = b.readInt();
    myInfo.parserBinary(b);
    const std::size_t n = GameLogic::readCount(b, kGuarderBytes, GameLogic::heldBytes<ExpeditionGuarder>());
    guarders.resize(n);
    for (auto& g : guarders) g.parserBinary(b);
    rebornTime = b.readInt();
    resetTime = b.readInt();
    canReceive = b.readInt();
}

ReturnNextGuarderInfoSrvPtl::ReturnNextGuarderInfoSrvPtl(platform::ByteArray& b) {
    current = b.readInt();
    oppent.parserBinary(b);
}

ReturnGetExpeditionAwardSrvPtl::ReturnGetExpeditionAwardSrvPtl(platform::ByteArray& b) {
    id = b.readInt();
    state = b.readInt();
    // Any other state ends the body after 8 bytes, and award stays empty.
    if (state == CLAIMED) award.parserBinary(b);
}

ReturnUpdateExpeditionHpInfoSrvPtl::ReturnUpdateExpeditionHpInfoSrvPtl(platform::ByteArray& b) {
    current = b.readInt();
    redHps = GameLogic::readIntList(b);
    blueHps = GameLogic::readIntList(b);
}

}  // namespace sarvekRoad
