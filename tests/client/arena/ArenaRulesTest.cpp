// The arena's decisions: report ages, the attempts purchase box and its gold
// check, the cooldown text, win rates, the prize tier rows and realm bonuses.
#include <gtest/gtest.h>

#include "client/arena/ArenaRules.h"
#include "client/billboard/BillboardView.h"

namespace {

using arena::ArenaRules;

// The limits are strict: 3600 seconds still read as 60 minutes and 3601 become 1 hour. Counts are
// cut to whole units, so 59 seconds give 0 minutes, and 2419200 seconds, 28 days, give 4 weeks.
TEST(ArenaRulesTest, AReportsAgeTakesTheFirstUnitItExceeds) {
    struct Case {
        std::int64_t seconds, n;
        int unit;
    };
    for (const Case c : {Case{59, 0, 2013}, Case{3600, 60, 2013}, Case{3601, 1, 2014}, Case{86400, 24, 2014},
                         Case{604800, 7, 2015}, Case{2419200, 4, 2016}, Case{2419201, 1, 2017}}) {
        const auto age = ArenaRules::reportAge(c.seconds);
        EXPECT_EQ(age.n, c.n) << c.seconds;
        EXPECT_EQ(age.unitText, c.unit) << c.seconds;
    }
}

// Attempts left and a held item choose the box: 201 and 203 are paid with gold, 202 and 204 with
// one item. The discount applies while attempts are left and is cut down: 15 x 0.85 = 12.75 shows
// 12, while with none left 20 stays 20.
TEST(ArenaRulesTest, BuyingAttemptsChoosesItsBoxAndChecksTheFullPrice) {
    struct Case {
        int left;
        bool item;
        double discount;
        int money, box, param;
    };
    for (const Case c :
         {Case{2, false, 0.8, 20, 201, 16}, Case{2, false, 0.85, 15, 201, 12}, Case{0, false, 0.8, 20, 203, 20},
          Case{2, true, 0.8, 20, 202, 1}, Case{0, true, 1, 20, 204, 1}}) {
        const auto box = ArenaRules::buyAttemptsBox(c.left, c.item, c.discount, c.money);
        EXPECT_EQ(box.id, c.box) << c.left << " " << c.discount;
        EXPECT_EQ(box.param, c.param) << c.left << " " << c.discount;
    }
    EXPECT_TRUE(ArenaRules::needsCharge(201, 18, 20, false)) << "18 gold after box 201 showing 16: the full 20 counts";
    EXPECT_FALSE(ArenaRules::needsCharge(201, 20, 20, false));
    EXPECT_FALSE(ArenaRules::needsCharge(202, 0, 20, true));
    EXPECT_FALSE(ArenaRules::needsCharge(203, 0, 20, true)) << "an attack item needs no gold";
}

TEST(ArenaRulesTest, TheCooldownShowsMinutesModuloAnHour) {
    EXPECT_EQ(ArenaRules::cooldownText(125000), "02:05");
    // 3725 seconds are 62 minutes and 5 seconds; the hour is dropped, leaving 02:05.
    EXPECT_EQ(ArenaRules::cooldownText(3725000), "02:05");
    EXPECT_EQ(ArenaRules::cooldownText(0), "00:00");
    EXPECT_EQ(ArenaRules::cooldownText(-5), "00:00");
}

TEST(ArenaRulesTest, WinRatesAreWholePercentages) {
    EXPECT_EQ(ArenaRules::winCount(3, 4), "3/7");
    // Wins and losses add up to the total, so 3 of 7 is 42.8 percent, cut to 42. With no fights
    // the total is 0 and must not be divided by.
    EXPECT_EQ(ArenaRules::winRate(3, 4), "42%");
    EXPECT_EQ(ArenaRules::winCount(0, 0), "0/0");
    EXPECT_EQ(ArenaRules::winRate(0, 0), "0%");
}

TEST(ArenaRulesTest, TheSixBestTiersReadAsPlacesThenRanges) {
    // The tiers come as last places, worst first, and the rows turn them round. Each row starts
    // one place after the better tier ends, so 50 after 10 gives 11 to 50.
    const auto rows = ArenaRules::rankingRows({100, 50, 10, 3, 2, 1});
    ASSERT_EQ(rows.size(), 6u);
    const std::pair<int, int> want[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 50}, {51, 100}};
    for (std::size_t r = 0; r < 6; ++r) {
        EXPECT_EQ(rows[r].from, want[r].first) << r;
        EXPECT_EQ(rows[r].to, want[r].second) << r;
    }
    // Fewer than six tiers: the missing rows have no entry (no index below 0).
    const auto few = ArenaRules::rankingRows({10, 1});
    // The entry is the index in the list as given, so the best tier of {10, 1} is entry 1.
    EXPECT_EQ(few[0].entry, 1);
    EXPECT_EQ(few[1].entry, 0);
    for (std::size_t r = 2; r < 6; ++r) EXPECT_EQ(few[r].entry, -1) << r;
    // With more than six tiers the rows hold the first three, a gap of -1 and the last two.
    EXPECT_EQ(ArenaRules::reachRows(7), (std::vector<int>{0, 1, 2, -1, 5, 6}));
    EXPECT_EQ(ArenaRules::reachRows(2), (std::vector<int>{0, 1, -1, -1, -1, -1}));
}

TEST(ArenaRulesTest, RealmBonusesAndTextPieces) {
    // Fractions read as percentages, larger values as plain numbers.
    EXPECT_EQ(ArenaRules::bonusText(0.05), "5%");
    EXPECT_EQ(ArenaRules::bonusText(0.25), "25%");
    EXPECT_EQ(ArenaRules::bonusText(120), "120");
    // Both cuts count characters, not bytes: these five characters take 15 bytes in UTF-8.
    EXPECT_EQ(ArenaRules::utf8Head("战力排名：|param1|", 5), "战力排名：");
    EXPECT_EQ(ArenaRules::utf8Tail("战力排名：|param1|", 2), "排名：|param1|");
}

TEST(ArenaRulesTest, TheFloorBoardShowsHundredsAndTheRest) {
    // 1203 splits into 12 and 3; the rest gets no leading zero.
    EXPECT_EQ(billboard::BillboardView::formatValue(5, "1203"), "12-3");
    EXPECT_EQ(billboard::BillboardView::formatValue(5, "1200"), "12-0");
    EXPECT_EQ(billboard::BillboardView::formatValue(2, "1203"), "1203");
}

}  // namespace
