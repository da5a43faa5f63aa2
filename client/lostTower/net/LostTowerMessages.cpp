/*
 * Fills the tower's reply records by reading a ByteArray from front to back, so the order of the
 * reads is the wire layout and swapping two of them shifts the fields after them. The reply
 * constructors pass nested records to paresBinary, which goes on from the same read position. The
 * two list replies read a count first, then that many records, each held by a shared_ptr.
 */
#include "client/lostTower/net/LostTowerMessages.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace lostTower {

namespace {
// The fewest bytes one entry can take, 4 + 4 + 4 here. readCount measures the count against it: 24
// bytes left can hold at most two awards.
constexpr std::size_t kClimbAwardBytes = 12;  // state, level, an empty reward list
constexpr std::size_t kClimbRecordBytes = 8;  // an empty name, level
}  // namespace

void ClimbLevelInfo::paresBinary(platform::ByteArray& b) {
    level = b.readInt();
    award.parserBinary(b);
    randawrd.parserBinary(b);
}

void ClimbAward::paresBinary(platform::ByteArray& b) {
    state = b.readInt();
    level = b.readInt();
    award.parserBinary(b);
}

void ClimbRecord::paresBinary(platform::ByteArray& b) {
    playername = b.readString();
    level = b.readInt();
}

ReturnCurClimbLevelStateSrvPtl::ReturnCurClimbLevelStateSrvPtl(platform::ByteArray& b) {
    curlevel = b.readInt();
    maxlevel = b.readInt();
    levelInfo.paresBinary(b);
    toplevel = b.readInt();
    resetnum = b.readInt();
    resetyb = b.readInt();
    isHavePrize = b.readBoolean();
    quickyb = b.readInt();
    autoyb = b.readInt();
}

ReturnClimbNextTowerResultSrvPtl::ReturnClimbNextTowerResultSrvPtl(platform::ByteArray& b) {
    wintype = b.readInt();
    nowlevel = b.readInt();
    prelevel = b.readInt();
    prize.parserBinary(b);
    fightseqid = b.readString();
}

ReturnClimbTowerAwardInfoSrvPtl::ReturnClimbTowerAwardInfoSrvPtl(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, kClimbAwardBytes, GameLogic::sharedBytes<ClimbAward>());
    // A count too large for the body has thrown by now, so reserve is never asked for more than
    // the message could carry.
    climbAwards.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto a = std::make_shared<ClimbAward>();
        a->paresBinary(b);
        climbAwards.push_back(std::move(a));
    }
}

ReturnClimbTowerRankSrvPtl::ReturnClimbTowerRankSrvPtl(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, kClimbRecordBytes, GameLogic::sharedBytes<ClimbRecord>());
    climbAwards.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto r = std::make_shared<ClimbRecord>();
        r->paresBinary(b);
        climbAwards.push_back(std::move(r));
    }
}

}  // namespace lostTower
