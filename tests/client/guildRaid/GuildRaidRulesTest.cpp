// The guild raid's rules: sections ordered by point id as text, a chapter's
// progress in whole percent, the hit points left with their guards, the state
// of each point and the damage ranking.
#include <gtest/gtest.h>

#include "client/guildRaid/GuildRaidRules.h"

namespace {

using namespace guildRaid::rules;

// An empty node leaves the rest of the row at what the constructor makes of missing data; these
// tests read only the point id.
std::shared_ptr<utils::GuildRaidCfg> row(int point) {
    auto r = std::make_shared<utils::GuildRaidCfg>(platform::XmlNode{});
    r->pointId = point;
    return r;
}

TEST(GuildRaidRulesTest, SectionsSortAsTextAndTheProgressIsAWholePercent) {
    // As text the order is 10, 11, 12, 9, because "1" sorts before "9". The null row is dropped,
    // so four of the five remain.
    const auto sorted = sortedSections({row(9), row(10), row(12), row(11), nullptr});
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0]->pointId, 10) << "10 before 9";
    EXPECT_EQ(sorted[3]->pointId, 9);
    EXPECT_EQ(sectionIndex(sorted, 12), 2u);
    // An unknown point gives the same 0 as the first row, so the index alone does not tell a
    // caller that the point was found.
    EXPECT_EQ(sectionIndex(sorted, 77), 0u) << "no row has it";

    EXPECT_EQ(progressPercent(2, 10), 20) << "the third of ten sections";
    EXPECT_DOUBLE_EQ(progressFraction(2, 10), 0.2);
    // In doubles 0.29 * 100 falls just below 29, and 0.57 * 100 just below 57, so cutting off that
    // product would show 28 and 56.
    EXPECT_EQ(progressPercent(29, 100), 29);
    EXPECT_EQ(progressPercent(1, 3), 33);
    EXPECT_EQ(progressPercent(57, 100), 57);
    EXPECT_EQ(progressPercent(3, 0), 0) << "a chapter without sections";
    EXPECT_DOUBLE_EQ(progressFraction(3, 0), 0);
}

TEST(GuildRaidRulesTest, HitPointsLeftPointStatesAndShares) {
    // 400 and 600 left out of 2000 in all make one half.
    EXPECT_DOUBLE_EQ(hpRate({{1000, 400}, {1000, 600}}), 0.5);
    EXPECT_DOUBLE_EQ(hpRate({}), 1) << "no monsters: a full bar";
    EXPECT_DOUBLE_EQ(hpRate({{0, 0}}), 1) << "no full hit points";
    // The point comes first and the chapter's current section second. A passed chapter has 0
    // there, which puts every point ahead of it.
    EXPECT_EQ(pointState(13, 13), CURRENT);
    EXPECT_EQ(pointState(11, 13), KILLED);
    EXPECT_EQ(pointState(14, 13), AHEAD);
    EXPECT_EQ(pointState(11, 0), AHEAD) << "a passed chapter";
    // The share is a fraction of one, shown with two decimals even when they are zeros.
    EXPECT_EQ(shareText(0.4567), "45.67%");
    EXPECT_EQ(shareText(0.125), "12.50%");
    EXPECT_EQ(shareText(0.29), "29.00%");
}

TEST(GuildRaidRulesTest, TheRankingLeavesOutNoDamageAndOrdersTheRestLargestFirst) {
    std::vector<guildRaid::GuildTeamPlayer> players(4);
    players[0].name = "松间客", players[0].damage = 300;
    players[1].name = "溪边人", players[1].damage = 0;
    players[2].name = "石上人", players[2].damage = 900;
    players[3].name = "云中鹤", players[3].damage = 500;
    // Ranks are given after the filter and the sort: 900, 500 and 300 become 1, 2 and 3, and the
    // player without damage leaves no gap.
    const auto ranked = ranking(players);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].name, "石上人");
    EXPECT_EQ(ranked[0].rank, 1);
    EXPECT_EQ(ranked[2].name, "松间客");
    EXPECT_EQ(ranked[2].rank, 3);
}

}  // namespace
