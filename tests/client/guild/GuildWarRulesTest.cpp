// The guild war's rules: the panel and countdown of each stage, the polling
// at a passed boundary on the manual clock, the report lines a list makes and
// their texts with hostile names, the own totals, the automatic replay once
// per fight, the rank row colours and the rank reward labels.
#include <gtest/gtest.h>

#include <limits>

#include "client/guild/GuildWarRules.h"

namespace {

using namespace guild;
using namespace guild::war;

// The signed-up flag picks the panel only in stages 0 and 1; in stages 2 and 3 both values give
// the same row. Each case is checked twice: through panelFor() with plain arguments and through
// countdownPanel() with a filled state, so the two must agree.
TEST(GuildWarRulesTest, EachStageShowsOnePanelAndItsCountdown) {
    struct Case {
        int stage;
        bool signedUp;
        Panel panel;
        Boundary countdown;
        // This is NONE exactly where the countdown is Boundary::NONE, and otherwise the same as
        // the stage's own panel. A signed-up guild in stage 0 thus sees the START panel with no
        // clock on it.
        Panel countdownGoesTo;
    } cases[] = {
        {0, false, Panel::SIGN_UP, Boundary::START, Panel::SIGN_UP},
        {0, true, Panel::START, Boundary::NONE, Panel::NONE},
        {1, false, Panel::SIGN_UP, Boundary::END, Panel::SIGN_UP},
        {1, true, Panel::START, Boundary::END, Panel::START},
        {2, false, Panel::REPORT, Boundary::END_WAR, Panel::REPORT},
        {2, true, Panel::REPORT, Boundary::END_WAR, Panel::REPORT},
        {3, false, Panel::REPORT, Boundary::NONE, Panel::NONE},
        {3, true, Panel::REPORT, Boundary::NONE, Panel::NONE},
        {4, false, Panel::NONE, Boundary::NONE, Panel::NONE},
    };
    for (const auto& c : cases) {
        const auto shown = panelFor(c.stage, c.signedUp);
        EXPECT_EQ(shown.panel, c.panel) << c.stage << " " << c.signedUp;
        EXPECT_EQ(shown.countdown, c.countdown) << c.stage << " " << c.signedUp;
        // A fresh state for each case leaves the stage and the flag as the only inputs that vary.
        GuildBattleInfo info;
        info.state = c.stage;
        info.isApply = c.signedUp;
        EXPECT_EQ(countdownPanel(&info), c.countdownGoesTo) << c.stage << " " << c.signedUp;
    }
    EXPECT_EQ(countdownPanel(nullptr), Panel::NONE) << "nothing before the first state";

    GuildBattleInfo info;
    info.startTime = 1000;
    info.endTime = 2000;
    info.endWarTime = 3000;
    // At 900 each stage counts to its own boundary: 1000 - 900 = 100, 2000 - 900 = 1100 and 3000 -
    // 900 = 2100. Stage 3 and the unknown stage 9 have none, so they give 0 rather than a negative
    // time.
    const std::pair<int, std::int64_t> left[] = {{0, 100}, {1, 1100}, {2, 2100}, {3, 0}, {9, 0}};
    for (const auto& [stage, seconds] : left) {
        info.state = stage;
        EXPECT_EQ(remainingSeconds(info, 900), seconds) << stage;
    }
}

// step() takes the clock in milliseconds and the seconds left, and returns true when a request is
// due; answered() hands it the state received. The clock is passed in, so the test covers a minute
// of polling without waiting.
TEST(GuildWarRulesTest, APassedBoundaryAsksOncePerExpiryNeverWhileAskingAndBacksOff) {
    WarPoll poll;
    GuildBattleInfo info;
    info.state = 1;
    // Zero seconds left would otherwise mean a passed boundary, so the missing state has to be
    // checked before the time.
    EXPECT_FALSE(poll.step(0, 0)) << "no state received yet";
    poll.answered(info, 3);
    std::int64_t now = 0;
    int sent = 0;
    // The steps at 0, 1000 and 2000 ms see 3, 2 and 1 seconds left. The loop leaves the clock at
    // 3000, the moment the boundary passes.
    for (std::int64_t left = 3; left > 0; --left, now += 1000) sent += poll.step(now, left);
    EXPECT_EQ(sent, 0) << "the countdown is still running";
    EXPECT_TRUE(poll.step(now, 0)) << "the boundary passed";
    // No answered() follows the request at 3000, so the steps up to 13000 must stay silent. This
    // holds only while ANSWER_TIMEOUT_MS is longer than ten seconds.
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(poll.step(now + i * 1000, 0)) << "still unanswered at " << i << " s";

    // The server answers with the same stage and a boundary already passed:
    // the next request waits, and each one after it waits longer.
    std::vector<std::int64_t> sentAt;
    // The request of 3000 is still open here, so the first send in this loop comes from the
    // answer's time-out. The later ones each follow an answer, and their pauses are measured in
    // steps of 1000 ms.
    for (std::int64_t t = now + 11000; t < now + 11000 + 40000; t += 1000) {
        if (poll.step(t, 0)) {
            sentAt.push_back(t);
            poll.answered(info, 0);
        }
    }
    // Comparing two pauses takes three sends; with fewer, the loop below would check nothing and
    // still pass.
    ASSERT_GE(sentAt.size(), 3u);
    for (std::size_t i = 2; i < sentAt.size(); ++i)
        EXPECT_GT(sentAt[i] - sentAt[i - 1], sentAt[i - 1] - sentAt[i - 2]) << "the pause grows";

    // An answer that never comes: asked again after the answer's time-out.
    WarPoll lost;
    lost.answered(info, 0);
    EXPECT_TRUE(lost.step(0, 0));
    // One second short of the time-out the request still counts as open; at exactly the time-out
    // the next one goes out.
    EXPECT_FALSE(lost.step(WarPoll::ANSWER_TIMEOUT_MS - 1000, 0));
    EXPECT_TRUE(lost.step(WarPoll::ANSWER_TIMEOUT_MS, 0));

    // The war over: no more asking.
    info.state = 3;
    WarPoll over;
    // Stage 3 has no boundary, so its time left is 0 as well. The stage itself, not the time, has
    // to stop the polling.
    over.answered(info, 0);
    EXPECT_FALSE(over.step(100000, 0));
}

// Builds a guild report in which p-1 of gd-1 beats p-2 of gd-2. winCount is the winner's streak
// and endWinCount the loser's streak that this win ended. The sequence id is the same in each
// unit, which matters to a test that tells fights apart.
std::shared_ptr<GuildFightReportUnit> fight(int winCount, int endWinCount, std::string winName = "松间客",
                                            std::string loseName = "溪边人") {
    auto u = std::make_shared<GuildFightReportUnit>();
    u->type = 2;
    u->winName = std::move(winName);
    u->winGuid = "p-1";
    u->winGuildGuid = "gd-1";
    u->loseName = std::move(loseName);
    u->loseGuid = "p-2";
    u->loseGuildGuid = "gd-2";
    u->winCount = winCount;
    u->endWinCount = endWinCount;
    u->money = 120;
    u->repution = 15;
    u->score = 30;
    u->seqId = 9001;
    return u;
}

TEST(GuildWarRulesTest, LinesOfAListWithEndsOfStreaksAndStreaks) {
    // fight(3, 4) gives two lines, fight(1, 2) one and the bye one, which makes the four below.
    std::vector<GuildReportEntry> list{
        {nullptr, fight(3, 4)}, {nullptr, fight(1, 2)}, {std::make_shared<EmptyMatch>(), nullptr}};
    const auto lines = reportLines(list);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, LineKind::END_OF_STREAK) << "the ended streak first";
    EXPECT_EQ(lines[1].kind, LineKind::STREAK);
    EXPECT_EQ(lines[2].kind, LineKind::PLAIN) << "a win of one ending a streak of two is one plain line";
    EXPECT_EQ(lines[3].kind, LineKind::BYE);

    std::vector<GuildReportEntry> full;
    // The ended streaks run from 3 to 23, each long enough for a line of its own beside the win's
    // line, so 21 fights make 42 lines and none is cut off.
    for (int i = 0; i < 21; ++i) full.push_back({nullptr, fight(1, 3 + i)});
    EXPECT_EQ(reportLines(full).size(), 42u);

    // The samples fit 10 points a win up to 500 and 20 points an ended win up to 1000: 60 wins
    // would be 600 and an ended streak of 51 would be 1020, so both stop at the cap.
    EXPECT_EQ(streakScore(3), 30);
    EXPECT_EQ(streakScore(60), 500);
    EXPECT_EQ(endScore(4), 80);
    EXPECT_EQ(endScore(51), 1000);
    EXPECT_EQ(streakScore(std::numeric_limits<std::int32_t>::max()), 500) << "no overflow past the cap";
    EXPECT_EQ(endScore(std::numeric_limits<std::int32_t>::max()), 1000);
}

TEST(GuildWarRulesTest, LineTextsFillEachMarkerOnceWithEscapedColouredLinkedNames) {
    // The reader is the winner by player id, yet the guild id matches neither side. The own colour
    // must therefore come from the player id, and the loser counts as a stranger.
    const Reader reader{"p-1", "gd-9", "松间客"};
    // The winner's name carries both markup and a marker. Filling the markers one after another
    // over the whole text would put the loser's name inside the winner's.
    GuildReportEntry e{nullptr, fight(3, 4, "<b>|param2|</b>", "溪边人")};
    const std::string tpl = "|param1|击败|param2|，连胜|param3|场，获得|param4|铜币|param5|声望，连胜积分|param6|";
    // The line points at the entry instead of owning it, so e must outlive the call.
    const auto text = lineText({LineKind::STREAK, &e}, tpl, reader, "回放");
    EXPECT_NE(text.find("&lt;b&gt;|param2|&lt;/b&gt;"), std::string::npos) << "the name as text, not markup";
    EXPECT_EQ(text.find("<b>"), std::string::npos);
    EXPECT_NE(text.find("#FFFF66"), std::string::npos) << "the own name";
    EXPECT_NE(text.find("#E36C0A"), std::string::npos) << "a stranger's name";
    EXPECT_NE(text.find("event:winName"), std::string::npos);
    EXPECT_NE(text.find("event:loseName"), std::string::npos);
    // The digit stands directly between the template's words, so the count gets no tag of its own,
    // unlike the score checked next.
    EXPECT_NE(text.find("连胜3场"), std::string::npos) << "the streak count in the art's colour";
    EXPECT_NE(text.find(">30<"), std::string::npos) << "the streak score";
    EXPECT_NE(text.find("event:checkReport"), std::string::npos) << "the replay link closes the line";
    // Both searches must stop at the same place: the first marker left over is the one inside the
    // escaped name.
    EXPECT_EQ(text.find("|param"), text.find("|param2|&lt;")) << "only the name's own text keeps a marker";

    // The same fight read as an ended streak: the third marker takes the loser's 4 instead of the
    // winner's 3, and the fourth takes the score, 4 * 20 = 80, where the streak's template has the
    // money.
    const auto end =
        lineText({LineKind::END_OF_STREAK, &e}, "|param1|终结|param2|的|param3|连胜，获得|param4|", reader, "回放");
    EXPECT_NE(end.find("的4连胜"), std::string::npos);
    EXPECT_NE(end.find(">80<"), std::string::npos);

    const Reader mate{"p-7", "gd-1", "石上人"};
    EXPECT_NE(nameMarkup("松间客", "p-1", "gd-1", mate, "winName").find("#00B0F0"), std::string::npos)
        << "a member of the own guild";

    auto bye = std::make_shared<EmptyMatch>();
    bye->money = 50;
    GuildReportEntry b{bye, nullptr};
    // A bye has no fight to take a name from, so the reader's own name fills the first marker and
    // needs the same escaping.
    const auto byeText =
        lineText({LineKind::BYE, &b}, "|param1|轮空，获得|param2|铜币", Reader{"p-1", "", "<i>x"}, "回放");
    EXPECT_NE(byeText.find("&lt;i&gt;x"), std::string::npos);
    EXPECT_EQ(byeText.find("checkReport"), std::string::npos) << "a bye has no replay";
}

TEST(GuildWarRulesTest, OwnTotalsComeFromTheLastEntryThatSetsThem) {
    auto own = fight(1, 0);
    own->type = 1;
    own->selfData = std::make_shared<MaxWinUnit>();
    own->selfData->selfWinCount = 4;
    own->selfData->totalMoney = 900;
    auto bye = std::make_shared<EmptyMatch>();
    bye->selfWinCount = 5;
    bye->totalRepution = 70;
    // With no totals in the list and no current ones, the result is empty, so a caller has to test
    // it before use.
    EXPECT_FALSE(ownTotals({{nullptr, fight(1, 0)}}, nullptr)) << "another's fight without own totals";
    EXPECT_EQ(ownTotals({{nullptr, own}}, nullptr)->money, 900);
    // Both entries set the wins, 4 in the fight and 5 in the bye; the later one counts.
    EXPECT_EQ(ownTotals({{nullptr, own}, {bye, nullptr}}, nullptr)->wins, 5);
    MaxWinUnit current;
    current.selfLoseCount = 2;
    // The bye here sets wins and reputation but no losses, and the other fight sets nothing, so
    // the 2 can only come from the current totals.
    EXPECT_EQ(ownTotals({{bye, nullptr}, {nullptr, fight(1, 0)}}, &current)->losses, 2);
}

TEST(GuildWarRulesTest, TheOwnFightReplaysByItselfOncePerFight) {
    shareDataModule::GuildBattleReportInfo report;
    report.type = 1;
    report.reportInfo = fight(1, 0);
    EXPECT_TRUE(ownFight(report, "p-2")) << "the loser";
    EXPECT_FALSE(ownFight(report, "p-3"));
    report.type = 2;
    // p-1 is the winner of this very fight, so the report's type alone rejects it.
    EXPECT_FALSE(ownFight(report, "p-1")) << "a guild report is not the own fight";
    ReplayMemory memory;
    // first() remembers the id it is asked about, so the question itself uses up the fight's one
    // automatic replay.
    EXPECT_TRUE(memory.first(9001));
    EXPECT_FALSE(memory.first(9001)) << "again at the next redraw or reopening";
    EXPECT_TRUE(memory.first(9002));
}

TEST(GuildWarRulesTest, PlaceColoursAndRankRewardLabels) {
    EXPECT_EQ(placeColour(0), "#FFFF00");
    EXPECT_EQ(placeColour(1), "#00FFFF");
    EXPECT_EQ(placeColour(2), "#00FF00");
    // Places count from zero, so 3 is the fourth place, and it has no colour of its own.
    EXPECT_FALSE(placeColour(3));
    // A reward row is keyed by the last rank of its range: 5 stands for 4~5 and 10 for 6~10. The 7
    // ends no range and falls back to its own number.
    const std::pair<int, const char*> labels[] = {
        {1, "1"},      {2, "2"},      {3, "3"},        {5, "4~5"},           {10, "6~10"},
        {20, "11~20"}, {50, "21~50"}, {100, "51~100"}, {99999, "101~99999"}, {7, "7"}};
    for (const auto& [rank, label] : labels) EXPECT_EQ(rankRange(rank), label) << rank;
}

}  // namespace
