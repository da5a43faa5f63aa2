/*
 * Turns activity messages into nested records. A static parse reads the leading fields and hands
 * the same buffer down to the records' read methods, each leaving the position at the next field.
 * Nothing on the wire names a field, so the order of the reads is the format. Lists go through
 * readList, which checks the count against the least size of one entry before making room. In the
 * general activity message the id chooses which payload follows.
 */
#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/RecordCount.h"

namespace opActivity {

namespace {

// The least bytes of each record on the wire (empty strings and lists).
constexpr std::size_t kAwardStateBytes = 12;
// Two int32 fields, an empty string (its 4-byte length) and an empty list (its 4-byte count) make
// 16. A new field in a record must be added to its constant too; a constant above the true least
// size would refuse valid lists.
constexpr std::size_t kIdAwardBytes = 16;
constexpr std::size_t kContinueBytes = 8 + kAwardStateBytes;
constexpr std::size_t kUnitBytes = 12 + kAwardStateBytes;
constexpr std::size_t kTotalBytes = 4 + kAwardStateBytes;
// Two empty strings and three int32 fields: 2 x 4 + 3 x 4 = 20.
constexpr std::size_t kRankBytes = 20;
// Six int32 fields, an empty string and an empty reward list: 24 + 4 + 4 = 32.
constexpr std::size_t kGiftBytes = 32;
constexpr std::size_t kExchangeBytes = 16;
constexpr std::size_t kDiamondBytes = 8;
constexpr std::size_t kDescAwardBytes = 4 + kAwardStateBytes;
constexpr int kGoldId = -3;

// Makes n default entries and fills them in place, so T needs a default constructor. The list is
// returned only when complete: if an entry throws, the member being assigned keeps its former
// value.
template <class T, class Read>
std::vector<T> readList(platform::ByteArray& b, std::size_t least, Read read) {
    const std::size_t n = GameLogic::readCount(b, least, GameLogic::heldBytes<T>());
    std::vector<T> out(n);
    for (auto& e : out) read(e, b);
    return out;
}
// For entries with a read method of their own; entries that parse under another name, or plain
// int32 values, pass a function to the overload above.
template <class T>
std::vector<T> readList(platform::ByteArray& b, std::size_t least) {
    return readList<T>(b, least, [](T& e, platform::ByteArray& in) { e.read(in); });
}

std::shared_ptr<utils::CommonAward> readAward(platform::ByteArray& b) {
    auto award = std::make_shared<utils::CommonAward>();
    award->parserBinary(b);
    return award;
}

}  // namespace

void AwardState::read(platform::ByteArray& b) {
    param = b.readInt();
    awards = readAward(b);
    state = b.readInt();
}

void IdAwardStateVec::read(platform::ByteArray& b) {
    id = b.readInt();
    total = b.readInt();
    desc = b.readString();
    // Each entry carries its own inner list, so the count is checked again at this level against
    // the bytes left by then.
    award = readList<AwardState>(b, kAwardStateBytes);
}

void RechargeIncome::read(platform::ByteArray& b) {
    param = b.readInt();
    infos = readList<IdAwardStateVec>(b, kIdAwardBytes);
}

void ContinueRecharge::read(platform::ByteArray& b) {
    id = b.readInt();
    day = b.readInt();
    award.read(b);
}

void ContinueRechargeInfo::read(platform::ByteArray& b) {
    max = b.readInt();
    continueVec = readList<ContinueRecharge>(b, kContinueBytes);
}

void UpgradeCardUnit::read(platform::ByteArray& b) {
    id = b.readInt();
    need = b.readInt();
    flag = b.readInt();
    award.read(b);
}

void TotalRecharge::read(platform::ByteArray& b) {
    id = b.readInt();
    award.read(b);
}

void LoginPackageInfo::read(platform::ByteArray& b) {
    maxDay = b.readInt();
    packages = readList<TotalRecharge>(b, kTotalBytes);
}

void DropItem::read(platform::ByteArray& b) {
    exp = b.readInt();
    trial = b.readInt();
    fragment = b.readInt();
}

void QingbackInfo::read(platform::ByteArray& b) {
    total = b.readInt();
    maxnum = b.readInt();
    desc = b.readString();
    awardnum = b.readInt();
    takednum = b.readInt();
    awards = readList<AwardState>(b, kAwardStateBytes);
}

void IncomeRank::read(platform::ByteArray& b) {
    guid = b.readString();
    name = b.readString();
    level = b.readInt();
    appr = b.readInt();
    score = b.readInt();
}

void DrawCardInfo::read(platform::ByteArray& b) {
    // The order inside the braces is the wire order of these eight int32 fields, whatever order
    // the members are declared in. A new field must go in at its wire place.
    for (std::int32_t* f : {&freeScore, &goldScore, &oneTake, &tenTake, &cd, &leftTime, &score, &myrank})
        *f = b.readInt();
    ranks = readList<IncomeRank>(b, kRankBytes);
    desc = b.readString();
    itemId = b.readInt();
}

void VipGiftUnit::read(platform::ByteArray& b) {
    for (std::int32_t* f : {&id, &vip, &original, &present, &limit, &times}) *f = b.readInt();
    desc = b.readString();
    awards = readAward(b);
}

void VipGiftInfo::read(platform::ByteArray& b) { units = readList<VipGiftUnit>(b, kGiftBytes); }

void RechargeRank::read(platform::ByteArray& b) {
    desc = b.readString();
    myrank = b.readInt();
    mygold = b.readInt();
    ranks = readList<IncomeRank>(b, kRankBytes);
}

void Exchange::analysis(platform::ByteArray& b) {
    id = b.readInt();
    limit = b.readInt();
    take = readAward(b);
    award = readAward(b);
}

void TimeLimitExchange::read(platform::ByteArray& b) {
    desc = b.readString();
    exchange = readList<Exchange>(b, kExchangeBytes, [](Exchange& e, platform::ByteArray& in) { e.analysis(in); });
    exchangeTime = b.readInt();
    freshGold = b.readInt();
    cards = readList<std::int32_t>(b, 4, [](std::int32_t& c, platform::ByteArray& in) { c = in.readInt(); });
    limitTimes = b.readInt();
}

void BigTurnTable::read(platform::ByteArray& b) {
    desc = b.readString();
    // Nine int32 fields are read in brace order, and the three lists after them each bring their
    // own count.
    for (std::int32_t* f : {&state, &recharge, &cost, &score, &myscore, &myrank, &mycost, &myrecharge, &times})
        *f = b.readInt();
    incomeRkVec = readList<IncomeRank>(b, kRankBytes);
    tableAdVec = readList<AwardState>(b, kAwardStateBytes);
    rankAdVec = readList<AwardState>(b, kAwardStateBytes);
}

void DiamondDraw::parserBinary(platform::ByteArray& b) {
    num = b.readInt();
    count = b.readInt();
    // The item is not on the wire: it is made here from the count just read, which is why an entry
    // takes only 8 bytes.
    item = GameLogic::ItemFactory::CreateItemById(kGoldId, count);
}

void LuckyTurnTable::destroy() {
    // Lets go of the items and empties the list; id, cost and vip keep their values.
    for (auto& d : diamondVec) d.item.reset();
    diamondVec.clear();
}

void LuckyTurnTable::read(platform::ByteArray& b) {
    id = b.readInt();
    cost = b.readInt();
    vip = b.readInt();
    diamondVec =
        readList<DiamondDraw>(b, kDiamondBytes, [](DiamondDraw& d, platform::ByteArray& in) { d.parserBinary(in); });
}

void AwardStateDesc::read(platform::ByteArray& b) {
    desc = b.readString();
    award.read(b);
}

void TimerIncome::read(platform::ByteArray& b) {
    incomeId = b.readInt();
    startTime = b.readInt();
    endTime = b.readInt();
    infos = readList<AwardStateDesc>(b, kDescAwardBytes);
    content = b.readString();
    name = b.readString();
}

void LevelGrowthPlanInfo::read(platform::ByteArray& b) {
    incomeId = b.readInt();
    buymoney = b.readInt();
    content = b.readString();
    planVec = readList<AwardState>(b, kAwardStateBytes);
    // The flag comes after the plan list, so it can be reached only once every plan entry has been
    // read.
    hasbuy = b.readBoolean();
}

ReturnOpActivityInfoSrvPtl ReturnOpActivityInfoSrvPtl::parse(platform::ByteArray& b) {
    // The message is built in a local, so a throw in any nested record leaves the caller without a
    // half-read message.
    ReturnOpActivityInfoSrvPtl m;
    m.incomeId = b.readInt();
    // A double holds every unsigned 32-bit value exactly, so 3000000000 stays positive, where a
    // signed int32 would turn negative.
    m.startTime = static_cast<double>(b.readUnsignedInt());
    m.endTime = static_cast<double>(b.readUnsignedInt());
    m.content = b.readString();
    m.name = b.readString();
    // One payload at most is read, and the other members keep their defaults, so readers must look
    // at incomeId before using one. A new activity needs its own case here.
    switch (m.incomeId) {
    case IncomeId::RECHARGE: m.recharge.read(b); break;
    case IncomeId::COST: m.cost.read(b); break;
    case IncomeId::DAILY: m.daily.read(b); break;
    case IncomeId::REBATE: m.rebate.read(b); break;
    case IncomeId::CONTINUE_RECHARGE: m.continueInfo.read(b); break;
    // This list and the one for UPGRADE follow the name directly, with no record around them,
    // while LOGIN has maxDay in front of its list.
    case IncomeId::UPGRADE_CARD: m.units = readList<UpgradeCardUnit>(b, kUnitBytes); break;
    case IncomeId::LOGIN: m.login.read(b); break;
    case IncomeId::UPGRADE: m.upgrade = readList<TotalRecharge>(b, kTotalBytes); break;
    case IncomeId::VIP_BENEFIT: m.vipBenefit.read(b); break;
    case IncomeId::DROP: m.dropItem.read(b); break;
    case IncomeId::FEEDBACK: m.feedback.read(b); break;
    case IncomeId::DRAW: m.draw.read(b); break;
    case IncomeId::VIP_GIFT: m.vipgift.read(b); break;
    case IncomeId::RECHARGE_RANK: m.rechargeRank.read(b); break;
    case IncomeId::EXCHANGE: m.exchange.read(b); break;
    case IncomeId::BIG_TURNTABLE: m.bigTurnTable.read(b); break;
    case IncomeId::LUCKY_TURNTABLE: m.luckyTurnTable.read(b); break;
    // An unknown id is not an error: the leading fields are kept and the rest of the body stays
    // unread.
    default: break;
    }
    return m;
}

ReturnIncomeSrvPtl ReturnIncomeSrvPtl::parse(platform::ByteArray& b) {
    ReturnIncomeSrvPtl m;
    // Both records lie back to back, so the second starts wherever the first one's reads end.
    m.arenaMaster.read(b);
    m.towerking.read(b);
    return m;
}

ReturnLevelGrowthPlan ReturnLevelGrowthPlan::parse(platform::ByteArray& b) {
    ReturnLevelGrowthPlan m;
    m.growPlan.read(b);
    return m;
}

}  // namespace opActivity
