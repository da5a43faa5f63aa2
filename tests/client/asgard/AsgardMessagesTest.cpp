// The mountain cultivation's replies: 5030's and 5040's conditional parts, the
// beast choice and the waiters, the countdowns each parse sets (seconds x
// 1000, 5039's as received, a rub cooldown of 0 known unlike one never set),
// a parse asked again from the first byte, and bodies they cannot hold.
#include <gtest/gtest.h>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/asgard/net/AsgardProtocols.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

using namespace asgard;

namespace nettest {
using Bytes = std::vector<std::uint8_t>;
// A little-endian body of the server's messages.
struct Body {
    // The byte order is set before the first write, because every integer added through the chain
    // must match the little-endian order that parsed() sets on the reading side.
    Body() { b.setEndian(platform::Endian::Little); }
    platform::ByteArray b;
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
    Bytes bytes() const { return b.bytes(); }
};
}  // namespace nettest

// Builds the head that several replies begin with. The order of the writes is the wire order: the
// two integers 2 and 3, the rub countdown, the cultivating flag, another flag, two names, the
// bless countdown, then 5 and 2. The last 2 is what the tests read back as waitbigblessnum. The
// countdowns are in seconds, so the default 90 becomes 90000 on the timer.
nettest::Body head(bool cultivating, int nextRub = 90, int bless = 600) {
    nettest::Body b;
    b.i32(2).i32(3).i32(nextRub).flag(cultivating).flag(true).str("云岚").str("青禾").i32(bless).i32(5).i32(2);
    return b;
}

// Writes one player's entry without any count before it. The list reply needs its count written by
// the caller first, while the own update takes the entry bare.
void report(nettest::Body& b, const std::string& name, const std::string& guid, int appr = 3) {
    b.i32(appr).str(name).str(guid).i32(1).i32(20).i32(500).flag(true).i32(30).i32(5);
}

// Parses a private copy of the bytes once and returns the message. The order has to be set again
// here, since a plain byte vector carries none. The countdowns a parse sets stay on the fixture's
// timer after the call, and a RangeError from a short body passes through to the caller.
template <class Msg>
Msg parsed(const nettest::Bytes& raw) {
    auto body = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(raw));
    body->setEndian(platform::Endian::Little);
    Msg m(Msg::COMMAND_ID);
    m.setData(body);
    m.getData();
    return m;
}

class AsgardMessages : public ::testing::Test {
protected:
    // Declaration order matters: the loop refers to the clock and the scope to the loop, so they
    // are built in this order and destroyed in reverse.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    GameLogic::CooldownTimer& timer() { return asgardTimer(loop.services()); }
};

TEST_F(AsgardMessages, TheReportListsItsPlayersAndSetsItsCountdownsAtEachParse) {
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::RUB_TIME_NAME), -1) << "never set";
    auto b = head(true);
    b.i32(2);
    report(b, "松间客", "g-41");
    report(b, "石阶客", "g-42", 4);
    b.i32(1800);
    auto body = std::make_shared<platform::ByteArray>(std::vector<std::uint8_t>(b.bytes()));
    body->setEndian(platform::Endian::Little);
    AsgardReturnCultivationReportInfo m(AsgardReturnCultivationReportInfo::COMMAND_ID);
    m.setData(body);
    m.getData();
    ASSERT_EQ(m.reports.size(), 2u);
    EXPECT_EQ(m.reports[1].playername, "石阶客");
    EXPECT_EQ(m.reports[1].appr, 4);
    EXPECT_EQ(m.head.bigblessname, "云岚");
    EXPECT_EQ(m.head.waitbigblessnum, 2);
    EXPECT_EQ(m.cd, 1800);
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::CD_TIME_NAME), 1800000);
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::RUB_TIME_NAME), 90000);
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::BLESS_TIME_NAME), 600000);
    // Asked again, the same reply parses from its first byte and sets the countdowns again.
    loop.advance(3000);
    // 3000 ms of the 1800000 have passed, leaving 1797000. The second parse must bring back the
    // full value, which proves it starts the countdown anew.
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::CD_TIME_NAME), 1797000);
    m.getData();
    EXPECT_EQ(m.reports.size(), 2u);
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::CD_TIME_NAME), 1800000);
}

TEST_F(AsgardMessages, TheOwnUpdateCarriesItsReportOnlyWhileCultivating) {
    struct Case {
        bool cultivating;
        bool hasReport;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.cultivating);
        auto b = head(c.cultivating, 0);
        // No count or flag of its own announces the entry; the cultivating flag in the head
        // decides. Reading an entry in the false case would swallow the 900 that follows and run
        // out of bytes.
        if (c.cultivating) report(b, "远山客", "g-1");
        b.i32(900);
        auto m = parsed<AsgardUpdateCultivationInfo>(b.bytes());
        EXPECT_EQ(m.report.has_value(), c.hasReport);
        EXPECT_EQ(m.cd, 900) << "cd follows right after the head or the report";
        EXPECT_EQ(timer().getCD(AsgardUpdateCultivationInfo::RUB_TIME_NAME), 0) << "known, not running";
    }
}

TEST_F(AsgardMessages, TheChoiceAndTheWaitersReadTheirListsAndTheWaitersTimeGoesOnAsReceived) {
    nettest::Body choice;
    choice.i32(3).i32(5);
    // Each beast is five integers derived from its look a, so a mixed-up index shows: beasts[4] is
    // a = 5, with 1000 * 5 = 5000 as its money.
    for (int a = 1; a <= 5; ++a) choice.i32(a).i32(1000 * a).i32(10 * a).i32(5).i32(3600);
    choice.i32(50).i32(10).i32(30);
    auto c = parsed<AsgardReturnCultivationInfo>(choice.bytes());
    ASSERT_EQ(c.beasts.size(), 5u);
    EXPECT_EQ(c.curappr, 3);
    EXPECT_EQ(c.beasts[4].getmoney, 5000);
    EXPECT_EQ(c.refreshmoney, 10);
    EXPECT_EQ(c.quickrefresh, 30);

    nettest::Body waiters;
    // The count 2 covers only g-7 and g-8. The third pair is the current one and sits outside the
    // count, followed by the time.
    waiters.i32(2).str("g-7").str("白石").str("g-8").str("青禾").str("g-9").str("云岚").i32(1200);
    auto w = parsed<AsgardReturnBigBlessWaiter>(waiters.bytes());
    ASSERT_EQ(w.waiters.size(), 2u);
    EXPECT_EQ(w.waiters[1].name, "青禾");
    EXPECT_EQ(w.current.name, "云岚");
    EXPECT_EQ(timer().getCD(AsgardReturnBigBlessWaiter::TIMENAME), 1200);
}

TEST_F(AsgardMessages, ABodyTheyCannotHoldIsRefusedWholeAndSetsNoCountdown) {
    auto b = head(false);
    // The count claims 2147483647 entries and nothing follows it, so the parse must fail with a
    // RangeError.
    b.i32(0x7fffffff);
    EXPECT_THROW(parsed<AsgardReturnCultivationReportInfo>(b.bytes()), platform::RangeError);
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::CD_TIME_NAME), -1);
    auto cut = head(true).bytes();
    // Cutting three bytes leaves the head's last integer incomplete, well after the rub countdown
    // of 90 has been read. That the timer still gives -1 shows that countdowns are not set while
    // the body is still being read.
    cut.resize(cut.size() - 3);
    EXPECT_THROW(parsed<AsgardUpdateCultivationInfo>(cut), platform::RangeError);
    EXPECT_EQ(timer().getCD(AsgardReturnCultivationReportInfo::RUB_TIME_NAME), -1);
}

}  // namespace
