// The festival shop's road: the role of the whole game opens the festival
// shop from the town's festival-shop button, reads the festival goods (a
// limit, a level need, two pages), buys a discounted goods through the
// quantity box and box 800, sees its limit count and the gold fall, turns
// to the second page, then on the second tab buys the festival gold bag for
// real money through the store's order road and sees its gold credited.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

int playerGold() {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo->gold : -1;
}

TEST_F(Journey, BuyAGoodInTheFestivalShop) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("festivalShopBtn", 20000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("festivalShopBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("catalogue shop sent"); }, "the catalogue"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("item_1/titleTf") == "洗练石"; }, "the festival goods"));
    EXPECT_EQ(ui->text("item_1/limCountTxt"), "0/5");
    EXPECT_EQ(ui->text("item_7/limCountTxt"), "1/1") << "level 90 needed";
    EXPECT_EQ(ui->text("flipPage/pageTf"), "1/2");
    ui->idle(1500);
    screenshot("festivalshop_01_goods.png");

    const int gold = playerGold();
    ASSERT_TRUE(ui->tap("item_1/btnMc"));
    ASSERT_TRUE(ui->waitFor("confirmBtn", 10000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("confirmBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(800) > 0; }, "box 800"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bought 1 x 限时/2 for 16 gold"); }, "the purchase"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("item_1/limCountTxt") == "1/5"; }, "the limit count"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldTf") == std::to_string(gold - 16); }, "the gold shown"));
    ui->idle(3000);  // past the purchase's toast
    screenshot("festivalshop_02_bought.png");

    ASSERT_TRUE(ui->tap("flipPage/nextBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("flipPage/pageTf") == "2/2"; }, "the second page"));
    EXPECT_EQ(ui->text("item_0/priceTf"), "480");

    // The second tab: the catalogue's next category, a goods for real money among them.
    ASSERT_TRUE(ui->tap("tablist/tab_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("item_0/titleTf") == "节日金币袋"; }, "the second tab's goods"));
    EXPECT_EQ(ui->text("flipPage/pageTf"), "1/1");
    ui->idle(1500);
    screenshot("festivalshop_03_second_tab.png");
    const int before = playerGold();
    ASSERT_TRUE(ui->tap("item_0/btnMc"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("for com.phone.velmora.pack3"); }, "the order of its product"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("account API GoToPay for order VO"); }, "the report", 10000));
    ASSERT_TRUE(ui->waitUntil([&] { return playerGold() == before + 300; }, "the gold credited", 3000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldTf") == std::to_string(before + 300); }, "the gold shown"));
}

}  // namespace
