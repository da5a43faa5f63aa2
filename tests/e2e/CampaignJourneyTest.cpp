// The campaign road: fights won, lost, refused, left and cut off, sweeps and
// the daily reset of the attempts.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// The connection goes silent in the middle of a campaign battle, as when the
// network goes away: the battle plays on from its record, the next request's
// spinner runs out and raises the reconnecting box 299, which reconnects by
// itself; the player is back in the town as before, the won stage kept.
TEST_F(Journey, ASilentConnectionInABattleRaisesBox299AndReconnectsWithTheStateIntact) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(challengeFirstStage());
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ui->idle(3000);
    server->control("silence");
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("1 game connection(s) silenced"); }, "the silence"));
    screenshot("31_battle_when_the_network_goes.png");
    // Every figure stands on the field: the lowest point of what it draws (its
    // shadow) is at its feet, and its feet are on the ground, below the hills.
    for (const std::string figure : {"fighter_red", "fighter_blue", "pet_red"}) {
        const bool pet = figure.starts_with("pet");
        const auto view = ui->find(figure);
        if (!view && pet) continue;  // a side without a pet
        ASSERT_TRUE(view) << figure;
        const auto feet = view->localToGlobal({0, 0});
        const auto drawn = ui->bounds(pet ? figure : figure + "/body");
        EXPECT_NEAR(drawn.y + drawn.height, feet.y, 12) << figure << " stands on its ground line";
        EXPECT_GT(feet.y, 0.6 * 640) << figure << " stands on the field's ground";
    }

    // The battle plays to its result; leaving it asks the stand-in for the chapter again.
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(299) > 0; }, "the reconnecting box 299", 240000));
    ui->idle(500);
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the box takes the spinner that ran out down";
    screenshot("32_reconnecting.png");
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("reconnect on s3: accepted"); }, "the reconnect", 10000));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 30000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("roleUI/nameTf") == "忍者小明"; }, "the player's name"));
    ui->idle(1500);
    screenshot("33_town_after_the_reconnect.png");
    EXPECT_EQ(boxesOf(299), 1) << "one reconnecting box";
    EXPECT_EQ(server->count("login on s3"), 1);
    EXPECT_EQ(server->count("reconnect on s3: accepted"), 1) << "one reconnect";
    EXPECT_FALSE(ui->find("__Battle_UI")) << "the battle was left";

    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitFor("raid_cell_0/raid_mc", 20000));
    ui->idle(1000);
    EXPECT_TRUE(ui->find("raid_cell_0/star_2")) << "the stage won before the drop keeps its stars";
}

// The player leaves the game from the middle of a battle: Escape raises the
// exit box over the paused battle and its OK ends the game. The battle leaves
// with the run, before the battle flow it plays goes: nothing of its scene
// stays behind, and the next start begins on the login screen.
TEST_F(Journey, APlayerWhoLeavesTheGameInABattleLeavesNothingOfTheBattleBehind) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(challengeFirstStage());
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ui->idle(3000);
    std::weak_ptr<platform::DisplayObject> hud = ui->find("__Battle_UI");
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(501) == 1; }, "the exit box"));
    ui->idle(500);
    screenshot("34_exit_box_over_a_battle.png");
    ASSERT_TRUE(ui->tap("btn1"));
    EXPECT_TRUE(rig->device->exitRequested()) << "the box's OK ends the game";
    restart();
    EXPECT_TRUE(hud.expired()) << "the battle's scene went with the run";
    ASSERT_TRUE(ui->waitFor("loginBtn", 30000)) << "the next start";
}

// A returning player wins the first stage and sweeps it: the sweep log
// lists the fight and its end, and the sweep pays as the fight would (its
// copper and experience, 6 vigour, the stone into the bag), on the role bar
// of this run and the next.
TEST_F(Journey, AReturningPlayerSweepsAStageHeHasCleared) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(winTheFirstStage());

    // The sweep of the cleared stage: its log lists the fights, then its end.
    ASSERT_TRUE(ui->tap("raid_cell_0/raid_mc"));
    ASSERT_TRUE(ui->waitFor("sweepBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("sweepBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4852"); }, "the sweep request"));
    ASSERT_TRUE(ui->waitFor("inputArea/over_sp", 30000)) << "the sweep's end row";
    ui->idle(1000);
    screenshot("62_sweep.png");
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
    auto log = ui->find("inputArea");
    ASSERT_TRUE(log && log->parent());
    ASSERT_TRUE(ui->tap(log->parent()->getChildByName("CloseBtn"), "the sweep log's CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("inputArea"); }, "the sweep log to close"));
    EXPECT_EQ(server->count("received 4852"), 1);
    EXPECT_TRUE(server->logged("sweep of 1 fight(s) paid 200 copper, 20 experience, 1 stone(s)"));

    // The won stage gave 500 copper, 120 experience and took 6 vigour; the sweep's one fight 200, 20 and 6.
    auto player = utils::CommonUtils::GetPlayer();
    ASSERT_TRUE(player && player->baseInfo);
    EXPECT_EQ(player->baseInfo->silver, 12700);
    EXPECT_EQ(player->baseInfo->vigour, 48);
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("coin_mc/coinTf"), "12700");
    EXPECT_EQ(ui->text("eng_mc/engTf"), "48/100");
    EXPECT_EQ(ui->text("roleUI/expTf"), "3540/5000");
}

// A returning player wins the first stage, loses the second (the stand-in's
// record of a defeat) and takes the defeat panel's first shortcut, which
// leaves the battle for the screen where the team can be improved; closing
// that screen brings the town back.
TEST_F(Journey, AReturningPlayerLosesAStageAndTakesAShortcutFromTheDefeatPanel) {
    ui->watch(*client::MainFacade::getInstance(), {"ModuleManager_OpenModule"});
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ASSERT_NO_FATAL_FAILURE(winTheFirstStage());

    ASSERT_TRUE(ui->waitFor("raid_cell_1/raid_mc", 20000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("raid_cell_1/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("challengeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("received 4849") == 2; }, "the second fight request"));
    ASSERT_TRUE(ui->waitFor("shibai0/qianwangbtn", 200000)) << "the defeat panel with its shortcuts";
    ui->idle(2000);
    screenshot("60_defeat.png");
    // The first shortcut leads to the card workshop, on its level-up tab.
    const int opened = shown("ModuleManager_OpenModule");
    ASSERT_TRUE(ui->tap("shibai0/qianwangbtn"));
    ASSERT_TRUE(ui->waitFor("upgrade/targetMc", 20000)) << "the card workshop";
    ui->idle(1000);
    screenshot("61_defeat_shortcut.png");
    EXPECT_GT(shown("ModuleManager_OpenModule"), opened);
    EXPECT_FALSE(utils::LoadingBar::visible()) << "no spinner";
    EXPECT_EQ(shown("MessageBoxOpen"), 0);

    // Closing the workshop brings the town back with its bars.
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("upgrade/targetMc"); }, "the workshop closed"));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 20000)) << "the town's role bar";
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000)) << "the town's bottom bar";
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("bottomUI/beibaoBtn"));
    EXPECT_TRUE(ui->waitFor("slot_0", 20000)) << "the town takes clicks";
}

// A player further on in the campaign asks for a stage whose fight the server
// refuses (not enough stamina): the stage's opening story plays and its end
// asks for the fight; the refusal closes the story with its mask, the
// campaign opens again and a warning says why.
TEST_F(Journey, ARefusedStageFightClosesItsStoryAndTheCampaignSaysWhy) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "lin04", "357913", "林间客"));
    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitFor("raid_cell_2/raid_mc", 20000));
    ui->idle(1000);
    EXPECT_TRUE(ui->find("raid_cell_1/star_2")) << "the stages the role starts with are won";
    ASSERT_TRUE(ui->tap("raid_cell_2/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("challengeBtn"));
    ASSERT_NO_FATAL_FAILURE(readStory(10000, "64_refused_stage_story.png"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 4849 refused (stage 103)"); }, "the refusal"));

    ASSERT_TRUE(ui->waitForNotification("MessageBoxWarnOpen", 10000)) << "the warning saying why";
    ASSERT_TRUE(ui->waitUntil([&] { return anyTextHolds("体力不足"); }, "the warning to name the reason", 3000));
    screenshot("65_refused_fight_warning.png");
    ASSERT_TRUE(ui->waitFor("raid_cell_2/raid_mc", 20000)) << "the campaign opens again";
    ui->idle(100);
    screenshot("66_refused_fight_campaign.png");
    EXPECT_FALSE(ui->find("darma_ui")) << "the story closed";
    EXPECT_FALSE(ui->find("__Battle_UI")) << "no battle";
    EXPECT_FALSE(utils::UiLoadingBar::isShow()) << "the loading picture is down";
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the spinner is down";
    EXPECT_EQ(server->count("received 4849"), 1);
    EXPECT_EQ(shown("MessageBoxOpen"), 0);

    // The stage stays open and unwon, and can be asked for again.
    EXPECT_FALSE(ui->find("raid_cell_2/star_0"));
    ASSERT_TRUE(ui->tap("raid_cell_2/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000)) << "the refused stage's details open again";
}

// The stand-in's clock and the client's start at 2026-03-02 10:00 at UTC+8.
// A player sweeps a stage until its five attempts of the day are used, closes
// the game and opens it the next morning, past the daily reset at 05:00: the
// stage's attempts are all there again.
TEST_F(Journey, TheDailyResetGivesAStagesAttemptsBackTheNextMorning) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    auto& clock = GameLogic::GlobalTimeManager::Instance();
    EXPECT_EQ(clock.month(), 3);
    EXPECT_EQ(clock.day(), 2);
    EXPECT_EQ(clock.hours(), 10) << "the calendar of the scenario's zone";
    ASSERT_NO_FATAL_FAILURE(openChapterOneStageDetails(2));
    EXPECT_EQ(stageDetailText("levelTf"), "5/5") << "the day's attempts of stage 103";
    ASSERT_TRUE(ui->tap("sweepMoreBtn"));
    ASSERT_TRUE(ui->waitFor("inputArea/over_sp", 30000)) << "the sweep's end row";
    ui->idle(1000);
    auto log = ui->find("inputArea");
    ASSERT_TRUE(log && log->parent());
    ASSERT_TRUE(ui->tap(log->parent()->getChildByName("CloseBtn"), "the sweep log's CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("inputArea"); }, "the sweep log to close"));
    ASSERT_TRUE(ui->waitUntil([&] { return stageDetailText("levelTf") == "0/5"; }, "the attempts used", 5000))
        << stageDetailText("levelTf");
    ui->idle(500);
    screenshot("67_attempts_used.png");

    // Closed in the morning, opened again 19 hours later: 05:0x the next day.
    ASSERT_NO_FATAL_FAILURE(restart(19 * 3600 * 1000.0));
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    auto& next = GameLogic::GlobalTimeManager::Instance();
    EXPECT_EQ(next.day(), 3);
    EXPECT_EQ(next.hours(), 5);
    ASSERT_NO_FATAL_FAILURE(openChapterOneStageDetails(2));
    EXPECT_TRUE(server->logged("the campaign's daily attempts start again"));
    EXPECT_EQ(stageDetailText("levelTf"), "5/5") << "the attempts are back after the daily reset";
    screenshot("68_attempts_after_the_daily_reset.png");
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
}

// A won stage lands on the role: the victory's experience and copper, the
// stage's vigour. The store's player follows at once, and the role bar of
// the town shows it, in this run and the next (the stand-in keeps it).
TEST_F(Journey, AWonStageLandsItsAwardAndItsVigourCostOnTheRoleBar) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    const auto bar = [&] {
        return std::vector<std::string>{ui->text("coin_mc/coinTf"), ui->text("gold_mc/goldTf"),
                                        ui->text("eng_mc/engTf"), ui->text("roleUI/expTf"), ui->text("roleUI/levelTf")};
    };
    EXPECT_EQ(bar(), (std::vector<std::string>{"12000", "500", "60/100", "3400/5000", "12"}));
    ASSERT_NO_FATAL_FAILURE(winTheFirstStage());
    // The award of the sample victory: 120 experience, 500 copper, 5 gold; a
    // stage costs 6 vigour.
    auto player = utils::CommonUtils::GetPlayer();
    ASSERT_TRUE(player && player->baseInfo);
    EXPECT_EQ(player->baseInfo->silver, 12500);
    EXPECT_EQ(player->baseInfo->gold, 505);
    EXPECT_EQ(player->baseInfo->vigour, 54);
    EXPECT_EQ(player->baseInfo->level, 12);

    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "ninja01", "123456", "忍者小明"));
    ui->idle(1000);
    EXPECT_EQ(bar(), (std::vector<std::string>{"12500", "505", "54/100", "3520/5000", "12"}));
    screenshot("69_town_after_a_won_stage.png");
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
}

}  // namespace
