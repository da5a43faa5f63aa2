// The arena's, the leaderboards' and the slavery block's messages: request
// bodies, replies read again from their first byte, the optional fields and
// the counts that the remaining bytes cannot hold.
#include <gtest/gtest.h>

#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/protocols/arena/RankProtocols.h"
#include "client/slavery/net/SlaveryProtocols.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds message bodies field by field. The setters append in call order, so a chain has to follow
// the layout its reader expects; little-endian matches the request bytes checked below.
class Body {
public:
    Body() { b_.setEndian(platform::Endian::Little); }
    Body& i32(std::int32_t v) {
        b_.writeInt(v);
        return *this;
    }
    Body& flag(bool v) {
        b_.writeBoolean(v);
        return *this;
    }
    Body& str(std::string_view s) {
        b_.writeString(s);
        return *this;
    }
    // seq is the seventh value and name the second. The closing flag is what the reader stores as
    // canrevenge.
    Body& report(std::int32_t seq, std::string_view name) {
        return i32(1772400000)
            .str(name)
            .i32(1)
            .i32(0)
            .i32(1)
            .i32(15)
            .i32(seq)
            .i32(0)
            .i32(3)
            .str("f-1")
            .i32(0)
            .flag(true);
    }
    // place comes sixth; after it stand five filler ints and the 2 that is read back as star.
    Body& fighter(std::string_view guid, std::int32_t place) {
        str(guid).str("秋原").i32(7).i32(30).i32(5000).i32(place);
        for (int i = 0; i < 5; ++i) i32(i);
        return i32(2);
    }
    // coins is the fourth value and arrives as award->silver.
    Body& prize(std::int32_t value, std::int32_t coins) { return i32(value).i32(1).i32(-2).i32(coins).i32(0); }
    std::shared_ptr<platform::ByteArray> done() const { return std::make_shared<platform::ByteArray>(b_); }
    // Unlike done(), this rewinds the copy: the board reply reads in its constructor from the
    // array it is given, whereas getData goes back to the first byte itself.
    platform::ByteArray bytes() const {
        platform::ByteArray copy = b_;
        copy.setPosition(0);
        return copy;
    }

private:
    platform::ByteArray b_;
};

// Runs setData and then getData, and returns the message with its buffer so that a test can call
// getData a second time.
template <class Msg>
Msg reply(const Body& b) {
    Msg m(0);
    m.setData(std::any(b.done()));
    m.getData();
    return m;
}

Bytes bodyOf(GameLogic::ClientProtocol& m) {
    const auto span = m.clientData->bytes();
    return Bytes(span.begin(), span.end());
}

class ArenaProtocolsTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
};

TEST_F(ArenaProtocolsTest, RevengeAndReplayBodiesAndTextsCountTheirBytes) {
    arena::FightReportInfo report;
    report.sequenceNum = 1234;
    report.fightID = "abc";
    arena::ArenaRevengeBillboardReq replay(arena::ArenaProtocolIds::AreanBattleReport_REQ);
    replay.setData(arena::ArenaRevengeBillboardReq::replayOf(report));
    // A replay sends the sequence number as text, "1234" with its byte count 4, and then a zero
    // int. A revenge sends the fight id as text and the sequence number as the int.
    EXPECT_EQ(bodyOf(replay), (Bytes{4, 0, 0, 0, '1', '2', '3', '4', 0, 0, 0, 0}));
    report.sequenceNum = 7;
    arena::ArenaRevengeBillboardReq revenge(arena::ArenaProtocolIds::ArenaRevengeBillboard);
    revenge.setData(arena::ArenaRevengeBillboardReq::revengeOf(report));
    EXPECT_EQ(bodyOf(revenge), (Bytes{3, 0, 0, 0, 'a', 'b', 'c', 7, 0, 0, 0}));
    revenge.setData(arena::RevengeOrReplay{"秋原", 0});
    EXPECT_EQ(bodyOf(revenge).at(0), 6) << "two Chinese characters are six bytes";
    EXPECT_EQ(bodyOf(revenge).size(), 4u + 6u + 4u);

    arena::BuyAreanChallengeTimesReqProtocol buy;
    buy.setData({});
    EXPECT_TRUE(bodyOf(buy).empty());
    arena::GetBillboardTop top;
    top.setData(arena::TopQuery{3});
    EXPECT_EQ(bodyOf(top), (Bytes{3, 0, 0, 0}));
}

TEST_F(ArenaProtocolsTest, TheClaimRequestWritesTheTitlePrizeAsThree) {
    struct Case {
        int type, written;
    };
    // Types 0 and 1 are written as they are, 2 becomes 3, and 3 stays 3; the second int, 50, is
    // passed on unchanged.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 3}}) {
        arena::ArenaGetBillboardThreeDayPrize claim;
        claim.setData(arena::PrizeClaim{c.type, 50});
        EXPECT_EQ(bodyOf(claim), (Bytes{static_cast<std::uint8_t>(c.written), 0, 0, 0, 50, 0, 0, 0})) << c.type;
    }
}

TEST_F(ArenaProtocolsTest, ReportsAndTopListsReadTheSameTwiceInOrder) {
    EXPECT_TRUE(reply<arena::ArenaGetAllFightReprotResp>(Body().i32(0)).reports.empty());
    Body two;
    two.i32(2).report(11, "夜行客").report(12, "墨无痕");
    auto reports = reply<arena::ArenaGetAllFightReprotResp>(two);
    ASSERT_EQ(reports.reports.size(), 2u);
    EXPECT_EQ(reports.reports[0].enemyName, "夜行客");
    EXPECT_EQ(reports.reports[1].sequenceNum, 12);
    EXPECT_TRUE(reports.reports[1].canrevenge);
    const auto first = reports.reports;
    // The message still holds its buffer. The list has to be built anew, as appending would leave
    // four reports instead of two.
    reports.getData();
    EXPECT_EQ(reports.reports, first) << "a second reading gives the same list";

    Body top;
    top.i32(3).i32(2).fighter("g-1", 4).fighter("g-2", 5);
    auto list = reply<arena::BillboardTopResposeProtocol>(top);
    list.getData();
    ASSERT_EQ(list.fighters.size(), 2u);
    EXPECT_EQ(list.type, 3);
    EXPECT_EQ(list.fighters[1].place, 5);
    EXPECT_EQ(list.fighters[1].star, 2);

    // A ladder entry at the very end of the body reads nothing.
    auto tail = reply<arena::BillboardTopResposeProtocol>(Body().i32(3).i32(1));
    // The body says one entry and ends there. The entry is still made, with its defaults, and no
    // error is raised, unlike the huge count in the next test.
    ASSERT_EQ(tail.fighters.size(), 1u);
    EXPECT_EQ(tail.fighters[0].place, 0);
    EXPECT_EQ(tail.fighters[0].star, 0);
}

TEST_F(ArenaProtocolsTest, CountsTheBodyCannotHoldAndShortBodiesAreRefused) {
    Body report;
    report.i32(1).report(1, "x");
    auto kept = reply<arena::ArenaGetAllFightReprotResp>(report);
    // A count of 1000 with no bytes behind it must throw and leave the one report read before, so
    // the old list may not be lost before the new body has passed.
    kept.setData(std::any(Body().i32(1000).done()));
    EXPECT_THROW(kept.getData(), platform::RangeError);
    EXPECT_EQ(kept.reports.size(), 1u) << "a refused body leaves the last list";
    arena::BillboardTopResposeProtocol top(0);
    top.setData(std::any(Body().i32(3).i32(180000000).done()));
    EXPECT_THROW(top.getData(), platform::RangeError) << "far more ladder entries than the body holds";
    arena::BillboardRankPrizeResponseProtocol ranks(0);
    // A negative count is refused like one that is too large.
    ranks.setData(std::any(Body().i32(-1).done()));
    EXPECT_THROW(ranks.getData(), platform::RangeError);
    arena::BillboardTitleInfoResponseProtocol title(0);
    title.setData(std::any(Body().i32(1).i32(2).done()));
    EXPECT_THROW(title.getData(), platform::RangeError);
    auto b = Body().i32(50).bytes();
    // This type parses in its constructor, so making the object is what throws.
    EXPECT_THROW(arena::ReturnRankInfoSrvPtl{b}, platform::RangeError);
}

TEST_F(ArenaProtocolsTest, TheDayPrizeCarriesItsSecondPrizeOnlyWithAPrizeNumber) {
    // now is the third int. With 0 the second prize is missing from the body, and reading it
    // anyway would take the lists that follow for its fields.
    for (const int now : {0, 8}) {
        Body b;
        b.i32(9).i32(1).i32(now).i32(3).i32(60).prize(15, 500);
        if (now != 0) b.prize(10, 900);
        // Two counted lists follow, one prize and then two. Reading twice must leave their sizes
        // at 1 and 2.
        b.i32(1).prize(500, 10).i32(2).prize(100, 1).prize(1, 2);
        auto day = reply<arena::BillboardDayPrizeResp>(b);
        day.getData();
        EXPECT_EQ(day.maxRank, 9);
        EXPECT_EQ(day.item1.value, 15);
        EXPECT_EQ(day.item2 != nullptr, now != 0);
        ASSERT_EQ(day.prize.size(), 1u) << "the reach list follows the prize records";
        EXPECT_EQ(day.prize[0].value, 500);
        ASSERT_EQ(day.paimingPrize.size(), 2u);
        EXPECT_EQ(day.paimingPrize[1].value, 1);
        EXPECT_EQ(day.item1.award->silver, 500);
    }
}

TEST_F(ArenaProtocolsTest, TheBoardReplyKeepsItsRowsAndTheOwnPlace) {
    Body b;
    // The row's 1203 is written as an int and kept as text. After the rows come three ints: rankId
    // 5, the own value 803 and the own place 6.
    b.i32(2).i32(1).str("韩墨山").i32(7).i32(1203).i32(40).str("g-2").flag(false);
    b.i32(2).str("木桩").i32(0).i32(5).i32(1).str("").flag(true).i32(5).i32(803).i32(6);
    auto bytes = b.bytes();
    const arena::ReturnRankInfoSrvPtl board(bytes);
    ASSERT_EQ(board.elems.size(), 2u);
    EXPECT_EQ(board.elems[0].value, "1203");
    EXPECT_TRUE(board.elems[1].isComputer);
    EXPECT_EQ(board.rankId, 5);
    EXPECT_EQ(board.myvalue, 803);
    EXPECT_EQ(board.myrank, 6);
}

TEST_F(ArenaProtocolsTest, TheSlaveryLayoutsFollowTheirState) {
    Body holds;
    // The first int is the state and decides the rest: 2 carries a list of slaves and closing ints
    // with maxcell, 1 a single master, and 0 ends the reading, so the 77 further down stays
    // unread.
    holds.i32(2).i32(1).str("g-1").str("白石岚").i32(7).i32(30).i32(600).i32(1).i32(3).i32(1);
    auto slaves = reply<slavery::SlaveInfoResponseProtocol>(holds);
    ASSERT_EQ(slaves.slaves.size(), 1u);
    EXPECT_EQ(slaves.slaves[0].lefttime, 600);
    EXPECT_EQ(slaves.maxcell, 3);
    auto held =
        reply<slavery::SlaveInfoResponseProtocol>(Body().i32(1).str("g-9").str("铁面僧").i32(4).i32(50).i32(90));
    EXPECT_EQ(held.master.name, "铁面僧");
    EXPECT_TRUE(held.slaves.empty());
    EXPECT_EQ(reply<slavery::SlaveInfoResponseProtocol>(Body().i32(0).i32(77)).state, 0) << "nothing follows";
    auto friends = reply<slavery::SlavedFriendResponseProtocol>(
        Body().i32(2).i32(1).str("g-3").str("苏晚晴").i32(2).i32(20).str("铁面僧").str("g-9"));
    EXPECT_EQ(friends.rescuecnt, 2);
    ASSERT_EQ(friends.slaves.size(), 1u);
    EXPECT_EQ(friends.slaves[0].masterguid, "g-9");
    slavery::SlavedFriendResponseProtocol many(0);
    // 99 entries with nothing behind the count are refused, as in the arena lists.
    many.setData(std::any(Body().i32(0).i32(99).done()));
    EXPECT_THROW(many.getData(), platform::RangeError);
}

}  // namespace
