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
