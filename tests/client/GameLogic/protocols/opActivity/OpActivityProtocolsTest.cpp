// The operations events' records as the server writes them: each event's
// body after the 5203 header, an id without a body, unsigned window ends, the
// arena master's and tower king's texts after their lists, the growth plan,
// and bodies that end early or announce more than they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "platform/core/Error.h"

namespace {

using namespace opActivity;
using Bytes = std::vector<std::uint8_t>;

// A body as the server writes it.
struct Body {
    // Set before the first write, so that ints are laid down low byte first, in the order
    // bytesOf() selects for reading.
    Body() { b.setEndian(platform::Endian::Little); }
    platform::ByteArray b;
    // Each writer returns the body itself, so a record can be written as one chain in the order of
    // its fields.
    Body& i32(int v) {
        b.writeInt(v);
        return *this;
    }
    Body& flag(bool v) {
        b.writeBoolean(v);
        return *this;
    }
    Body& str(std::string_view s) {
        b.writeString(s);
        return *this;
    }
    // Hands out a copy, which lets a chain on a temporary Body end in a value that outlives it.
    Bytes bytes() const { return b.bytes(); }
};

// parse() moves through the array it is given, so each read gets a fresh one that starts at the
// first byte and uses the writer's byte order.
platform::ByteArray bytesOf(const Bytes& raw) {
    platform::ByteArray b{std::vector<std::uint8_t>(raw)};
    b.setEndian(platform::Endian::Little);
    return b;
}

// One award step: its param, a list of one award as a count of 1 with currency and amount, and the
// state last. Currency -3 is read back as gold and -2 as silver.
Body& state(Body& b, int param, int st, int currency = -3, int amount = 50) {
    return b.i32(param).i32(1).i32(currency).i32(amount).i32(st);
}

Body header(int id, std::uint32_t start = 1798400000u, std::uint32_t end = 4294967295u) {
    Body b;
    // The times are unsigned but travel through a signed writer, and the cast keeps their 32 bits:
    // 4294967295 becomes -1 and is written as four FF bytes. The content text comes before the
    // name.
    b.i32(id).i32(static_cast<int>(start)).i32(static_cast<int>(end)).str("说明").str("名字");
    return b;
}

TEST(OpActivityProtocols, The5203HeaderAndTheBodyOfItsId) {
    {
        Body b = header(IncomeId::RECHARGE);
        // 300 is the param and the first 1 the count of infos. 500 is the total of that info, and
        // the closing 2 announces the two award steps written next.
        b.i32(300).i32(1).i32(1).i32(500).str("|param1|月|param2|日").i32(2);
        state(b, 500, AwardState::CLAIMABLE);
        state(b, 1000, AwardState::NOT_REACHED, -2, 8000);
        auto in = bytesOf(b.bytes());
        auto m = ReturnOpActivityInfoSrvPtl::parse(in);
        EXPECT_EQ(m.incomeId, 6009);
        EXPECT_EQ(m.startTime, 1798400000.0);
        EXPECT_EQ(m.endTime, 4294967295.0) << "an unsigned end above 2^31 - 1 keeps its value";
        EXPECT_EQ(m.name, "名字");
        EXPECT_EQ(m.recharge.param, 300);
        ASSERT_EQ(m.recharge.infos.size(), 1u);
        EXPECT_EQ(m.recharge.infos[0].total, 500);
        ASSERT_EQ(m.recharge.infos[0].award.size(), 2u);
        EXPECT_EQ(m.recharge.infos[0].award[0].state, 1);
        // The second step was written with currency -2 and amount 8000, so the value must appear
        // under silver.
        EXPECT_EQ(m.recharge.infos[0].award[1].awards->silver, 8000);
        // Nothing may remain: a body read too short would otherwise go unnoticed, since the fields
        // before the gap still match.
        EXPECT_EQ(in.bytesAvailable(), 0u);
    }
    {
        // A count of 0 and the record after it at once.
        Body b = header(IncomeId::RECHARGE_RANK);
        b.str("奖励").i32(2).i32(680).i32(0);
        auto in = bytesOf(b.bytes());
        auto m = ReturnOpActivityInfoSrvPtl::parse(in);
        EXPECT_TRUE(m.rechargeRank.ranks.empty());
        EXPECT_EQ(m.rechargeRank.mygold, 680);
    }
    {
        Body b = header(IncomeId::BIG_TURNTABLE);
        b.str("转盘");
        for (int v : {1, 0, 20, 0, 30, 2, 0, 0, 3}) b.i32(v);
        b.i32(1).str("g-1").str("青岚").i32(40).i32(3).i32(900);
        // A count of 12 and that many award steps, then a count of 0 for the second list, which
        // has to come back empty without disturbing the first.
        b.i32(12);
        for (int r = 1; r <= 12; ++r) state(b, r, 0);
        b.i32(0);
        auto in = bytesOf(b.bytes());
        auto m = ReturnOpActivityInfoSrvPtl::parse(in);
        EXPECT_EQ(m.bigTurnTable.times, 3);
        EXPECT_EQ(m.bigTurnTable.incomeRkVec.at(0).name, "青岚");
        EXPECT_EQ(m.bigTurnTable.tableAdVec.size(), 12u);
        EXPECT_TRUE(m.bigTurnTable.rankAdVec.empty());
    }
    {
        Body b = header(IncomeId::EXCHANGE);
        // One exchange with id 7. Its two sides are award lists of one item each: it takes 100
        // silver (-2) and gives 5 gold (-3).
        b.str("规则").i32(1).i32(7).i32(2).i32(1).i32(-2).i32(100).i32(1).i32(-3).i32(5);
        // The 2 counts the cards, 1001 and 1002, and the 4 behind them is the limit. A card list
        // read one item too long would swallow that limit.
        b.i32(3).i32(0).i32(2).i32(1001).i32(1002).i32(4);
        auto in = bytesOf(b.bytes());
        auto m = ReturnOpActivityInfoSrvPtl::parse(in);
        ASSERT_EQ(m.exchange.exchange.size(), 1u);
        EXPECT_EQ(m.exchange.exchange[0].id, 7);
        EXPECT_EQ(m.exchange.exchange[0].take->silver, 100);
        EXPECT_EQ(m.exchange.exchange[0].award->gold, 5);
        EXPECT_EQ(m.exchange.cards, (std::vector<std::int32_t>{1001, 1002}));
        EXPECT_EQ(m.exchange.limitTimes, 4);
    }
    {
        Body b = header(IncomeId::LUCKY_TURNTABLE);
        // The fourth int counts the pairs that follow, (1, 100) and (2, 500), so the second pair
        // gives the count 500.
        b.i32(4).i32(50).i32(2).i32(2).i32(1).i32(100).i32(2).i32(500);
        auto in = bytesOf(b.bytes());
        auto m = ReturnOpActivityInfoSrvPtl::parse(in);
        ASSERT_EQ(m.luckyTurnTable.diamondVec.size(), 2u);
        EXPECT_EQ(m.luckyTurnTable.diamondVec[1].count, 500);
    }
}

TEST(OpActivityProtocols, AnIdWithoutABodyHasTheHeaderAlone) {
    auto in = bytesOf(header(7001).bytes());
    auto m = ReturnOpActivityInfoSrvPtl::parse(in);
    EXPECT_EQ(m.incomeId, 7001);
    EXPECT_EQ(m.content, "说明");
    // The members for other events stay at their empty defaults, so the id has to be looked at to
    // know which of them carries data.
    EXPECT_TRUE(m.recharge.infos.empty());
    EXPECT_EQ(in.bytesAvailable(), 0u);
}

TEST(OpActivityProtocols, TheKingsTextsFollowTheirListsAndTheGrowthPlanEndsWithItsFlag) {
    Body b;
    // Two records lie back to back in one reply. The second can only be read if the first used
    // exactly its own bytes, including the content and the name behind its list.
    for (int id : {6003, 6002}) {
        b.i32(id).i32(100).i32(200).i32(1).str("第1名");
        state(b, 1, 1);
        b.str("|param1|").str(id == 6003 ? "竞技之王" : "塔王");
    }
    auto in = bytesOf(b.bytes());
    auto kings = ReturnIncomeSrvPtl::parse(in);
    EXPECT_EQ(kings.arenaMaster.name, "竞技之王");
    EXPECT_EQ(kings.towerking.infos.at(0).desc, "第1名");
    EXPECT_EQ(kings.towerking.content, "|param1|");

    Body p;
    p.i32(6004).i32(1000).str("成长计划").i32(2);
    state(p, 10, 1);
    state(p, 20, 0);
    // The flag stands behind the counted steps, so it is right only if both were read in full.
    p.flag(true);
    auto pin = bytesOf(p.bytes());
    auto plan = ReturnLevelGrowthPlan::parse(pin);
    EXPECT_EQ(plan.growPlan.incomeId, 6004);
    EXPECT_EQ(plan.growPlan.planVec.at(1).param, 20);
    EXPECT_TRUE(plan.growPlan.hasbuy);
}

TEST(OpActivityProtocols, BodiesThatEndEarlyOrAnnounceMoreThanTheyHoldAreRefused) {
    // Each body must be refused with a RangeError instead of giving a half-filled record. The
    // count 0x40000000 also tests the arithmetic of a size check: times four bytes it is 2^32,
    // which wraps to 0 in 32 bits.
    const std::vector<Bytes> bad = {
        header(IncomeId::UPGRADE).i32(3).i32(1).bytes(),                           // three packages, one int
        header(IncomeId::VIP_GIFT).i32(0x40000000).bytes(),                        // a count beyond any body
        header(IncomeId::FEEDBACK).i32(1).i32(2).bytes(),                          // ends in the record
        Body().i32(6009).i32(0).bytes(),                                           // ends in the header
        header(IncomeId::EXCHANGE).str("x").i32(0).i32(0).i32(0).i32(-1).bytes(),  // a negative count
    };
    for (const auto& raw : bad) {
        auto in = bytesOf(raw);
        EXPECT_THROW(ReturnOpActivityInfoSrvPtl::parse(in), platform::RangeError);
    }
    // The reply with several records needs the same check: the header is complete, then five infos
    // are announced and none follows.
    auto kings = bytesOf(Body().i32(6003).i32(0).i32(0).i32(5).bytes());
    EXPECT_THROW(ReturnIncomeSrvPtl::parse(kings), platform::RangeError);
}

TEST(OpActivityProtocols, RequestsCarryTheirFields) {
    RequestGetRechageAward claim(6009, 2, 500);
    EXPECT_EQ(claim.cmdID(), 5152);
    EXPECT_EQ(claim.data()->bytes(), Body().i32(6009).i32(2).i32(500).bytes());
    // Without a third argument the request still writes that field, as 0, so its body is twelve
    // bytes long either way.
    EXPECT_EQ(RequestGetRechageAward(6021, 4).data()->bytes(), Body().i32(6021).i32(4).i32(0).bytes());
    EXPECT_EQ(ReqOpActivityCntPtl(6022).data()->bytes(), Body().i32(6022).bytes());
    EXPECT_EQ(ReqLimitExchangeCntPtl(7).data()->bytes(), Body().i32(7).bytes());
    // A request without fields has no body at all, a null pointer and not an array of length 0, so
    // callers must test for it.
    EXPECT_EQ(RequestOpenIncome().data(), nullptr);
    EXPECT_EQ(RequestBuyPlan().cmdID(), 5140);
}

}  // namespace
