// The life souls' sums: pages and row locks, the price of opening rows,
// where a dropped soul goes, the devour preview's levels, cost and bars, the
// animation step and the one-key order. Every table index past its end
// reads as none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/lifeSoul/LifeSoulRules.h"
#include "tests/client/utils/TestTables.h"

namespace {

using namespace lifeSoul;

// Sets only what a test varies. Quality and attribute are not given here: the tests rely on the id
// and on the item table that the fixture loads.
std::shared_ptr<GameLogic::LifeSoulItem> soul(int id, const std::string& guid, int level = 0, int totalExp = 0) {
    auto s = std::make_shared<GameLogic::LifeSoulItem>();
    s->setItemID(id);
    s->setGuid(guid);
    s->level = level;
    s->totalExp = totalExp;
    return s;
}

// Rows count from 1 and row i costs ten times i, so a sum tells which rows went into it: 150 can
// only be rows 7 and 8 when two neighbours are bought.
std::vector<utils::LifeSoulPackageOpenVo> prices() {
    std::vector<utils::LifeSoulPackageOpenVo> rows;
    for (int i = 1; i <= 16; ++i) rows.push_back({i, 7103, i * 10});
    return rows;
}

class LifeSoulRules : public ::testing::Test {
protected:
    testing_tables::Tables tables;
    void SetUp() override {
        // The item table is the project's own resource, read in binary so its bytes reach the
        // tables unchanged. The ids used below therefore depend on that file's entries.
        std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml", std::ios::binary);
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
};

TEST_F(LifeSoulRules, PagesAndRowLocks) {
    // A page holds 16 slots in four rows of four, so 64 slots make 64 / 16 = 4 pages.
    EXPECT_EQ(pageCount(64), 4);
    EXPECT_EQ(pageCount(8), 1) << "a bag under a page still has one";
    EXPECT_EQ(pageCount(0), 1);
    // 24 open slots: six rows.
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(rowLocked(24, 1, r)) << r;
    EXPECT_FALSE(rowLocked(24, 2, 0));
    EXPECT_FALSE(rowLocked(24, 2, 1));
    EXPECT_TRUE(rowLocked(24, 2, 2));
    EXPECT_TRUE(rowLocked(24, 2, 3));
    // Price rows are numbered from 1 through the whole bag: page 2, row 2 is 4 + 2 + 1 = 7.
    EXPECT_EQ(rowPrice(prices(), 7), 70);
    EXPECT_EQ(rowPrice(prices(), 8), 80);
    EXPECT_EQ(rowPrice(prices(), 17), std::nullopt) << "past the table";
    EXPECT_EQ(rowPrice(prices(), 0), std::nullopt);
}

TEST_F(LifeSoulRules, OpeningALaterRowOpensEveryClosedRowUpToIt) {
    // Page 2, row 3 is bag row 8. With 24 slots open, six rows are open already, so rows 7 and 8
    // are bought together, four slots each.
    const auto both = openRows(prices(), 24, 2, 3);
    EXPECT_EQ(both.cost, 70 + 80);
    EXPECT_EQ(both.slots, 8);
    const auto one = openRows(prices(), 24, 2, 2);
    EXPECT_EQ(one.cost, 70);
    EXPECT_EQ(one.slots, 4);
    EXPECT_EQ(openRows(prices(), 24, 1, 3).slots, 0) << "an open row opens nothing";
    auto short_ = prices();
    // Leaves prices for rows 1 to 6 only. Row 7 then has none, and the whole offer is dropped
    // rather than priced in part.
    short_.resize(6);
    const auto unpriced = openRows(short_, 24, 2, 3);
    EXPECT_FALSE(unpriced.cost) << "a row without a price is not offered";
    EXPECT_EQ(unpriced.slots, 0);
}

TEST_F(LifeSoulRules, ADropGoesToTheFirstOpenEmptyCellOnePerAttribute) {
    // 6111 hp (30), 6112 defence (36), 6113 critical (38), 6114 and 6101 attack (34).
    std::vector<CellView> cells(8);
    cells[0] = {true, soul(6111, "a")};
    cells[1] = {true, soul(6112, "b")};
    cells[2] = {false, nullptr};
    cells[3] = {true, nullptr};
    // Cell 2 is empty but closed, so the search passes it and settles on cell 3. Attribute 34 is
    // not among the 30 and 36 already set.
    const auto p = placeSoul(cells, 34);
    EXPECT_FALSE(p.sameType);
    EXPECT_EQ(p.place, 3);
    // The matching attack soul lies behind the free cell 3. A search that stopped at the first
    // free cell would miss it.
    cells[5] = {true, soul(6101, "c")};
    EXPECT_TRUE(placeSoul(cells, 34).sameType) << "every cell is checked, not only those before the free one";
    std::vector<CellView> full(8, CellView{true, nullptr});
    for (int i = 0; i < 8; ++i) full[static_cast<std::size_t>(i)].soul = soul(6111, "x" + std::to_string(i));
    EXPECT_TRUE(placeSoul(full, 30).sameType);
    std::vector<CellView> closed(8);
    EXPECT_FALSE(placeSoul(closed, 34).place) << "no open cell";
}

TEST_F(LifeSoulRules, LevelsCostAndBars) {
    // Each row is a level followed by the needs of qualities 1 to 4. A soul at level 0 uses the
    // first row, so quality 2 needs 100 and then 200.
    std::vector<utils::LifeSoulUpExp> table = {{1, 10, 100, 40, 80}, {2, 20, 200, 80, 160}};
    // A quality 2 soul at level 0 with 30 experience.
    EXPECT_EQ(levelsGained(table, 0, 2, 30 + 70), 1) << "an exact threshold reaches the next level";
    EXPECT_EQ(levelsGained(table, 0, 2, 30 + 69), 0);
    // 5300 pays 100 and 200 for two levels; the 5000 left over buy nothing, as no third row
    // exists.
    EXPECT_EQ(levelsGained(table, 0, 2, 100 + 200 + 5000), 2) << "the table's last row is the highest counted";
    EXPECT_EQ(levelsGained(table, 0, 0, 5000), 0) << "quality 0 has no thresholds";
    EXPECT_EQ(levelsGained(table, 0, 5, 5000), 0) << "nor has quality 5";
    EXPECT_EQ(levelsGained(table, 7, 2, 5000), 0) << "a level past the table";
    // The bar is 220 wide at its fullest, so 99 of 100 gives 217.8.
    EXPECT_DOUBLE_EQ(barWidth(99, needOf(table, 0, 2)), 99.0 / 100 * 220);
    EXPECT_DOUBLE_EQ(barWidth(500, needOf(table, 0, 2)), 220) << "full past the need";
    EXPECT_DOUBLE_EQ(barWidth(10, std::nullopt), 0);
    // Level 2 would need a third row, so there is no next need.
    EXPECT_EQ(needOf(table, 2, 1), std::nullopt);
    EXPECT_EQ(needOf(table, 1, 4), 160);

    // A green soul at level 0 and a purple one at level 2: 300 + 2700.
    EXPECT_EQ(devourCost({soul(6111, "g", 0), soul(6113, "p", 2)}), 3000);
    EXPECT_EQ(devourCost({}), 0);
}

TEST_F(LifeSoulRules, TheAnimationStepAlwaysMoves) {
    struct Case {
        // The step is an eighteenth of the need, rounded up and never below 1: 181 / 18 is just
        // over 10 and gives 11. A step of 0 would leave the animation standing for ever.
        int need, step;
    } cases[] = {{180, 10}, {181, 11}, {17, 1}, {1, 1}, {0, 1}, {-5, 1}, {18, 1}, {19, 2}};
    for (const auto& c : cases) EXPECT_EQ(animationStep(c.need), c.step) << c.need;
}

TEST_F(LifeSoulRules, OneKeyTakesTheTickedQualitiesInBoxOrderNeverTheMainSoul) {
    // 6111 green (1), 6112 blue (2), 6113 purple (3), 6101 purple, 6114 orange (4).
    std::vector<GameLogic::ItemPtr> list = {soul(6113, "p1"), soul(6111, "g1"), soul(6101, "main"),
                                            soul(6114, "o1"), soul(6111, "g2"), soul(6113, "p2")};
    // The ticks come as purple, then green, yet green comes out first. Within a quality the list's
    // order holds, so g1 precedes g2. The main soul is purple and ticked but is left out, and
    // orange o1 was not ticked.
    const auto order = oneKeyOrder(list, {3, 1}, "main");
    std::vector<std::string> guids;
    for (const auto& s : order) guids.push_back(s->Guid());
    EXPECT_EQ(guids, (std::vector<std::string>{"g1", "g2", "p1", "p2"}));
    EXPECT_TRUE(oneKeyOrder(list, {}, "main").empty());
}

}  // namespace
