// The welfare road: the role of the whole game opens the activity hub from
// the town's hall and presses the world boss's tile; opens the tasks from the
// role bar, claims the finished main-line task (the stand-in credits it and
// the next task shows) and follows its go-to into the campaign; claims the
// day of the seven-day login and picks the ramen bowl, each once at the
// stand-in; claims the first-recharge gift and the rebate, the role bar paid;
// opens a team dungeon from the hub's tile beyond its first view.
#include "client/basic/Module.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;
using utils::Module;

class WelfareJourney : public Journey {
protected:
    void enterTown() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("roleUI", 20000));
        ui->idle(1500);
    }
    // Scrolls the town until its activity hall is in view and taps it.
    ::testing::AssertionResult openHub() {
        if (auto shown = ui->waitFor("sarvekdatingMc", 20000); !shown) return shown;
        for (int notch = 0; notch < 60; ++notch) {
            const auto at = ui->bounds("sarvekdatingMc");
            if (at.x >= 100 && at.x + at.width <= 1036) break;
            stage->pointerWheel(568, 300, at.x > 500 ? -1 : 1);
            ui->idle(100);
        }
        ui->idle(500);
        if (auto tapped = ui->tap("sarvekdatingMc"); !tapped) return tapped;
        return ui->waitFor("activity_area/content_mc/spaBtn", 20000);
    }
};

// The hub's tiles of the features built beside it: each opens its screen;
// Escape closes it (and the hub where the hub stays under it), back to the town.
TEST_F(WelfareJourney, TheHubsTilesOpenThePoolTheCultivationAndTheMine) {
    enterTown();
    struct Tile {
        const char* button;
        const char* module;
    } tiles[] = {{"spaBtn", "TrainingRoomModule"}, {"rechmanBtn", "AsgardModule"}, {"kuangdongBtn", "MineModule"}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.module);
        ASSERT_TRUE(openHub());
        ui->idle(500);
        ASSERT_TRUE(ui->tap(std::string("activity_area/content_mc/") + t.button));
        ASSERT_TRUE(ui->waitUntil([&] { return Module::IsOpenModule(t.module); }, "the tile's screen"));
        ui->idle(1500);
        // Escape closes the screen as its close button does, then the hub where it stayed.
        ui->pressKey(27);
        ASSERT_TRUE(ui->waitUntil([&] { return !Module::IsOpenModule(t.module); }, "the screen's close"));
        ui->idle(1000);
        if (Module::IsOpenModule("ActivityModule")) {
            ui->pressKey(27);
            ASSERT_TRUE(ui->waitUntil([&] { return !Module::IsOpenModule("ActivityModule"); }, "the hub's close"));
        }
        ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000)) << "back in the town";
        ui->idle(1000);
    }
}

TEST_F(WelfareJourney, OpenTheHubAndItsBossTileThenClaimATaskAndFollowItsGoto) {
    enterTown();
    // The activity hall of the town.
    ASSERT_TRUE(ui->waitFor("sarvekdatingMc", 20000));
    for (int notch = 0; notch < 60; ++notch) {
        const auto at = ui->bounds("sarvekdatingMc");
        if (at.x >= 100 && at.x + at.width <= 1036) break;
        stage->pointerWheel(568, 300, at.x > 500 ? -1 : 1);
        ui->idle(100);
    }
    ui->idle(500);
    ASSERT_TRUE(ui->tap("sarvekdatingMc")) << ui->bounds("sarvekdatingMc").x;
    ASSERT_TRUE(ui->waitFor("activity_area/content_mc/worldbossBtn", 20000));
    ui->idle(1000);
    screenshot("welfare_01_hub.png");
    // The world boss's tile opens its screen over the hub (its own road is
    // WorldBossJourneyTest); its close leads back to the hub.
    ASSERT_TRUE(ui->tap("activity_area/content_mc/worldbossBtn"));
    ASSERT_TRUE(ui->waitFor("worldboss_ui/CloseBtn", 20000));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("worldboss_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !Module::IsOpenModule("WorldBossModule"); }, "the boss screen's close"));
    ui->idle(1000);
    EXPECT_TRUE(Module::IsOpenModule("ActivityModule")) << "the hub stays open";
    ASSERT_TRUE(ui->tap("CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !Module::IsOpenModule("ActivityModule"); }, "the hub's close"));
    ui->idle(1000);

    // The tasks from the role bar: the main line's finished task is claimed.
    ASSERT_TRUE(ui->tap("missionBtn"));
    ASSERT_TRUE(ui->waitFor("main_line/prizeBtn", 20000));
    ui->idle(1000);
    EXPECT_EQ(ui->text("main_line/titleTf"), "护送货车 (1/1)");
    screenshot("welfare_02_tasks.png");
    ASSERT_TRUE(ui->tap("main_line/prizeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("claimed task 3"); }, "the task's claim"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("main_line/titleTf") == "寻找货主 (0/1)"; }, "the next task"));
    ASSERT_TRUE(ui->tap("tablist/tab_1"));
    ASSERT_TRUE(ui->waitFor("taskArea/content_mc", 5000));
    ui->idle(500);
    screenshot("welfare_03_branch_tasks.png");
    ASSERT_TRUE(ui->tap("tablist/tab_0"));
    ui->idle(500);

    // Its go-to: the campaign on chapter 1, the task screen and the town closed.
    ASSERT_TRUE(ui->tap("main_line/gotoBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return Module::IsOpenModule("NormalRaidModule"); }, "the campaign"));
    EXPECT_FALSE(Module::IsOpenModule("MissionModule"));
    EXPECT_FALSE(Module::IsOpenModule("MainUIModule"));
}

TEST_F(WelfareJourney, ClaimTheSevenDayGiftAndPickTheRamenBowl) {
    enterTown();
    ASSERT_TRUE(ui->tap("SevenBtn"));
    ASSERT_TRUE(ui->waitFor("content_mc/slot_2/eff", 20000)) << "the third day is claimable";
    ui->idle(1000);
    screenshot("welfare_04_seven_days.png");
    ASSERT_TRUE(ui->tap("content_mc/slot_2"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("claimed seven-day day 3"); }, "the day's claim"));
    ASSERT_TRUE(ui->waitFor("content_mc/slot_2/received_icon", 5000));
    Module::CloseModule("SevenLoginModule");
    ui->idle(1000);

    for (int notch = 0; notch < 60 && ui->bounds("lamianguanMc").x > 900; ++notch) {
        stage->pointerWheel(568, 300, -1);
        ui->idle(100);
    }
    ASSERT_TRUE(ui->tap("lamianguanMc"));
    ASSERT_TRUE(ui->waitFor("lamianMc/lamianBtn", 20000));
    ui->idle(1000);
    screenshot("welfare_05_ramen.png");
    ASSERT_TRUE(ui->tap("lamianMc/lamianBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("picked a bowl of ramen"); }, "the bowl"));
    ASSERT_TRUE(ui->waitFor("emptyMc", 5000));
    // The countdown to the next bowl starts from the server's 5061 (an hour in the sample).
    ASSERT_TRUE(ui->waitFor("timeMc/timeTf", 5000));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("timeMc/timeTf").rfind("00:59:", 0) == 0; }, "the next bowl's time"));
}

TEST_F(WelfareJourney, ClaimTheFirstRechargeGiftAndTheRebateIntoTheRoleBar) {
    enterTown();
    const int gold = std::stoi(ui->text("gold_mc/goldTf")), coins = std::stoi(ui->text("coin_mc/coinTf"));

    // The first-recharge button of the role bar: the gift is claimable.
    const double giftAt = ui->bounds("roleUI/center_mc/shouchongMc").x;
    const double catAt = ui->bounds("roleUI/center_mc/FortuneCat").x;
    ASSERT_LT(giftAt, catAt) << "the gift's button stands before the fortune cat's";
    ASSERT_TRUE(ui->tap("roleUI/center_mc/shouchongMc"));
    ASSERT_TRUE(ui->waitFor("IncomeModule/getAwardBtn", 20000));
    ui->idle(1000);
    EXPECT_FALSE(ui->find("IncomeModule/gotoIncomeBtn"));
    EXPECT_EQ(ui->text("IncomeModule/slot_0/nameTf"), "金币 x 100");
    ASSERT_TRUE(ui->tap("IncomeModule/getAwardBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("claimed the first-recharge gift"); }, "the gift's claim"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("IncomeModule/getAwardBtn"); }, "the claimed gift"));
    EXPECT_FALSE(ui->find("IncomeModule/gotoIncomeBtn")) << "a claimed gift offers neither button";
    EXPECT_EQ(ui->text("IncomeModule/slot_0/nameTf"), "金币 x 100") << "the rewards stay shown";
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("gold_mc/goldTf") == std::to_string(gold + 100); },
                              "the gold on the role bar"));
    EXPECT_EQ(ui->text("coin_mc/coinTf"), std::to_string(coins + 20000));
    ASSERT_TRUE(ui->tap("IncomeModule/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !Module::IsOpenModule("IncomeModule"); }, "the gift's close"));
    EXPECT_FALSE(ui->find("roleUI/center_mc/shouchongMc")) << "the town hides the claimed gift's button";
    EXPECT_DOUBLE_EQ(ui->bounds("roleUI/center_mc/FortuneCat").x, giftAt) << "the next button takes its place: no gap";
    // A second claim at the stand-in is refused: it credits once.
    EXPECT_EQ(server->count("claimed the first-recharge gift"), 1);

    // The rebate, from the role bar's rebate button.
    ASSERT_TRUE(ui->tap("roleUI/benefitBtn"));
    ASSERT_TRUE(ui->waitFor("BenefitModule/getBtn", 20000));
    ui->idle(3000);  // the gift's reward float has passed
    EXPECT_EQ(ui->text("BenefitModule/itemNum0tf"), "x617") << "the player's row of the rebate table";
    EXPECT_EQ(ui->text("BenefitModule/itemNum1tf"), "x2");
    screenshot("welfare_07_rebate.png");
    ASSERT_TRUE(ui->tap("BenefitModule/getBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 claimed the rebate"); }, "the rebate's claim"));
    ASSERT_TRUE(ui->waitUntil([&] { return !Module::IsOpenModule("BenefitModule"); }, "the granted rebate closes"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("gold_mc/goldTf") == std::to_string(gold + 100 + 617); },
                              "the rebate's gold on the role bar"));
    // Opened again, the granted row is no longer offered.
    ui->idle(500);
    ASSERT_TRUE(ui->tap("roleUI/benefitBtn"));
    ASSERT_TRUE(ui->waitFor("BenefitModule/getBtn", 20000));
    EXPECT_EQ(ui->text("BenefitModule/itemNum0tf"), "") << "no rewards of x0";
    EXPECT_FALSE(ui->find("BenefitModule/num1/num_0")) << "no placeholder figures";
    screenshot("welfare_08_rebate_after_the_claim.png");
}

// The team dungeons' tile lies beyond the hub's first view: a sideways drag
// brings it in (a drag of 50 points or more opens nothing), a tap opens the
// dungeons' entrances, and the first entrance its dungeon.
TEST_F(WelfareJourney, TheHubsTeamDungeonTileOpensADungeonAfterASidewaysDrag) {
    enterTown();
    ASSERT_TRUE(openHub());
    ui->idle(1000);
    // The scroll area's window: the hub's panel less its margin of 32 points.
    auto view = ui->bounds("DragSp");
    view.x += 32;
    view.width -= 64;
    const auto before = ui->bounds("activity_area/content_mc/teamBtn");
    ASSERT_GT(before.x + before.width, view.x + view.width) << "the tile starts beyond the first view";
    ASSERT_TRUE(
        ui->drag("activity_area/content_mc/spaBtn", -(before.x + before.width - (view.x + view.width)) - 80, 0));
    ui->idle(1500);
    EXPECT_FALSE(Module::IsOpenModule("TrainingRoomModule")) << "the drag opened the tile it started on";
    const auto after = ui->bounds("activity_area/content_mc/teamBtn");
    ASSERT_LE(after.x + after.width, view.x + view.width + 1) << "the drag brought the tile into view";
    screenshot("welfare_06_hub_scrolled.png");

    ASSERT_TRUE(ui->tap("activity_area/content_mc/teamBtn"));
    ASSERT_TRUE(ui->waitFor("entrance_0/contentTf", 20000)) << "the team dungeons' entrances";
    EXPECT_FALSE(Module::IsOpenModule("ActivityModule")) << "the hub closes behind them";
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("entrance_0"));
    ASSERT_TRUE(ui->waitFor("point_0/nameTf", 20000)) << "the first dungeon's map";
    EXPECT_TRUE(Module::IsOpenModule("TeamRaidModule"));
}

}  // namespace
