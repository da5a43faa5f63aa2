/*
 * Writes the arena requests that carry fields and parses the ladder's replies. A request's setData
 * unpacks the std::any it gets and writes the fields in wire order into a fresh clientData. A
 * reply's getData does nothing without a body; otherwise it reads the whole body into locals and
 * assigns its members after the last read, so a throw half way changes nothing. List counts are
 * checked against the remaining bytes before memory is allocated for the entries.
 */
#include "client/GameLogic/protocols/arena/ArenaProtocols.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "client/NetManager/ProtocolInspector.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace arena {

namespace {

// The least bytes of a record on the wire.
constexpr std::size_t kReportBytes = 41;  // 8 int32, 2 empty strings, 1 bool
constexpr std::size_t kPrizeBytes = 12;   // int32 value, an empty reward list, int32 state
// A whole ladder entry: 2 empty strings and 10 int32.
constexpr std::size_t kFighterBytes = 48;

// `least` must not exceed the true minimum size of a T, or valid lists are refused. With least 12
// and 30 bytes left, a count of 3 would need 36 bytes and throws before the vector is built.
template <class T>
std::vector<T> readList(platform::ByteArray& b, std::size_t least) {
    const std::size_t n = GameLogic::readCount(b, least, GameLogic::heldBytes<T>());
    std::vector<T> out(n);
    for (auto& e : out) e.paresBinary(b);
    return out;
}

}  // namespace

void FightReportInfo::paresBinary(platform::ByteArray& b) {
    activeTime = b.readInt();
    enemyName = b.readString();
    // The order of this pointer list is the wire order, so it must not be rearranged.
    for (std::int32_t* f : {&type, &reportType, &isWin, &place, &sequenceNum, &trend, &areanPoint}) *f = b.readInt();
    fightID = b.readString();
    revengemoney = b.readInt();
    canrevenge = b.readBoolean();
}

void BillboardPrize::paresBinary(platform::ByteArray& b) {
    value = b.readInt();
    // Copies of a prize share the award pointer. A new object keeps a second parse from changing
    // the rewards under such a copy.
    award = std::make_shared<utils::CommonAward>();
    award->parserBinary(b);
    state = b.readInt();
}

void GetBillboardTop::setData(std::any value) {
    clientData = getEmpty();
    // The pointer form of any_cast yields null for an empty or differently typed value instead of
    // throwing; type 0 is then written.
    const auto* q = std::any_cast<TopQuery>(&value);
    clientData->writeInt(q ? q->type : 0);
}

void ArenaRevengeBillboardReq::setData(std::any value) {
    clientData = getEmpty();
    const auto* r = std::any_cast<RevengeOrReplay>(&value);
    // A wrong payload still gives a well-formed body of 8 bytes: the zero length of an empty guid,
    // then seq 0.
    clientData->writeString(r ? r->guid : std::string());
    clientData->writeInt(r ? r->seq : 0);
}

void ArenaGetBillboardThreeDayPrize::setData(std::any value) {
    clientData = getEmpty();
    const auto* c = std::any_cast<PrizeClaim>(&value);
    const PrizeClaim claim = c ? *c : PrizeClaim{};
    // A claim of {2, 7} goes out as 3, 7; the types 0, 1 and 3 pass unchanged.
    clientData->writeInt(claim.type == 2 ? 3 : claim.type);
    clientData->writeInt(claim.id);
}

void ArenaGetAllFightReprotResp::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    reports = readList<FightReportInfo>(*b, kReportBytes);
}

void BillboardTopResposeProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    const std::int32_t t = b->readInt();
    // An entry at the very end of the body reads nothing (star 0, place 0), so
    // one entry more than the bytes hold is taken; a count beyond is refused.
    const std::int32_t n = b->readInt();
    // With 96 bytes left, 96 / 48 + 1 admits 3 entries and refuses 4.
    if (n < 0 || static_cast<std::size_t>(n) > b->bytesAvailable() / kFighterBytes + 1)
        throw platform::RangeError("4578: " + std::to_string(n) + " ladder entries do not fit the body");
    // This list does not go through readCount, so its memory is charged here, before the vector is
    // allocated.
    platform::DecodeBudget::chargeCurrent(static_cast<std::size_t>(n), GameLogic::heldBytes<BillboardFighter>(),
                                          "BillboardTopResposeProtocol");
    std::vector<BillboardFighter> read(static_cast<std::size_t>(n));
    for (auto& f : read) f.paresBinary(*b);
    type = t;
    fighters = std::move(read);
}

void BillboardDayPrizeResp::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    // A scratch reply takes the reads. Its fields are moved over one by one below, not by
    // assigning the whole object, so the state held by the base class stays as it is.
    BillboardDayPrizeResp next(id);
    for (std::int32_t* f : {&next.maxRank, &next.lastPrizeId, &next.nowPrizeId, &next.nextprizeidmax, &next.prizeCD})
        *f = b->readInt();
    next.item1.paresBinary(*b);
    // With nowPrizeId 0 the second prize takes no bytes at all; reading it anyway would shift both
    // lists that follow.
    if (next.nowPrizeId != 0) {
        next.item2 = std::make_shared<BillboardPrize>();
        next.item2->paresBinary(*b);
    }
    next.prize = readList<BillboardPrize>(*b, kPrizeBytes);
    next.paimingPrize = readList<BillboardPrize>(*b, kPrizeBytes);
    maxRank = next.maxRank;
    lastPrizeId = next.lastPrizeId;
    nowPrizeId = next.nowPrizeId;
    nextprizeidmax = next.nextprizeidmax;
    prizeCD = next.prizeCD;
    item1 = std::move(next.item1);
    // Also clears an item2 left from an earlier parse when this body has none.
    item2 = std::move(next.item2);
    prize = std::move(next.prize);
    paimingPrize = std::move(next.paimingPrize);
}

void BillboardRPPrizeResponseProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    const std::int32_t r = b->readInt();
    auto read = readList<BillboardPrize>(*b, kPrizeBytes);
    reputation = r;
    prize = std::move(read);
}

void BillboardRankPrizeResponseProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    prize = readList<BillboardPrize>(*b, kPrizeBytes);
}

void BillboardTitleInfoResponseProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    // Staged because each read can throw: a body of 12 bytes fails at the fourth, with no member
    // changed yet.
    std::int32_t v[5];
    for (auto& f : v) f = b->readInt();
    title = v[0];
    reputation = v[1];
    maxReputation = v[2];
    wincnt = v[3];
    failcnt = v[4];
}

// Only replies are registered, each under the same name its className() returns.
void registerArenaProtocols() {
    using NetManager::ProtocolInspector;
    ProtocolInspector::registerClass<RefreshBillboardRst>("RefreshBillboardRst");
    ProtocolInspector::registerClass<ArenaGetAllFightReprotResp>("ArenaGetAllFightReprotResp");
    ProtocolInspector::registerClass<BillboardTopResposeProtocol>("BillboardTopResposeProtocol");
    ProtocolInspector::registerClass<BillboardDayPrizeResp>("BillboardDayPrizeResp");
    ProtocolInspector::registerClass<BillboardRPPrizeResponseProtocol>("BillboardRPPrizeResponseProtocol");
    ProtocolInspector::registerClass<BillboardRankPrizeResponseProtocol>("BillboardRankPrizeResponseProtocol");
    ProtocolInspector::registerClass<BillboardTitleInfoResponseProtocol>("BillboardTitleInfoResponseProtocol");
}

}  // namespace arena
