// The pet house road: a tamer of our own opens the pet house from the town's
// pet house, opens a contract cell, signs a contract on a free cell, lets the
// first team slot's pet learn a skill, composes two bag pets and reads a pet's
// tip in the transform tab; the role bar and the stand-in follow each step.
#include <gtest/gtest.h>

#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, ATamerFeedsLearnsAndComposesInThePetHouse) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "chong07", "735128", "驯兽师"));
    ASSERT_TRUE(ui->waitFor("shoppingmallMc", 10000));
    ASSERT_TRUE(ui->tap("shoppingmallMc"));
    ASSERT_TRUE(ui->waitFor("pet_mainui/petFeedPanel", 20000)) << "the pet house on its feeding tab";
    ui->idle(1000);
    EXPECT_EQ(ui->text("goldBox/goldTf"), "5000");
    EXPECT_EQ(ui->text("petFeedPanel/chakelaTf"), "800");
    EXPECT_EQ(ui->text("reelItem_0/petInfoMc/petNameTf"), "通灵铁蟾+3");
    screenshot("pet_00_feed.png");

    // Open the fourth cell: box 2701 with its price, then the gold goes.
    ASSERT_TRUE(ui->tap("petFeedPanel/contract_4"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(2701) == 1; }, "box 2701"));
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("contract cell 3 opened for chong07"); }, "the open 5123"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("goldBox/goldTf"), "4940") << "60 gold for cell 4";

    // Sign the offered contract on the first cell: the chakra comes, the cell cools down.
    ASSERT_TRUE(ui->tap("petFeedPanel/contract_1"));
    ASSERT_TRUE(ui->waitFor("fresh_ui/sure", 5000)) << "the contract popup";
    ui->idle(500);
    screenshot("pet_01_contract.png");
    ASSERT_TRUE(ui->tap("fresh_ui/sure"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("contract signed on cell 0 (type 1) for chong07"); },
                              "the sign 5127"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("petFeedPanel/chakelaTf"), "820") << "type 1 on a cell of level 2: 20 chakra";
    EXPECT_EQ(ui->text("contract_1/timeLeave/timetext").substr(0, 3), "00:") << "the cell cools down";
    screenshot("pet_02_cooling.png");

    // The first slot's pet learns: one locked skill, one lock item in the bag.
    ASSERT_TRUE(ui->tap("reelItem_0/understood"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("pet pet-青岚 learned (100 chakra) for chong07"); },
                              "the learning 5129"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("petFeedPanel/chakelaTf"), "720");

    // The locked skill's popup offers the unlock; the batch feed counts the free cells; the handbook.
    ASSERT_TRUE(ui->tap("petFeedPanel/skill_2"));
    ASSERT_TRUE(ui->waitFor("petskill_viewui/cancleLock", 5000)) << "the skill lock popup";
    ui->idle(500);
    screenshot("pet_04_skill_lock.png");
    ASSERT_TRUE(ui->tap("petskill_viewui/CloseBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("petFeedPanel/batchFeedBtn"));
    ASSERT_TRUE(ui->waitFor("BatchFeedPanel2/f2Btn", 5000)) << "the batch feed popup";
    ui->idle(500);
    EXPECT_EQ(ui->text("BatchFeedPanel2/goldTf"), "x300") << "cells 2 to 4 are free";
    screenshot("pet_05_batch_feed.png");
    ASSERT_TRUE(ui->tap("BatchFeedPanel2/CloseBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("petFeedPanel/handbook"));
    ASSERT_TRUE(ui->waitFor("handbook_ui/tableList", 5000)) << "the handbook";
    ui->idle(1000);
    screenshot("pet_06_handbook.png");
    ASSERT_TRUE(ui->tap("handbook_ui/tableList/tab_2"));
    ui->idle(1000);
    screenshot("pet_07_handbook_skills.png");
    ASSERT_TRUE(ui->tap("handbook_ui/CloseBtn"));
    ui->idle(500);

    // Compose: a tap places the first level-3 rock dragon, its twin comes from the bag.
    ASSERT_TRUE(ui->tap("pet_mainui/tablist/tab_1"));
    ASSERT_TRUE(ui->waitFor("petUpgradePanel/bagMc", 5000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("bagMc/item_4"));
    ui->idle(500);
    EXPECT_EQ(ui->text("petUpgradePanel/costTf"), "x3000");
    ASSERT_TRUE(ui->tap("petUpgradePanel/composeBtn"));
    ui->idle(500);
    if (boxesOf(2750) == 1) {
        ASSERT_TRUE(ui->tap("btn1")) << "the material's learned skill";
    }
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("-> level 4 for chong07"); }, "the compose 5122"));
    ui->idle(1500);
    screenshot("pet_03_compose.png");

    // Transform: the automatic mode's target chooser.
    ASSERT_TRUE(ui->tap("pet_mainui/tablist/tab_2"));
    ASSERT_TRUE(ui->waitFor("petTransPanel/byself", 5000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("petTransPanel/slot_0"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("petTransPanel/needcoinTf") == "x1000"; }, "the count 5161"));
    ASSERT_TRUE(ui->tap("petTransPanel/byself"));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("petTransPanel/target"));
    ASSERT_TRUE(ui->waitFor("targetpet_ui/ensure", 5000)) << "the target chooser";
    ui->idle(500);
    screenshot("pet_08_transform_target.png");
    ASSERT_TRUE(ui->tap("targetpet_ui/ensure"));
    ui->idle(500);
    screenshot("pet_09_transform.png");

    // The chosen pet tapped again: its tip, the learned skill with its bonus digits.
    ASSERT_TRUE(ui->tap("petTransPanel/slot_0"));
    ASSERT_TRUE(ui->waitFor("petSkillGrid/skill0", 5000)) << "the pet's tip with its skill grid";
    ui->idle(500);
    screenshot("pet_10_tip.png");
    ui->pressKey(27);
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("petSkillGrid"); }, "the tip closed by Escape"));
    ui->idle(300);

    // Closing leads back to the town.
    ASSERT_TRUE(ui->tap("pet_mainui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("pet_mainui"); }, "the pet house closed"));
    EXPECT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000)) << "the town's bar";
}

}  // namespace
