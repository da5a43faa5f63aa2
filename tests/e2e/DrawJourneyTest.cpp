// The card-draw road: the role of the whole game opens the hall from its
// building in the town, draws one card for free and ten for gold, sees each
// result, and buys a slot of the hall's rotating shop.
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

int playerGold() {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo->gold : -1;
}

TEST_F(Journey, DrawOneAndTenCardsAndBuyInTheHallsShop) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    // The hall's building lies to the right of the town's first view: the wheel moves the map.
    const auto onScreen = [&] {
        const auto r = ui->bounds("IzakayaMc");
        return r.width > 0 && r.x > 40 && r.x + r.width < 1100;
    };
    for (int i = 0; i < 60 && !onScreen(); ++i) {
        stage->pointerWheel(568, 320, -1);
        ui->idle(60);
    }
    ASSERT_TRUE(onScreen()) << "the hall's building on the screen";
    // Its roof: the town's bottom bar covers its door.
    const auto r = ui->bounds("IzakayaMc");
    stage->pointerDown(r.x + r.width / 2, r.y + r.height / 4);
    stage->pointerUp(r.x + r.width / 2, r.y + r.height / 4);
    ASSERT_TRUE(ui->waitFor("drawCardMc/GoldBtn", 10000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldMoney/cdTxt").empty() && !ui->text("friendTf").empty(); },
                              "the hall's prices"));
    EXPECT_EQ(ui->text("goldTf"), "99999");
    ui->idle(1500);
    screenshot("draw_01_hall.png");

    // The free gold draw: one card.
    ASSERT_TRUE(ui->tap("drawCardMc/GoldBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("drew 1 (type 1)"); }, "the free draw"));
    ASSERT_TRUE(ui->waitFor("SingleCardMc/okBtn", 10000));
    ui->idle(1500);
    screenshot("draw_02_single.png");
    // The drawn fighter's name picture fills the name box.
    const auto name = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui->find("SingleCardMc/CardName"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(GameLogic::IconResManager::isEmpty(name)) << "the result names the fighter";
    ASSERT_TRUE(ui->tap("SingleCardMc/okBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("SingleCardMc"); }, "the single result closed"));

    // Ten for gold: the ten-draw panel and the gold less by its price.
    const int gold = playerGold();
    ASSERT_TRUE(ui->tap("drawCardMc/TenGoldBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("drew 10 (type 4)"); }, "the ten-draw"));
    ASSERT_TRUE(ui->waitFor("TenGoldCard/item9", 10000));
    ASSERT_TRUE(ui->waitUntil([&] { return playerGold() == gold - 2680; }, "the gold after the ten-draw"));
    ui->idle(1500);
    screenshot("draw_03_ten.png");
    ASSERT_TRUE(ui->tap("TenGoldCard/okBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("TenGoldCard"); }, "the ten result closed"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("goldTf") == std::to_string(gold - 2680); }, "the gold shown"));

    // The hall's shop: its goods, then the second slot bought.
    ASSERT_TRUE(ui->tap("drawCardMc/enterShopBtn"));
    ASSERT_TRUE(ui->waitFor("randomShop_ui/shoptile_1/buyBtn", 10000));
    EXPECT_EQ(ui->text("shoptile_0/nameTf"), "洗练石 x5");
    EXPECT_EQ(ui->text("shoptile_1/priceTf"), "80");
    EXPECT_EQ(ui->text("soulTf"), "40000");
    ASSERT_TRUE(ui->tap("randomShop_ui/shoptile_1/buyBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("bought slot 1 of shop 2"); }, "the purchase"));
    ASSERT_TRUE(ui->waitFor("shoptile_1/soldOut_mc", 10000));
    ui->idle(1500);
    screenshot("draw_04_shop.png");
}

}  // namespace
