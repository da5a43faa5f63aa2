// The card workshop roads: from the town the player opens the workshop, picks a
// level-4 card as the level-up target, lets the quick fill put three exp
// cards into the slots and levels the card: the stand-in answers 5177 with
// the card at level 6 and the panel counts up to it. On the other tabs the
// player deflates and advances the card worn in the first team slot (the
// stand-in changes it there and sends the team slots), follows a material's
// source to its campaign chapter and resolves the spare cards of the bag.
#include <gtest/gtest.h>

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// Whether the workshop slot on the path shows a card's or an item's icon.
bool slotHoldsACard(const std::string& path, testing_support::UiDriver& ui) {
    auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui.find(path));
    return slot && !GameLogic::IconResManager::isEmpty(slot);
}

TEST_F(Journey, APlayerFeedsACardToLevelSixInTheWorkshop) {
    auto slotHoldsACard = [this](const std::string& path) { return ::slotHoldsACard(path, *ui); };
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
    EXPECT_TRUE(slotHoldsACard("upgrade/slot_0")) << "the fed cards fill the slots";
    screenshot("91_card_levelup_fed.png");
    ASSERT_TRUE(ui->tap("upgrade/upgradeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("card c-13 now level 6 with 30"); }, "the level-up 5177"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("upgrade/lvTf") == "6"; }, "the panel counts up to level 6"))
        << ui->text("upgrade/lvTf") << " " << ui->text("upgrade/costTf") << " " << ui->text("upgrade/hpTf");
    ui->idle(500);
    screenshot("92_card_levelled.png");
    // The fed cards went into the card: their slots are empty again.
    EXPECT_EQ(ui->text("upgrade/costTf"), "0");
    ASSERT_TRUE(ui->waitUntil([&] { return ui->find("upgrade/slot_0") && !slotHoldsACard("upgrade/slot_0"); },
                              "the fed slots emptied", 5000));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(slotHoldsACard("upgrade/slot_" + std::to_string(i))) << "slot " << i << " is empty";
}

TEST_F(Journey, APlayerDeflatesAndAdvancesACardFollowsAMaterialAndResolvesSpareCards) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("renzhewuMc", 10000));
    ui->idle(1000);
    utils::Module::OpenModule("CardUpgradeModule", com::makeRecord({{"page", 2}}));
    ASSERT_TRUE(ui->waitFor("advance/lowBtn", 20000)) << "the deflation tab";
    ui->idle(500);

    // Deflation: the worn card of quality 1 falls to 0.
    ASSERT_TRUE(ui->tap("advance/targetMc"));
    ASSERT_TRUE(ui->waitFor("card_c-qiuyuan/check", 5000)) << "the picker";
    ui->idle(300);
    ASSERT_TRUE(ui->tap("card_c-qiuyuan/check"));
    ASSERT_TRUE(ui->waitFor("advance/cardLevel", 5000)) << "the card at quality 1";
    ui->idle(300);
    screenshot("card_03_deflation.png");
    ASSERT_TRUE(ui->tap("advance/lowBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("card c-qiuyuan now quality 0"); }, "the deflation 5198"));
    ASSERT_TRUE(ui->waitFor("advance/low_txtmc", 5000)) << "the team slots' push redraws it at quality 0";
    ui->idle(500);
    screenshot("93_card_deflated.png");

    // Advance: level 12 is enough for step 1.
    ASSERT_TRUE(ui->tap("tablist/tab_1"));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("advance/targetMc"));
    ASSERT_TRUE(ui->waitFor("card_c-qiuyuan/check", 5000));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("card_c-qiuyuan/check"));
    ASSERT_TRUE(ui->waitFor("advance/advancedBtn", 5000));
    ui->idle(300);
    screenshot("card_02_advance.png");
    ASSERT_TRUE(ui->tap("advance/advancedBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("card c-qiuyuan now quality 1"); }, "the advance 5178"));
    ASSERT_TRUE(ui->waitFor("advance/cardLevel", 5000)) << "redrawn at quality 1";
    ui->idle(500);

    // The material's sources: the role has cleared elite stage 10101 (the
    // login told the campaign progress), so its elite drop has a way there
    // and no not-open text; the shop's way leads to the shop's props page.
    ASSERT_TRUE(ui->tap("advance/mat1"));
    ASSERT_TRUE(ui->waitFor("link_1/btnMc", 5000)) << "the material navigation popup";
    EXPECT_TRUE(ui->find("link_0/btnMc")) << "精英副本掉落 is open";
    EXPECT_FALSE(ui->find("link_0/opentf"));
    ui->idle(500);
    screenshot("94_card_material_sources.png");
    ASSERT_TRUE(ui->tap("link_1/btnMc"));
    ASSERT_TRUE(ui->waitUntil([&] { return utils::Module::HasMediator("MallMediator"); }, "the shop"));
    EXPECT_FALSE(utils::Module::HasMediator("CardUpgradeMediator")) << "the workshop closes for it";
    EXPECT_TRUE(ui->waitUntil([&] { return ui->text("propItem_0/titleTf") == "洗练石"; }, "the shop's props page"));
    ui->idle(1000);
    utils::Module::CloseModule("MallModule");
    ui->idle(500);

    // Resolve: the spare card of fighter 3001, preselected.
    utils::Module::OpenModule("CardUpgradeModule", com::makeRecord({{"page", 3}, {"itemID", 3001}}));
    ASSERT_TRUE(ui->waitFor("resolve/resolveBtn", 20000)) << "the resolve tab";
    ui->idle(500);
    screenshot("card_04_resolve.png");
    ASSERT_TRUE(ui->tap("resolve/resolveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("card workshop resolved 1 cards"); }, "the resolve 5162"));
    ASSERT_TRUE(ui->waitFor("resolve/noselcard_mc", 5000)) << "the list rebuilt with nothing chosen";
    ui->idle(500);
    screenshot("95_card_resolved.png");
}

}  // namespace
