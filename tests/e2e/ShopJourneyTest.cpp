// The shop road: the role of the whole game opens the shop from the town,
// reads its props and VIP packs, buys a good through the quantity box and
// box 800 and sees its gold fall by the price, and tries a redeem code.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

int playerGold() {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo->gold : -1;
}

TEST_F(Journey, BuyAGoodInTheShopAndSeeTheGoldFall) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("roleUI/center_mc/mallBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("catalogue shop sent"); }, "the catalogue"));
    ASSERT_TRUE(ui->waitFor("tablist/tab_1", 10000));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("tablist/tab_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("propItem_0/titleTf") == "洗练石"; }, "the props page"));
    EXPECT_EQ(ui->text("propItem_0/priceTf"), "20");
    EXPECT_EQ(ui->text("propItem_1/priceTf"), "24") << "30 at 80 %";
    EXPECT_EQ(ui->text("goldTf"), "99999");
    EXPECT_EQ(ui->text("vipmc/expTf"), "25000/25000") << "VIP 12, the top level";
    ui->idle(1000);
    screenshot("shop_01_props.png");

    // 拆卸石: the quantity box, its confirmation, then box 800.
    const int gold = playerGold();
    ASSERT_TRUE(ui->tap("propItem_1/btnMc"));
    ASSERT_TRUE(ui->waitFor("confirmBtn", 10000));
    ui->idle(500);
    screenshot("shop_02_quantity.png");
    ASSERT_TRUE(ui->tap("confirmBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(800) > 0; }, "box 800"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bought 1 x 道具/2 for 24 gold"); }, "the purchase"));
    ASSERT_TRUE(ui->waitUntil([&] { return playerGold() == gold - 24; }, "the gold after the purchase"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldTf") == std::to_string(gold - 24); }, "the gold shown"));

    // The VIP packs of a VIP 12 role: every level's pack can be bought.
    ASSERT_TRUE(ui->tap("tablist/tab_2"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("vipItem_0/titleTf") == "初级进阶卷轴"; }, "the VIP packs"));
    ui->idle(3000);  // past the purchase's toast
    screenshot("shop_03_vip_packs.png");

    // A code the stand-in does not know.
    ASSERT_TRUE(ui->tap("tablist/tab_3"));
    ASSERT_TRUE(ui->waitFor("redeemCode_mc/codeTf", 5000));
    ASSERT_TRUE(ui->type("redeemCode_mc/codeTf", "WRONG1"));
    ui->idle(3000);  // past the purchase's toast
    screenshot("shop_04_redeem_code.png");
    ASSERT_TRUE(ui->tap("redeemCode_mc/comfirmBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("redeem code WRONG1 refused"); }, "the refused code"));
}

// A package through the scripted store: the account API's order, the store's
// purchase, its report (GoToPay), and the gold the game server credits at once.
TEST_F(Journey, BuyAPackageThroughTheScriptedStoreAndSeeTheGold) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("roleUI/center_mc/mallBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("item_1/titleTf") == "60金币"; }, "the recharge packages"));
    EXPECT_EQ(ui->text("item_0/zhekouOrFanliTf"), "月卡");
    EXPECT_EQ(ui->text("item_2/zhekouOrFanliTf"), "首充返利30");
    ui->idle(1000);
    screenshot("shop_05_recharge.png");
    const int gold = playerGold();
    ASSERT_TRUE(ui->tap("item_1/btnMc"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("CreateOrder VO"); }, "the order"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("account API GoToPay for order VO"); }, "the report", 10000));
    // The payment is credited when it is reported: the gold comes without
    // another request of the player's.
    ASSERT_TRUE(ui->waitUntil([&] { return playerGold() == gold + 60; }, "the gold credited", 3000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldTf") == std::to_string(gold + 60); }, "the gold shown"));
    ui->idle(1000);
    screenshot("shop_06_after_the_package.png");
}

}  // namespace
