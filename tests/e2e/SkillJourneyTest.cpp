// The skill road: from the town the player opens the skill screen, drags a
// learned skill into an empty slot (the stand-in sets it, 4374, and the
// reply shows it there), taps a skill for its tooltip, slides out the
// level-up panel and levels the skill (5216): the open tooltip shows the new
// level. With a slot key in the bag (开槽符) the player opens a locked slot
// (4375): the stand-in opens it and the reply shows it without its lock. A
// role of level 40 (the reset shows up to level 40) resets a team slot's
// skills for gold (4376): the reply shows the slots empty.
#include <gtest/gtest.h>

#include "client/basic/Module.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, APlayerSetsASkillIntoASlotAndLevelsItFromTheTooltip) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/jinengBtn", 10000));
    ASSERT_TRUE(ui->tap("bottomUI/jinengBtn"));
    ASSERT_TRUE(ui->waitFor("skill_5", 20000)) << "the skill grid";
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4372"); }, "the skills of team slot 1"));
    ui->idle(1000);
    screenshot("skill_10_screen.png");

    // Drag the learned skill 5 into the empty slot 1.
    const auto from = ui->bounds("skill_5");
    const auto to = ui->bounds("item_1");
    ASSERT_GT(from.width, 0);
    ASSERT_GT(to.width, 0);
    rig->stage->pointerDown(from.x + from.width / 2, from.y + from.height / 2);
    ui->idle(100);
    rig->stage->pointerMove(from.x + from.width / 2 + 30, from.y + from.height / 2);
    ui->idle(100);
    rig->stage->pointerMove(to.x + to.width / 2, to.y + to.height / 2);
    ui->idle(100);
    rig->stage->pointerUp(to.x + to.width / 2, to.y + to.height / 2);
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("skill 5 set in slot 1 of team slot 0"); }, "the set 4374"));
    ui->idle(1000);
    screenshot("skill_11_set.png");

    // Skill 1 at level 1: its tooltip, the level-up panel, the level-up.
    ASSERT_TRUE(ui->tap("skill_1"));
    ASSERT_TRUE(ui->waitFor("skillinfo_mc/upBtn", 5000)) << "the tooltip";
    ui->idle(500);
    EXPECT_EQ(ui->text("skillinfo_mc/levelTf"), "1");
    ASSERT_TRUE(ui->tap("skillinfo_mc/upBtn"));
    ASSERT_TRUE(ui->waitFor("upgrade_mc/upgradeBtn", 5000)) << "the level-up panel";
    ui->idle(1000);
    screenshot("skill_12_tooltip.png");
    ASSERT_TRUE(ui->tap("upgrade_mc/upgradeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("skill 1 of team slot 0 now level 2"); }, "the level-up"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("skillinfo_mc/levelTf") == "2"; }, "the refreshed tooltip"));
    ui->idle(500);
    screenshot("skill_13_levelled.png");
}

TEST_F(Journey, APlayerUnlocksASkillSlotWithAKey) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/jinengBtn", 10000));
    ASSERT_TRUE(ui->tap("bottomUI/jinengBtn"));
    ASSERT_TRUE(ui->waitFor("item_3/lockMc", 20000)) << "slot 3 is locked";
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("item_3"));
    ASSERT_TRUE(ui->waitFor("btn1", 5000)) << "the box asking to use the key";
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("skill slot 3 of team slot 0 unlocked"); }, "the unlock 4375"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("item_3/lockMc") && ui->find("item_3"); }, "the slot open"));
    ui->idle(500);
    screenshot("skill_14_slot_unlocked.png");
}

TEST_F(Journey, APlayerResetsTheSkillsOfATeamSlotForGold) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "tie06", "517390", "铁匠学徒"));
    ui->idle(1000);
    utils::Module::OpenModule("SkillModule");
    ASSERT_TRUE(ui->waitFor("item_0/useSp", 20000)) << "slot 0 holds a skill";
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("resetBtn"));
    ASSERT_TRUE(ui->waitFor("btn1", 5000)) << "the box asking for 10 gold";
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("skills of team slot 0 reset"); }, "the reset 4376"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("item_0/useSp") && ui->find("item_0"); }, "slot 0 empty"));
    ui->idle(500);
    screenshot("skill_15_reset.png");
}

}  // namespace
