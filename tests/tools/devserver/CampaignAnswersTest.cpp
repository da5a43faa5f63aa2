// The stand-in's campaign: progress per role read back with the client's own
// message readers: the chapter list, progress, stage lists, stars after a won
// fight, attempts and resets, and the star ladder.
#include <gtest/gtest.h>

#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/Strategy/net/StrategyMessages.h"
#include "client/fighterSweep/net/FighterSweepMessages.h"
#include "tools/devserver/CampaignAnswers.h"

namespace {

using devserver::Bytes;
using devserver::CampaignAnswers;

const char* kScenario = R"({"campaign": {
    "normal": {"1": [101, 102, 103], "2": [201, 202]},
    "elite": {"1": [10101]},
    "limits": {"103": 5},
    "noWin": [102],
    "prizes": [3, 6],
    "cleared": {"far": [101, 102, 103]}}})";

Bytes ints(std::initializer_list<int> values) {
    platform::ByteArray b;
    for (int v : values) b.writeInt(v);
    return b.bytes();
}

// The body of the only frame of an answer (the frame header is 5 bytes).
platform::ByteArray only(const std::optional<std::vector<Bytes>>& frames, int cmd) {
    EXPECT_TRUE(frames.has_value());
    if (!frames || frames->empty()) return {};
    const Bytes& f = frames->front();
    EXPECT_EQ(f[0] | (f[1] << 8), cmd);
    return platform::ByteArray(Bytes(f.begin() + 5, f.end()));
}

struct Campaign : ::testing::Test {
    CampaignAnswers campaign{platform::Json::parse(kScenario)};

    std::shared_ptr<GameLogic::RaidDiffInfo> stages(const std::string& role, int chapter, int kind = 0) {
        auto body = only(campaign.answer(role, 4857, ints({chapter, kind})), 4858);
        GameLogic::ReturnMysticalDupInfoPtl msg(body);
        EXPECT_EQ(msg.chapterId, chapter);
        return msg.difficult;
    }
    std::array<int, 3> progress(const std::string& role, int kind) {
        auto body = only(campaign.answer(role, 4487, ints({kind})), 4485);
        return {body.readInt(), body.readInt(), body.readInt()};
    }
};

// The login's player data carries both kinds' progress, the normal kind last
// (the one the client keeps as the last answered).
TEST_F(Campaign, TheLoginPushesTheEliteProgressAndThenTheNormalOne) {
    const auto frames = campaign.loginProgress("far");
    ASSERT_EQ(frames.size(), 2u);
    std::vector<std::array<int, 3>> got;
    for (const auto& f : frames) {
        auto body = only(std::vector<Bytes>{f}, 4485);
        got.push_back({body.readInt(), body.readInt(), body.readInt()});
    }
    EXPECT_EQ(got[0], (std::array<int, 3>{1, 101, 1}));
    EXPECT_EQ(got[1], (std::array<int, 3>{2, 201, 0})) << "far has cleared chapter 1";
    EXPECT_TRUE(CampaignAnswers(platform::Json::parse("{}")).loginProgress("far").empty()) << "no campaign, no push";
}

TEST_F(Campaign, ANewRoleHasTheFirstStageOpenAndAWinGivesStarsAndTheNextStage) {
    auto list = only(campaign.answer("a", 4847, {}), 4845);
    EXPECT_EQ(GameLogic::MysticalCampaignInfoSrvPtl(list).chapters->size(), 2u);
    EXPECT_EQ(progress("a", 0), (std::array<int, 3>{1, 101, 0}));
    EXPECT_EQ(progress("a", 1), (std::array<int, 3>{1, 101, 1}));  // elite stage without the 10000

    auto first = stages("a", 1);
    ASSERT_EQ(first->sections.size(), 3u);
    EXPECT_TRUE(first->sections[0]->open);
    EXPECT_FALSE(first->sections[1]->open);

    // A won fight: 3 stars, the next stage open, the battle left to the scenario's battles.
    EXPECT_FALSE(campaign.answer("a", 4849, ints({101})).has_value());
    auto after = stages("a", 1);
    EXPECT_EQ(after->sections[0]->star, 3);
    EXPECT_EQ(after->sections[0]->fighttimes, 1);
    EXPECT_TRUE(after->sections[1]->open);
    EXPECT_EQ(progress("a", 0), (std::array<int, 3>{1, 102, 0}));
    // A fight that is not won (102) and a fight of a locked stage change no stars.
    campaign.answer("a", 4849, ints({102}));
    campaign.answer("a", 4849, ints({103}));
    auto later = stages("a", 1);
    EXPECT_EQ(later->sections[1]->star, 0);
    EXPECT_FALSE(later->sections[2]->open);
    // Another role has its own progress.
    EXPECT_EQ(stages("b", 1)->sections[0]->star, 0);
    // A role the scenario starts further on: its stages won, the next chapter open.
    auto cleared = stages("far", 1);
    for (const auto& s : cleared->sections) EXPECT_EQ(s->star, 3);
    EXPECT_TRUE(stages("far", 2)->sections[0]->open);
    EXPECT_EQ(progress("far", 0), (std::array<int, 3>{2, 201, 0}));
}

TEST_F(Campaign, AttemptsResetsAndTheStarLadder) {
    campaign.answer("a", 4849, ints({101}));
    auto info = only(campaign.answer("a", 5221, ints({101})), 5196);
    GameLogic::ReturnResetFightTimesResultSrvPtl before(info);
    EXPECT_EQ(before.fighttimes, 1);
    EXPECT_EQ(before.rsttimes, 0);
    auto reset = only(campaign.answer("a", 5195, ints({101})), 5196);
    GameLogic::ReturnResetFightTimesResultSrvPtl after(reset);
    EXPECT_EQ(after.fighttimes, 0);
    EXPECT_EQ(after.rsttimes, 1);
    EXPECT_EQ(after.rstCost, 40);

    auto notice = only(campaign.answer("a", 5052, {}), 5053);
    GameLogic::ReturnStarAwardSimpeInfoSrvPtl n(notice);
    EXPECT_TRUE(n.isget);  // 3 stars reach the first prize
    EXPECT_EQ(n.myStar, 3);
    auto ladder = only(campaign.answer("a", 5049, {}), 5050);
    GameLogic::ReturnStarPrizeInfoSrvPtl l(ladder);
    ASSERT_EQ(l.prizes.size(), 2u);
    EXPECT_EQ(l.prizes[0].state, 1);
    EXPECT_EQ(l.prizes[0].award->silver, 300);
    auto taken = campaign.answer("a", 5051, ints({3}));
    ASSERT_TRUE(taken && taken->size() == 2u);
    auto again = only(campaign.answer("a", 5049, {}), 5050);
    EXPECT_EQ(GameLogic::ReturnStarPrizeInfoSrvPtl(again).prizes[0].state, 2);
    // A request cut short answers nothing.
    auto cut = campaign.answer("a", 4857, ints({1}));
    ASSERT_TRUE(cut.has_value());
    EXPECT_TRUE(cut->empty());
    // Requests that are not the campaign's are left to the rest of the scenario.
    EXPECT_FALSE(campaign.answer("a", 4111, {}).has_value());
}

TEST_F(Campaign, ASweepOfAClearedStageAnswersOneRowPerAttemptLeftThenTheEndMarker) {
    // Clear 103 (daily limit 5): 101 then 103 (102 is never won, so open 103 through its own fight).
    campaign.answer("a", 4849, ints({101}));
    campaign.answer("a", 4849, ints({103}));  // 103 is not open yet: an attempt used, no stars
    auto sweep = [&](int id, int rounds) {
        platform::ByteArray req;
        req.writeInt(id);
        req.writeInt(rounds);
        req.writeBoolean(false);
        auto frames = campaign.answer("a", 4852, req.bytes());
        std::vector<fighterSweep::ReturnFighterSweepInfoSrvPtl> out;
        EXPECT_TRUE(frames.has_value());
        if (frames)
            for (const Bytes& f : *frames) {
                EXPECT_EQ(f[0] | (f[1] << 8), 4853);
                platform::ByteArray body(Bytes(f.begin() + 5, f.end()));
                out.emplace_back(body);
            }
        return out;
    };
    // 101 has 3 stars and no limit: three fights and the end marker.
    auto rows = sweep(101, 3);
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].count, i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].nextFight, 1);
        EXPECT_GT(rows[static_cast<std::size_t>(i)].award->silver, 0);
    }
    EXPECT_EQ(rows[0].randaward->itemAwards.size(), 1u);
    EXPECT_EQ(rows[3].nextFight, 0);
    EXPECT_EQ(rows[3].fighttime, 4);  // one fight and three sweeps
    // A stage without three stars ends at once.
    auto none = sweep(102, 3);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].nextFight, 0);
    // The stop needs no answer.
    auto stop = campaign.answer("a", 4855, {});
    ASSERT_TRUE(stop.has_value());
    EXPECT_TRUE(stop->empty());
}

TEST(CampaignStrategies, ABossStagesRecordedFightsAreTheScenariosAndMalformedOnesAreLeftOut) {
    CampaignAnswers campaign{platform::Json::parse(R"({"campaign": {"normal": {"1": [101, 103]},
        "strategies": {"103": [["秋原", 3, 35, "rec-1"], ["bad", "x", 1, "r"], ["岳川", 2, 20, "rec-2"]]}}})")};
    auto list = only(campaign.answer("a", 5064, ints({1, 103})), 5065);
    Strategy::ReturnBossStrategySrvPtl msg(list);
    ASSERT_EQ(msg.list.size(), 2u);
    EXPECT_EQ(msg.list[0].playerName, "秋原");
    EXPECT_EQ(msg.list[1].seqId, "rec-2");
    auto none = only(campaign.answer("a", 5064, ints({1, 101})), 5065);
    EXPECT_TRUE(Strategy::ReturnBossStrategySrvPtl(none).list.empty());
}

}  // namespace

// The day's attempts and resets start again at the scenario's daily reset
// (05:00 at UTC+8 here), on the stand-in's clock, and not a second before.
TEST(CampaignDay, AttemptsStartAgainAtTheDailyReset) {
    CampaignAnswers campaign{platform::Json::parse(R"({"clock": {"zone": 8, "dailyReset": 5},
        "campaign": {"normal": {"1": [101]}, "limits": {"101": 5}}})")};
    double now = 1772416800000.0 - (5 * 3600 + 60) * 1000.0;  // 2026-03-02 04:59:00 at UTC+8
    campaign.useClock([&] { return now; });
    auto attempts = [&] {
        auto body = only(campaign.answer("a", 5221, ints({101})), 5196);
        GameLogic::ReturnResetFightTimesResultSrvPtl info(body);
        return std::pair{info.fighttimes, info.rsttimes};
    };
    campaign.answer("a", 4849, ints({101}));
    campaign.answer("a", 5195, ints({101}));
    campaign.answer("a", 4849, ints({101}));
    EXPECT_EQ(attempts(), (std::pair{1, 1}));
    now += 59 * 1000.0;  // 04:59:59
    EXPECT_EQ(attempts(), (std::pair{1, 1}));
    now += 1000.0;  // 05:00:00
    EXPECT_EQ(attempts(), (std::pair{0, 0}));
    campaign.answer("a", 4849, ints({101}));
    now += 23 * 3600 * 1000.0;  // 04:00 the next morning: the same day of the game
    EXPECT_EQ(attempts(), (std::pair{1, 0}));
    EXPECT_EQ(campaign.stage("a", 101)->star, 3) << "the reset keeps the stars";
}
