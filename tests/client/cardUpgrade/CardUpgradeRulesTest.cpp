// The card workshop's sums on the cases that matter: the feed cap, the level
// a feed reaches, the cost, the picker's order and modes, the quick fill and
// the resolve split.
#include <gtest/gtest.h>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/cardUpgrade/vo/ViceCardInfo.h"
#include "platform/core/Error.h"

namespace {

using namespace cardUpgrade;

// Builds an item that passes for a plain fighter card: the defaults mean not worn, star 1, level 0
// and quality 0. Tests override just the field under check, so a changed default would shift
// several cases at once.
std::shared_ptr<GameLogic::FighterCard> card(const std::string& guid, int id, int totalExp, int worn = 0, int star = 1,
                                             int level = 0, int quality = 0) {
    auto c = std::make_shared<GameLogic::FighterCard>();
    c->setGuid(guid);
    c->setItemID(id);
    c->setStack(1);
    c->worn = worn;
    c->fighter = std::make_shared<GameLogic::Fighter>();
    c->fighter->totalExp = totalExp;
    c->fighter->starlv = star;
    c->fighter->level = level;
    c->fighter->quality = quality;
    return c;
}

// Here exp is the worth of one unit, so a stack of 9 at 100 can feed up to 900. The item id is the
// same for the whole helper; tests tell experience cards apart by guid.
std::shared_ptr<GameLogic::ExpCard> expCard(const std::string& guid, int exp, int stack) {
    auto e = std::make_shared<GameLogic::ExpCard>();
    e->setGuid(guid);
    e->setItemID(70004);
    e->exp = exp;
    e->setStack(stack);
    return e;
}

// Pairs of level and T(level). Row L+1 holds the experience that lifts a card from L to L+1, and
// the last row marks where the preview must stop.
const LevelTable kTable{{4, 80}, {5, 100}, {6, 200}, {7, 400}};

TEST(CardUpgradeRules, TheFeedCapCountsTheCardsOwnLevelAndTheLevelsUpToThePlayers) {
    // The cap is 750. The card's own row counts less the 30 it already holds, then rows 5, 6 and 7
    // follow in full.
    EXPECT_EQ(feedCap(kTable, 4, 30, 7), 80 - 30 + 100 + 200 + 400);
    EXPECT_EQ(feedCap(kTable, 7, 30, 5), 400 - 30) << "at or above the player's level: T(L) - e";
    EXPECT_EQ(feedCap({{1, 10}, {2, 20}, {3, 30}}, 0, 5, 3), 60 - 5) << "no row for level 0: T(1) + ... + T(P) - e";
}

TEST(CardUpgradeRules, AFeedTotalReachesItsLevelWithTheRestLeft) {
    // 30 held plus 300 fed is 330; less T(5) = 100 and T(6) = 200 that leaves 30, too little for
    // T(7) = 400. Row 4 plays no part here, though the feed cap counts it.
    const auto p = previewLevel(kTable, 4, 30, 300);
    EXPECT_EQ(p.level, 6);
    EXPECT_EQ(p.rest, 30);
    // 30 + 70 meets T(5) = 100 exactly, so the level is reached with nothing left: the comparison
    // includes equality.
    const auto exact = previewLevel(kTable, 4, 30, 70);
    EXPECT_EQ(exact.level, 5);
    EXPECT_EQ(exact.rest, 0);
    EXPECT_EQ(previewLevel(kTable, 7, 0, 5000).level, 7) << "no row for level 8: the preview ends there";
}

TEST(CardUpgradeRules, TheCostIsPerExpCardUnitAndPerFighterCard) {
    std::vector<ViceCardInfo> list{{card("a", 3001, 10), 1}, {expCard("e", 100, 9), 3}};
    // One fighter card and three experience units make four units at 500, 2000 in all. What the
    // cards are worth as experience does not enter the cost.
    EXPECT_EQ(feedCost(4, list), 500 + 1500);
}

TEST(CardUpgradeRules, ThePickerListsWornCardsBySlotThenTheHighestValueFirst) {
    // The input is out of order on purpose, with w2 ahead of w1 and three items tied at 300. The
    // tie puts fighter cards before the experience card, whose item id is the highest, and among
    // the fighter cards the higher id comes first.
    std::vector<std::shared_ptr<GameLogic::Item>> items{card("f3001", 3001, 300), expCard("e300", 300, 5),
                                                        card("w2", 3005, 10, 2),  card("f3002", 3002, 300),
                                                        card("w1", 3006, 10, 1),  card("f500", 3003, 500)};
    sortForPicker(items);
    std::vector<std::string> order;
    for (const auto& i : items) order.push_back(i->Guid());
    EXPECT_EQ(order, (std::vector<std::string>{"w1", "w2", "f500", "f3002", "f3001", "e300"}));
    // Checking neighbours in reverse catches a comparison that answers true both ways, which
    // std::sort does not allow.
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        EXPECT_FALSE(pickerBefore(*items[i + 1], *items[i])) << "a strict weak ordering, " << i;
}

TEST(CardUpgradeRules, EachPickerModeListsItsCards) {
    auto plain = card("p", 3001, 10), advanced = card("q", 3001, 10, 0, 4, 5, 2), worn = card("w", 3001, 10, 1);
    auto exp = expCard("e", 100, 3);
    struct Case {
        int mode;
        std::vector<bool> listed;  // plain, advanced, worn, exp, target
    };
    for (const auto& c :
         {Case{TARGET, {true, true, true, false, true}}, Case{FEED, {true, false, false, true, false}},
          Case{ADVANCE, {true, true, true, false, true}}, Case{DEFLATION, {false, true, false, false, false}}}) {
        std::vector<bool> got;
        for (const auto& item : std::vector<std::shared_ptr<GameLogic::Item>>{plain, advanced, worn, exp})
            got.push_back(listedIn(c.mode, *item, "t"));
        // The target differs from the plain card in its guid alone, so the feed row's true for one
        // and false for the other shows that the match with "t" excludes it.
        auto target = card("t", 3001, 10);
        got.push_back(listedIn(c.mode, *target, "t"));
        EXPECT_EQ(got, c.listed) << "mode " << c.mode;
    }
}

TEST(CardUpgradeRules, TheQuickFillStaysBelowTheCapWithEightUnitsAtMost) {
    // Only the last two entries may be used. The others drop out as the target, a worn card, a
    // star-3 card and a card already at level 2.
    std::vector<std::shared_ptr<GameLogic::Item>> cards{
        card("t", 3001, 50),           card("worn", 3001, 10, 1),
        card("star3", 3001, 10, 0, 3), card("levelled", 3001, 10, 0, 1, 2),
        card("small", 3002, 40),       expCard("e", 100, 20)};
    auto fill = quickFill(cards, "t", 480);
    ASSERT_EQ(fill.selection.size(), 2u);
    EXPECT_EQ(fill.selection[0].guid(), "small");
    EXPECT_EQ(fill.selection[1].guid(), "e");
    EXPECT_EQ(fill.selection[1].count, 4) << "40 + 4 x 100 = 440 < 480; a fifth unit would reach 540";
    EXPECT_TRUE(fill.candidates);

    // Fifty units of 1 would stay far below the cap of 1000, so the limit of eight units is what
    // ends the fill.
    auto many = quickFill({expCard("e", 1, 50)}, "t", 1000);
    ASSERT_EQ(many.selection.size(), 1u);
    EXPECT_EQ(many.selection[0].count, 8);

    auto none = quickFill({card("t", 3001, 50), card("worn", 3001, 10, 1)}, "t", 1000);
    EXPECT_FALSE(none.candidates) << "warning 236";
    // An empty selection has two causes, and the candidates flag separates them: nothing eligible
    // in the bag, or something eligible whose first unit already meets the cap.
    auto tooBig = quickFill({expCard("e", 500, 3)}, "t", 500);
    EXPECT_TRUE(tooBig.candidates);
    EXPECT_TRUE(tooBig.selection.empty()) << "warning 237: reaching the cap is not below it";
}

// The total is divided by the values from the highest down. Whatever is left before the last kind
// yields rest / v(C) cards plus one more, even when the division is exact; a rest of 0 yields
// none.
TEST(CardUpgradeRules, TheResolveSplitAddsACCardForAnyRest) {
    const std::array<int, 4> v{1000, 500, 200, 100};
    EXPECT_EQ(resolveSplit(1200, v), (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(resolveSplit(2000, v), (std::array<int, 4>{2, 0, 0, 0})) << "an exact multiple of v(S)";
    EXPECT_EQ(resolveSplit(1050, v), (std::array<int, 4>{1, 0, 0, 1})) << "a rest below v(C)";
    // 1150 gives one S and leaves 150, below v(A) and v(B); 150 / 100 is 1, and the extra card
    // makes 2.
    EXPECT_EQ(resolveSplit(1150, v), (std::array<int, 4>{1, 0, 0, 2}));
    EXPECT_EQ(resolveSplit(200, {1000, 500, 300, 100}), (std::array<int, 4>{0, 0, 0, 3})) << "r3 = 200: 2 + 1";
    EXPECT_EQ(resolveSplit(0, v), (std::array<int, 4>{}));
    // A value of 0 cannot be a divisor, so the kind gets 0 cards and the rest passes on: 700 - 500
    // leaves 200, then 2 + 1.
    EXPECT_EQ(resolveSplit(700, {0, 500, 0, 100}), (std::array<int, 4>{0, 1, 0, 3})) << "a kind of no value is skipped";
}

TEST(CardUpgradeMessages, TheResultsNeedTheirFlag) {
    platform::ByteArray empty;
    EXPECT_THROW(ReturnResolveFightCardResultSrvPtl::parse(empty), platform::RangeError);
    platform::ByteArray yes;
    yes.writeBoolean(true);
    EXPECT_TRUE(ReturnDeflationFightCardResultSrvPtl::parse(yes).suc);
}

}  // namespace
