// The forge road: a role with the forge's tabs open (but casting) opens the
// forge from the town, strengthens a sword once and in one go, refines it with
// a lock, batch-refines it, picks a roll and saves it, and reads the rule
// popup; another decomposes two pieces for copper and coin back, opens a
// socket, god-casts the sword and casts one from a recipe; the stand-in logs
// every request and the screens show its answers.
#include <gtest/gtest.h>

#include "client/basic/Module.h"
#include "client/smithy/SmithyMediator.h"
#include "client/smithy/SmithyView.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

bool anyShown(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

TEST_F(Journey, APlayerStrengthensAndRefinesASwordAtTheForge) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "tie06", "517390", "铁匠学徒"));
    ASSERT_TRUE(ui->waitFor("tiejiangpuMc", 10000));
    ASSERT_TRUE(ui->tap("tiejiangpuMc"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/strengthen_mc", 20000)) << "the forge on its strengthen tab";
    // The forge's feature guide opens with its dialogue.
    ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000)) << "the feature guide's dialogue";
    ui->idle(500);
    screenshot("smithy_00_guide.png");
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ui->idle(500);

    // Casting stays locked for this role.
    ASSERT_TRUE(ui->tap("smithy_ui/tablist/tab_5"));
    ui->idle(300);
    EXPECT_EQ(boxesOf(71), 1) << "the casting tab's box";
    ASSERT_TRUE(ui->tap("btn1"));
    ui->idle(300);

    // The bag tab lists the role's own swords first; a tap puts one into the panel.
    ASSERT_TRUE(ui->tap("smithy_ui/tablist2/tab_3"));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("smithy_ui/slot_0"));
    ui->idle(300);
    EXPECT_EQ(ui->text("strengthen_mc/costTf"), "x300");
    ASSERT_TRUE(ui->tap("strengthen_mc/strengthenBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("forge strengthen 铁-30 -> level 3"); }, "the step 4420"));
    ui->idle(1000);
    // The sword grows its attack alone, 12.5 a level as the item table gives it.
    EXPECT_EQ(ui->text("strengthen_mc/anameTf0"), "攻击");
    EXPECT_EQ(ui->text("strengthen_mc/anumTf0"), "+37.5") << "the bonus after the step";
    EXPECT_EQ(ui->text("strengthen_mc/anameTf1"), "") << "no row of an attribute the sword lacks";
    screenshot("smithy_01_strengthen.png");

    // In one go: the cost first (5222, box 3006), then the strengthening (5218).
    ASSERT_TRUE(ui->tap("strengthen_mc/batchBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(3006) == 1; }, "box 3006 with the cost"));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("forge one-key 铁-30 -> level 8"); }, "the one-key 5218"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("strengthen_mc/anumTf0"), "+100");

    // Refine with the first property locked (box 526 once).
    ASSERT_TRUE(ui->tap("smithy_ui/tablist/tab_1"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/baptize_mc", 5000));
    ASSERT_TRUE(ui->tap("smithy_ui/tablist2/tab_3"));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("smithy_ui/slot_0"));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("baptize_mc/attr_sp0/check_box"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(526) == 1; }, "the lock notice 526"));
    ASSERT_TRUE(ui->tap("btn1"));
    ui->idle(300);
    EXPECT_EQ(ui->text("baptize_mc/costTf"), "x 10");
    const std::string before = ui->text("baptize_mc/attr_sp1/attrTf");
    ASSERT_TRUE(ui->tap("baptize_mc/baptizeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("forge refine 铁-30 (1 locked)"); }, "the refine 4409"));
    ui->idle(1000);
    EXPECT_NE(ui->text("baptize_mc/attr_sp1/attrTf"), before) << "the refined property";
    EXPECT_EQ(ui->text("baptize_mc/attr_sp0/attrTf").substr(0, 6), "攻击") << "the locked property stays";
    screenshot("smithy_02_refine.png");

    // Batch: five rolls (box 2712 for the lock's gold), pick the third, save it.
    ASSERT_TRUE(ui->tap("baptize_mc/batchBtn"));
    ASSERT_TRUE(ui->waitFor("smithy_BatchBaptizePanel", 5000));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("smithy_BatchBaptizePanel/batchBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(2712) == 1; }, "box 2712"));
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("forge pick 铁-30 roll 0"); }, "the rolls and the forced pick"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("smithy_BatchBaptizePanel/check2"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("forge pick 铁-30 roll 2"); }, "the pick 5135"));
    ui->idle(300);
    const std::string picked = ui->text("smithy_BatchBaptizePanel/item_2_1/tTf");
    screenshot("smithy_03_batch.png");
    ASSERT_TRUE(ui->tap("smithy_BatchBaptizePanel/saveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("forge save 铁-30 roll 2"); }, "the save 4415"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("smithy_BatchBaptizePanel/item1/tTf"), picked) << "the saved roll is the equipment's";
    ASSERT_TRUE(ui->tap("smithy_BatchBaptizePanel/CloseBtn"));
    ui->idle(500);

    // The sword's tip shows the refined property.
    ASSERT_TRUE(ui->tap("smithy_ui/slot_0"));
    ui->idle(1000);
    EXPECT_TRUE(anyShown(textsShown(), picked)) << "the tip of the sword";
    screenshot("smithy_04_tip.png");
}

TEST_F(Journey, APlayerReadsTheInlayRules) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "tie06", "517390", "铁匠学徒"));
    ASSERT_TRUE(ui->waitFor("tiejiangpuMc", 10000));
    ASSERT_TRUE(ui->tap("tiejiangpuMc"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/strengthen_mc", 20000));
    ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000)) << "the feature guide's dialogue";
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ui->idle(500);
    // Closing the forge leads back to the town.
    ASSERT_TRUE(ui->tap("smithy_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("smithy_ui"); }, "the forge closed"));
    EXPECT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000)) << "the town's bar";
    ui->idle(1000);
    screenshot("smithy_06_town_after.png");

    // The inlay rules are read from the gem workshop's rule button (the forge
    // hears the same request while it is open: its screen test covers that).
    for (int notch = 0; notch < 40 && ui->bounds("lianjinfangMc").x + ui->bounds("lianjinfangMc").width > 1100;
         ++notch) {
        stage->pointerWheel(560, 300, -1);
        ui->idle(40);
    }
    ASSERT_TRUE(ui->tap("lianjinfangMc"));
    ASSERT_TRUE(ui->waitFor("goldF_ui/XiangQian_mc/ruleBtn", 20000)) << "the workshop on its inlay tab";
    ui->idle(500);
    ASSERT_TRUE(ui->tap("goldF_ui/XiangQian_mc/ruleBtn"));
    ASSERT_TRUE(ui->waitFor("inlay_rule/ruleArea", 5000));
    ui->idle(500);
    EXPECT_TRUE(anyShown(textsShown(), "3. 同一件装备上同一种属性的宝石只能镶嵌一颗。"));
    screenshot("goldfang_04_rule.png");
    ASSERT_TRUE(ui->tap("inlay_rule/CloseBtn"));
    ui->idle(500);
    EXPECT_FALSE(ui->find("inlay_rule/ruleArea")) << "closed";
}

TEST_F(Journey, APlayerDecomposesTwoPiecesAtTheForge) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "jin07", "731208", "宝石匠人"));
    ASSERT_TRUE(ui->waitFor("tiejiangpuMc", 10000));
    ASSERT_TRUE(ui->tap("tiejiangpuMc"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/strengthen_mc", 20000));
    if (ui->waitFor("mc_GuidDailoghWin", 3000)) {
        ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
        ui->idle(500);
    }
    ASSERT_TRUE(ui->tap("smithy_ui/tablist/tab_2"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/decompose_mc", 5000)) << "the decompose tab";
    ui->idle(300);
    auto slotOf = [&](const std::string& guid) {
        auto m = std::dynamic_pointer_cast<smithy::SmithyMediator>(utils::Module::RetrieveMediator("SmithyMediator"));
        auto v = m ? m->screen() : nullptr;
        for (int i = 0; v && i < smithy::SmithyView::GRID; ++i)
            if (v->itemAt(i) && v->itemAt(i)->Guid() == guid) return i;
        return -1;
    };
    for (const char* guid : {"宝-29", "宝-35"}) {
        const int slot = slotOf(guid);
        ASSERT_GE(slot, 0) << guid << " on the first page";
        ASSERT_TRUE(ui->tap("smithy_ui/slot_" + std::to_string(slot)));
        ui->idle(300);
    }
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("decompose_mc/coinTf") == "x350"; }, "the coin preview 4378"));
    EXPECT_EQ(ui->text("decompose_mc/numTf"), "x2") << "two stones of the sword's one property";
    EXPECT_EQ(ui->text("decompose_mc/costTf"), "x1000");
    screenshot("smithy_07_decompose.png");
    ASSERT_TRUE(ui->tap("decompose_mc/decomposeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("gems decomposed 2 pieces"); }, "the decomposition 4419"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("decompose_mc/coinTf"), "x0") << "the panel empty after success";
    EXPECT_EQ(ui->text("smithy_ui/coinTf"), "59350") << "60000 less 1000, plus the 350 returned";
    EXPECT_LT(slotOf("宝-29"), 0);
    EXPECT_LT(slotOf("宝-35"), 0);

    // The socket tab: the sword's second socket opened for a drill and 5000.
    ASSERT_TRUE(ui->tap("smithy_ui/tablist/tab_3"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/punch_mc", 5000));
    ui->idle(300);
    const int sword = slotOf("宝-22");
    ASSERT_GE(sword, 0);
    ASSERT_TRUE(ui->tap("smithy_ui/slot_" + std::to_string(sword)));
    ui->idle(300);
    EXPECT_EQ(ui->text("punch_mc/costTf"), "x 5000");
    EXPECT_EQ(ui->text("punch_mc/needNumTf"), "11/1") << "the drills of the bag";
    screenshot("smithy_08_punch.png");
    ASSERT_TRUE(ui->tap("punch_mc/punchBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("gems socket 1 of 宝-22 opened"); }, "the socket 5012"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("punch_mc/costTf"), "x 10000") << "the third socket next";
    EXPECT_EQ(ui->text("smithy_ui/coinTf"), "54350");

    // The god-cast tab: the sword's first step.
    ASSERT_TRUE(ui->tap("smithy_ui/tablist/tab_4"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/godcast_mc", 5000));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("smithy_ui/slot_" + std::to_string(slotOf("宝-22"))));
    ui->idle(300);
    EXPECT_EQ(ui->text("godcast_mc/bnumTf0"), "+12.5");
    EXPECT_EQ(ui->text("godcast_mc/costTf"), "x 2000");
    ASSERT_TRUE(ui->tap("godcast_mc/godcastBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("gems god-cast 宝-22 to 1"); }, "the god-cast 5276"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("godcast_mc/anumTf0"), "+14.5") << "own growth plus the first row's";
    screenshot("smithy_09_godcast.png");

    // The casting tab: the first recipe of the first suit.
    ASSERT_TRUE(ui->tap("smithy_ui/tablist/tab_5"));
    ASSERT_TRUE(ui->waitFor("smithy_ui/casting_mc", 5000));
    ui->idle(300);
    EXPECT_EQ(ui->text("casting_mc/flipPage/pageTf"), "1/2") << "13 recipes";
    ASSERT_TRUE(ui->tap("casting_mc/slot_0"));
    ui->idle(300);
    EXPECT_EQ(ui->text("casting_mc/costTf"), "x 3000");
    screenshot("smithy_10_casting.png");
    ASSERT_TRUE(ui->tap("casting_mc/castingBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("gems cast 2001"); }, "the cast 5274"));
    ui->idle(1000);
}

}  // namespace
