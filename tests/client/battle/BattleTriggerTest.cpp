// The battle kinds: the fight request each sends and the screen each reopens.
#include <gtest/gtest.h>

#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "client/battle/BattleTrigger.h"
#include "tests/client/battle/FakeOutbox.h"

using namespace battle;
using namespace battle::testing;

namespace {

// The trigger under test belongs to flow, and flow is built on out and presentation, so the
// members must stay in this order: C++ constructs them as declared. out.flow is left null, so
// notifications are recorded but not played back into the flow.
struct TriggerTest : ::testing::Test {
    FakeOutbox out;
    HeadlessPresentation presentation;
    BattleProgress flow{out, presentation};
    BattleTrigger& trigger = flow.trigger;
};

// Builds the expected payload with the same ByteArray writer and hex form that FakeOutbox logs, so
// the tables need not spell out a byte order or a string's length prefix.
std::string i32(int v) {
    platform::ByteArray b;
    b.writeInt(v);
    return hex(b);
}
std::string str(const std::string& s) {
    platform::ByteArray b;
    b.writeString(s);
    return hex(b);
}

}  // namespace

// Drives one trigger through a table of kinds and compares the whole log, so an extra, missing or
// reordered line fails. Kind 23 closes its module after the request, while kinds 3 and 13 close
// theirs before it. Kind 12 turns the number 807 into the string "807" followed by 0, and kind 15
// drops both parameters and sends an empty body.
TEST_F(TriggerTest, FightRequestsByKind) {
    using P = BattleTrigger::Params;
    struct Case {
        int kind;
        P params;
        // Expected log in call order. An empty body still leaves the space after the command
        // number, hence "bin 4806 ".
        std::vector<std::string> lines;
    } cases[] = {
        {0, P{7}, {"bin 4849 " + i32(7)}},
        {1, P{std::string("g1"), 3}, {"reg 4522 " + str("g1") + i32(3)}},
        {3, P{std::string("f"), 1}, {"close FriendModule", "bin 4455 " + str("f") + i32(1)}},
        {13, P{std::string("f"), 1}, {"close HireModule", "close FriendModule", "bin 4455 " + str("f") + i32(1)}},
        {5, P{12}, {"bin 4955 " + i32(12)}},
        {6, P{4, std::string("g")}, {"bin 4963 " + i32(4) + str("g")}},
        {11, P{std::string("x"), 9}, {"reg 4759 " + str("x") + i32(9)}},
        {12, P{807}, {"reg 4760 " + str("807") + i32(0)}},
        {14, P{std::string("t")}, {"reg 5036 " + str("t")}},
        {15, P{3, 9}, {"bin 4806 "}},
        {16, P{std::string("s")}, {"bin 5059 " + str("s")}},
        {17, P{std::string("55")}, {"reg 4760 " + str("55") + i32(0)}},
        {18, P{}, {"bin 5075 "}},
        {19, P{}, {"bin 5112 " + i32(2)}},
        {20, P{8}, {"bin 5230 " + i32(8)}},
        {23, P{1, 2, 3}, {"bin 5260 " + i32(1) + i32(2) + i32(3), "close TrialModule"}},
        {26, P{6}, {"bin 5241 " + i32(6), "close GuildRaidModule"}},
        {27, P{2, 5}, {"bin 5290 " + i32(2) + i32(5), "close TeamRaidModule"}},
        {28, P{}, {"close TeamRaidModule"}},
        {2, P{}, {}},
        {21, P{}, {}},
        {99, P{}, {}},
    };
    for (const auto& c : cases) {
        out.log.clear();
        // Reset by hand, because the previous round left it true and the check below would then
        // prove nothing.
        trigger.fighting = false;
        trigger.triggerBattle(c.kind, c.params);
        EXPECT_EQ(out.log, c.lines) << "kind " << c.kind;
        // Holds for kinds 2, 21 and 99 too, which send no request at all.
        EXPECT_TRUE(trigger.fighting);
        EXPECT_EQ(trigger.triggerType, c.kind);
    }
    // A second request while fighting is sent like the first.
    out.log.clear();
    // fighting is still true here from the last round of the loop.
    trigger.triggerBattle(0, P{8});
    EXPECT_EQ(out.log, std::vector<std::string>{"bin 4849 " + i32(8)});
}

TEST_F(TriggerTest, ScreensReopenedByKind) {
    struct Case {
        int kind;
        // The answer FakeOutbox gives for the next guide step. For kind 0 the main city step
        // replaces the raid screen with MainUIModule; for kind 19 it opens MainUIModule where an
        // empty step opens nothing.
        std::string guide;
        std::vector<std::string> lines;
    } cases[] = {
        {0, "", {"open NormalRaidModule chapterId=3 sectionId=105 raidType=1"}},
        {0, "主城", {"open MainUIModule"}},
        {17, "", {"open NormalRaidModule chapterId=3 sectionId=105 raidType=1"}},
        {1, "", {"open MainUIModule open=ArenaModule"}},
        {4, "", {"close FightResultModule", "open MainUIModule"}},
        {19, "", {}},
        {19, "主城", {"open MainUIModule"}},
        {22, "", {"open MainUIModule open=GuildModule"}},
        {23, "", {"open MainUIModule open=TrialModule panel=BONEMOUNTAIN"}},
        {24, "", {"open MainUIModule open=TrialModule panel=BONEWET"}},
        {13, "", {"open HireModule"}},
        {15, "", {"open LostTowerModule"}},
        {9, "", {}},
        {10, "", {}},
    };
    for (const auto& c : cases) {
        out.log.clear();
        out.guideStep = c.guide;
        // The type is set directly instead of through triggerBattle, which keeps request lines out
        // of the log. The raid line's chapterId=3 comes from FakeOutbox's chapter 2 plus one.
        trigger.triggerType = c.kind;
        trigger.fighting = true;
        trigger.exitBattle();
        EXPECT_EQ(out.log, c.lines) << "kind " << c.kind;
        EXPECT_FALSE(trigger.fighting);
        EXPECT_EQ(trigger.triggerType, c.kind);
    }
    // The guild raid's chapter goes along and is reset; the pet robbery without
    // an award counts as not effective.
    out.log.clear();
    trigger.triggerType = 26;
    trigger.guildRaidChapterId = 4;
    trigger.exitBattle();
    EXPECT_EQ(out.log, std::vector<std::string>{"open MainUIModule open=GuildRaidModule chapterId=4"});
    EXPECT_EQ(trigger.guildRaidChapterId, 0);
    trigger.triggerType = 7;
    trigger.exitBattle();
    // haveEff is an optional, so this also fails when setHaveEff was not called.
    EXPECT_EQ(out.haveEff, false);
    // While a follow-up fight was asked for, the campaign kinds reopen nothing.
    out.log.clear();
    // Set once for all five exits. Without it kind 15 would open LostTowerModule, as in the table
    // above.
    trigger.isReqFightInBattle = true;
    for (int kind : {0, 15, 16, 17, 19}) {
        trigger.triggerType = kind;
        trigger.exitBattle();
    }
    EXPECT_TRUE(out.log.empty());
}

TEST_F(TriggerTest, RefusalAndAwardHandling) {
    trigger.triggerBattle(0, {1});
    trigger.failedEnterBattle();
    EXPECT_FALSE(trigger.fighting);
    // Starts at the first "hide" line, which skips the fight request logged before it.
    EXPECT_EQ(out.since("hide"), (std::vector<std::string>{"hide loading", "hide mask"}));

    // A trigger destroys the award of the last battle.
    platform::ByteArray award;
    for (int v : {0, 5, 3, 0}) award.writeInt(v);
    flow.fightResultAward = std::make_shared<proto::NormalAwardSrvPtl>(award);
    // A second owner keeps the award alive, so its fields can still be read after the flow has
    // dropped its own pointer.
    auto kept = flow.fightResultAward;
    trigger.triggerBattle(2, {});
    EXPECT_EQ(flow.fightResultAward, nullptr);
    EXPECT_EQ(kept->mode, 0);
}
