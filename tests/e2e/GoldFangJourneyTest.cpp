// The gem workshop road: a role of its own opens the workshop from the town's
// building, puts a sword into the inlay panel and drags a gem onto its open
// socket, combines two equal gems into the next one and enchants a gem; the
// stand-in logs every request, takes the copper each costs, and the screens
// show its answers.
#include <gtest/gtest.h>

#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/goldFang/GoldFangMediator.h"
#include "client/goldFang/GoldFangView.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// The grid slot of the workshop that shows the item, or -1.
int slotOf(const std::string& guid) {
    auto m = std::dynamic_pointer_cast<goldFang::GoldFangMediator>(
        utils::Module::RetrieveMediator(goldFang::GoldFangMediator::NAME));
    auto v = m ? m->screen() : nullptr;
    for (int i = 0; v && i < goldFang::GoldFangView::ROW_COL; ++i)
        if (v->itemAt(i) && v->itemAt(i)->Guid() == guid) return i;
    return -1;
}

std::string slotPath(int i) { return "goldF_ui/slot_" + std::to_string(i); }

TEST_F(Journey, APlayerSetsCombinesAndEnchantsGemsInTheWorkshop) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "jin07", "731208", "宝石匠人"));
    ASSERT_TRUE(ui->waitFor("lianjinfangMc", 10000));
    // The workshop stands at the town's far end: the player turns the wheel
    // until it is in view.
    for (int notch = 0; notch < 40 && ui->bounds("lianjinfangMc").x + ui->bounds("lianjinfangMc").width > 1100;
         ++notch) {
        stage->pointerWheel(560, 300, -1);
        ui->idle(40);
    }
    ASSERT_TRUE(ui->tap("lianjinfangMc"));
    ASSERT_TRUE(ui->waitFor("goldF_ui/XiangQian_mc", 20000)) << "the workshop on its inlay tab";
    ui->idle(500);
    EXPECT_EQ(ui->text("goldF_ui/coinTf"), "60000");

    // The bag: the sword into the panel, a gem onto its open socket.
    ASSERT_TRUE(ui->tap("goldF_ui/tablist2/tab_3"));
    ui->idle(300);
    const int sword = slotOf("宝-22");
    ASSERT_GE(sword, 0) << "the sword on the first page";
    ASSERT_TRUE(ui->tap(slotPath(sword)));
    ui->idle(300);
    EXPECT_EQ(ui->text("XiangQian_mc/nameTf"), "青锋剑");
    const int gem = slotOf("宝-23");
    ASSERT_GE(gem, 0) << "the gem on the first page";
    ASSERT_TRUE(ui->drag(slotPath(gem), "XiangQian_mc/gem_tile_0"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("gems set 8001 into 宝-22 socket 0"); }, "the set 5013"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("XiangQian_mc/gem_tile_0/attrTf"), "攻击+12.5") << "the set gem in its socket";
    EXPECT_LT(slotOf("宝-23"), 0) << "the gem left the bag";
    screenshot("goldfang_01_inlay.png");

    // Two equal gems combine into the next one for 500 copper.
    ASSERT_TRUE(ui->tap("goldF_ui/tablist/tab_1"));
    ASSERT_TRUE(ui->waitFor("goldF_ui/HeCheng_mc", 5000));
    ui->idle(300);
    const int first = slotOf("宝-24");
    ASSERT_GE(first, 0);
    ASSERT_TRUE(ui->tap(slotPath(first)));
    ui->idle(300);
    EXPECT_EQ(ui->text("HeCheng_mc/costTf"), "500");
    screenshot("goldfang_02_compose.png");
    ASSERT_TRUE(ui->tap("HeCheng_mc/composeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("gems combined two 8001 into 8002"); }, "the combine 5018"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("goldF_ui/coinTf"), "59500") << "the copper the combine took";
    EXPECT_LT(slotOf("宝-24"), 0);
    EXPECT_LT(slotOf("宝-25"), 0);

    // The enchant tab: the level-2 attack gem (enchant type 1) to level 1 for 1000 copper and a stone.
    ASSERT_TRUE(ui->tap("goldF_ui/tablist/tab_2"));
    ASSERT_TRUE(ui->waitFor("goldF_ui/FuMo_mc", 5000));
    ui->idle(300);
    const int enchanted = slotOf("宝-26");
    ASSERT_GE(enchanted, 0);
    ASSERT_TRUE(ui->tap(slotPath(enchanted)));
    ui->idle(300);
    EXPECT_EQ(ui->text("FuMo_mc/costTf"), "1000");
    EXPECT_EQ(ui->text("FuMo_mc/needNumTf1"), "/8") << "the stones the role holds";
    // Its own attack, and the next level's attack gem beside it.
    EXPECT_EQ(ui->text("FuMo_mc/dyTf1"), "攻击+");
    EXPECT_EQ(ui->text("FuMo_mc/bnumTf1"), "30");
    EXPECT_EQ(ui->text("FuMo_mc/anumTf1"), "55");
    screenshot("goldfang_03_enchant.png");
    ASSERT_TRUE(ui->tap("FuMo_mc/fumoBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("gems enchanted 宝-26 to level 1"); }, "the enchant 5272"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("FuMo_mc/costTf"), "2000") << "the next level's cost";
    EXPECT_EQ(ui->text("FuMo_mc/needNumTf1"), "/7");
    EXPECT_EQ(ui->text("goldF_ui/coinTf"), "58500");

    // The level-2 gem the combine made has its item's enchant type: its first
    // step's figures, materials and cost, and the enchant is answered.
    int made = -1;
    for (int i = 0; i < goldFang::GoldFangView::ROW_COL && made < 0; ++i) {
        auto m = std::dynamic_pointer_cast<goldFang::GoldFangMediator>(
            utils::Module::RetrieveMediator(goldFang::GoldFangMediator::NAME));
        auto item = m && m->screen() ? m->screen()->itemAt(i) : nullptr;
        if (item && item->ItemID() == 8002 && item->Guid() != "宝-26") made = i;
    }
    ASSERT_GE(made, 0) << "the combined gem in the grid";
    ASSERT_TRUE(ui->tap(slotPath(made)));
    ui->idle(300);
    EXPECT_EQ(ui->text("FuMo_mc/costTf"), "1000");
    EXPECT_EQ(ui->text("FuMo_mc/hasNumTf1"), "1");
    EXPECT_EQ(ui->text("FuMo_mc/needNumTf1"), "/7");
    ASSERT_TRUE(ui->tap("FuMo_mc/fumoBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("gems enchanted") == 2; }, "the second enchant 5272"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("goldF_ui/coinTf"), "57500") << "its 1000 copper";
}

}  // namespace
