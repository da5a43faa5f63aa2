// The operations events' road: the role of the whole game opens the events
// from the town's events control, reads the accumulated recharge's goals
// (300 recharged: the goals of 100 and 300 reached, 1000 not), claims the
// goal of 100 (the stand-in gives 20 gold and 5000 copper: the role bar
// shows them), then opens the drop bonus's tab and the tower king's ranking.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, APlayerReadsTheOpenEventsAndClaimsARewardRow) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("huodong", 20000));
    ui->idle(1000);
    const std::string gold = ui->text("gold_mc/goldTf");
    ASSERT_TRUE(ui->tap("huodong"));
    ASSERT_TRUE(ui->waitFor("scrollArea/content", 20000));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opActivity: content of 6009 sent to yuan05"); },
                              "the first tab's content"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->text("progressTf").empty(); }, "the rows"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("progressTf"), "300/100");
    screenshot("opactivity_01_recharge.png");

    ASSERT_TRUE(ui->tap("receiveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opActivity: yuan05 claimed 6009:1:100"); }, "the claim"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("gold_mc/goldTf") != gold; }, "the gold on the role bar"));
    ui->idle(1500);
    screenshot("opactivity_02_claimed.png");

    ASSERT_TRUE(ui->tap("tab_0"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("opActivity: content of 6016 sent to yuan05"); }, "the drop bonus"));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("tab_8"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4699"); }, "the kings asked for"));
    ui->idle(1500);
    screenshot("opactivity_03_tower_king.png");
    ASSERT_TRUE(ui->tap("CloseBtn"));
    ASSERT_TRUE(ui->waitFor("huodong", 20000));
}

}  // namespace

// The special panels' road: the same role opens the events from the town's
// control and walks the panels by their tabs. The continuous recharge's daily
// reward is reached: its claim gives 80 gold (the role bar shows it) and the
// row turns claimed. The recharge ranking lists its players, the VIP gift
// packs their first pack, the limited exchange its formulas and fighters.
// The limited-time draw's free draw is taken (2000 copper on the role bar)
// and its countdown starts.
TEST_F(Journey, APlayerWalksTheSpecialPanelsAndClaimsTheContinuousRecharge) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("huodong", 20000));
    ui->idle(1000);
    const std::string gold = ui->text("gold_mc/goldTf");
    ASSERT_TRUE(ui->tap("huodong"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opActivity: content of 6009 sent to yuan05"); },
                              "the first tab's content"));
    ui->idle(1000);

    ASSERT_TRUE(ui->tap("tab_2"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opPanels: content of 6011 sent to yuan05"); },
                              "the continuous recharge"));
    ASSERT_TRUE(ui->waitFor("continuous_mc/daily_item/receiveBtn"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("continuous_mc/daily_item/titleTf"), "普通");
    screenshot("opactivity_04_continuous.png");
    ASSERT_TRUE(ui->tap("continuous_mc/daily_item/receiveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opPanels: yuan05 claimed 6011:0"); }, "the claim"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("gold_mc/goldTf") != gold; }, "the gold on the role bar"));
    ASSERT_TRUE(ui->waitFor("continuous_mc/daily_item/isGet_mc"));
    EXPECT_FALSE(ui->find("continuous_mc/daily_item/receiveBtn")) << "claimed: no claim button";

    // The strip holds more tabs than it shows: the player drags it up to reach the last ones.
    ASSERT_TRUE(ui->drag("tab_12", "tab_0"));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("tab_14"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opPanels: content of 6022 sent to yuan05"); },
                              "the recharge ranking"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("rechargeRank_mc/mysroceTf") == "680"; }, "the own total"));
    ui->idle(1500);
    screenshot("opactivity_05_recharge_rank.png");

    ASSERT_TRUE(ui->tap("tab_13"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opPanels: content of 6021 sent to yuan05"); },
                              "the VIP gift packs"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("vipGift_mc/presentTf") == "120"; }, "the first pack"));
    ASSERT_TRUE(ui->tap("vipGift_mc/vipBtn_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("vipGift_mc/presentTf") == "480"; }, "the second pack"));
    ui->idle(1500);
    screenshot("opactivity_06_vip_gift.png");

    ASSERT_TRUE(ui->tap("tab_15"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opPanels: content of 6023 sent to yuan05"); },
                              "the limited exchange"));
    ASSERT_TRUE(ui->waitFor("limitExchange_mc/scrollArea/content"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("limitExchange_mc/leftTimeTf"), "7天");
    screenshot("opactivity_07_exchange.png");

    ASSERT_TRUE(ui->tap("tab_12"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opPanels: content of 6020 sent to yuan05"); },
                              "the limited-time draw"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("limitDraw_mc/countTimeTf") == "免费"; }, "the free draw"));
    // The player's place is his score's among the list's (1280, 960, 410 before his 40).
    EXPECT_EQ(ui->text("limitDraw_mc/mysroceTf"), "40");
    EXPECT_EQ(ui->text("limitDraw_mc/myrankTf"), "4");
    const std::string copper = ui->text("coin_mc/coinTf");
    ASSERT_TRUE(ui->tap("limitDraw_mc/freeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("opPanels: yuan05 drew 1 time(s) (free)"); }, "the draw"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("limitDraw_mc/countTimeTf").rfind("01:02:0", 0) == 0; }, "the countdown"));
    EXPECT_TRUE(ui->waitUntil([&] { return ui->text("coin_mc/coinTf") != copper; }, "the copper on the role bar"));
    EXPECT_EQ(ui->text("limitDraw_mc/mysroceTf"), "50") << "the draw's 10 points";
    EXPECT_EQ(ui->text("limitDraw_mc/myrankTf"), "4");
    ui->idle(1500);
    screenshot("opactivity_08_draw.png");
    ASSERT_TRUE(ui->tap("CloseBtn"));
    ASSERT_TRUE(ui->waitFor("huodong", 20000));
}
