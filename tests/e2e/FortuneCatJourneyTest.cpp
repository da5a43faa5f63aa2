// The fortune cat's road: the role of the whole game opens the fortune cat
// from the town's button, reads its prices and attempts, gains once for gold
// (confirmed by box 1800, the stand-in takes 20 gold and gives 1500 copper
// times its crit), gains again without a box (the next state came after the
// confirmed kind), gains ten times (box 2405) and closes it: the town's
// role bar shows the copper won and the gold spent.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, APlayerTurnsGoldIntoCoinsAtTheFortuneCatOnceAndTenTimes) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("FortuneCat", 20000));
    ui->idle(1000);
    const std::string coins = ui->text("coin_mc/coinTf");
    const std::string gold = ui->text("gold_mc/goldTf");
    ASSERT_TRUE(ui->tap("FortuneCat"));
    ASSERT_TRUE(ui->waitFor("gainBtn", 20000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("timeTf") == "12)"; }, "the attempts left"));
    EXPECT_EQ(ui->text("tf1"), "x20");
    EXPECT_EQ(ui->text("tf2"), "x1500");
    ui->idle(1000);
    screenshot("fortunecat_01_screen.png");

    ASSERT_TRUE(ui->tap("gainBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(1800) > 0; }, "box 1800"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fortunecat: yuan05 paid 20 gold for 1 attempt(s)"); },
                              "the first gain"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("timeTf") == "11)"; }, "the next state"));
    ui->idle(1500);

    // The gold gain was confirmed once: the second goes without a box.
    ASSERT_TRUE(ui->tap("gainBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("timeTf") == "10)"; }, "the second gain"));
    EXPECT_EQ(boxesOf(1800), 1);
    ui->idle(300);
    screenshot("fortunecat_02_crit.png");

    ASSERT_TRUE(ui->tap("QuickGainBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(2405) > 0; }, "box 2405"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fortunecat: yuan05 paid 180 gold for 10 attempt(s)"); },
                              "the ten-gain"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("timeTf") == "0)"; }, "no attempt left"));
    ui->idle(1000);

    // None left: the one gain warns.
    ASSERT_TRUE(ui->tap("gainBtn"));
    ASSERT_TRUE(ui->waitForNotification("MessageBoxWarnOpen")) << "warning 1900";
    ui->idle(2500);

    ASSERT_TRUE(ui->tap("CloseBtn"));
    ASSERT_TRUE(ui->waitFor("coin_mc/coinTf", 20000));
    ui->idle(1500);
    EXPECT_NE(ui->text("coin_mc/coinTf"), coins) << "the copper won";
    EXPECT_NE(ui->text("gold_mc/goldTf"), gold) << "the gold spent";
}

}  // namespace
