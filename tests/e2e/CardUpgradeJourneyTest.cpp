// The card workshop road: from the town the player opens the workshop, picks a
// level-4 card as the level-up target, lets the quick fill put three exp
// cards into the slots and levels the card: the stand-in answers 5177 with
// the card at level 6 and the panel counts up to it.
#include <gtest/gtest.h>

#include "client/basic/Module.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, APlayerFeedsACardToLevelSixInTheWorkshop) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("renzhewuMc", 10000));
    ui->idle(1000);
    // The academy lies off the town's first view; the workshop opens as the
    // task list and the item tip open it, by name (the campaign road covers
    // the defeat panel's shortcut).
    utils::Module::OpenModule("CardUpgradeModule");
    ASSERT_TRUE(ui->waitFor("upgrade/targetMc", 20000)) << "the workshop";
    ui->idle(500);
    ASSERT_TRUE(ui->tap("upgrade/targetMc"));
    ASSERT_TRUE(ui->waitFor("card_c-13/check", 5000)) << "the picker";
    ui->idle(500);
    screenshot("90_card_picker.png");
    ASSERT_TRUE(ui->tap("card_c-13/check"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("upgrade/lvTf") == "4"; }, "the target"));
    ASSERT_TRUE(ui->tap("upgrade/quickBtn"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("upgrade/costTf"), "1500") << "three exp-card units at level 4";
    screenshot("91_card_levelup_fed.png");
    ASSERT_TRUE(ui->tap("upgrade/upgradeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("card c-13 now level 6 with 30"); }, "the level-up 5177"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("upgrade/lvTf") == "6"; }, "the panel counts up to level 6"))
        << ui->text("upgrade/lvTf") << " " << ui->text("upgrade/costTf") << " " << ui->text("upgrade/hpTf");
    ui->idle(500);
    screenshot("92_card_levelled.png");
}

}  // namespace
