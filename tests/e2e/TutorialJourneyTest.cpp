// The tutorial road: a new role guided from its first battle to the first
// stage, and a returning player who sees no guide.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;
using journeys::luminance;

// A new role is guided by the tutorial: after the first battle the town opens
// with the guide's dialogue, a tap moves on to the campaign entry under the
// guide mask, and its tap leads towards the campaign; the stand-in receives
// every reported step.
class TutorialJourney : public Journey {};

TEST_F(TutorialJourney, ANewRoleIsGuidedFromTheTownTowardsTheFirstStage) {
    ui->watch(*client::MainFacade::getInstance(), {"ModuleManager_OpenModule"});
    ASSERT_NO_FATAL_FAILURE(newPlayer("journey2", "引导忍者"));

    // The first battle plays to its result; the story after it asks for the
    // role's data, and its end opens the town, where the tutorial's first
    // step, a dialogue, shows.
    ASSERT_NO_FATAL_FAILURE(readStory(120000, "19_first_battle_story.png"));
    EXPECT_TRUE(server->logged("received 4111"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("drama 998 of journey2 completed"); }, "the story's report"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("guide information for journey2: tutorial step -1"); },
                              "the new role's guide information"));
    ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 30000));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf"));
    ui->idle(1000);
    EXPECT_EQ(ui->text("roleUI/nameTf"), "引导忍者") << "the town shows the name the role was created with";
    EXPECT_NE(ui->text("mc_GuidDailoghWin/textTf").find("松风村"), std::string::npos);
    EXPECT_TRUE(ui->find("guideMask_hotgirl")) << "the town is dimmed";
    screenshot("20_tutorial_dialogue.png");
    const std::string step0 = "tutorial step 0 of journey2 finished";
    const int before = server->count(step0);

    // A tap on the dialogue: the step is reported, and the card of the
    // role's first fighter is revealed; a tap on it moves on to the
    // campaign entry.
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count(step0) == before + 1; }, "step 0"));
    EXPECT_FALSE(ui->find("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitFor("SingleCardMc2", 10000)) << "the card of the first fighter";
    ui->idle(1500);
    screenshot("20b_tutorial_card.png");
    ASSERT_TRUE(ui->tap("SingleCardMc2"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("tutorial step 1 of journey2 finished"); }, "the card step"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("SingleCardMc2"); }, "the card to go"));
    ASSERT_TRUE(ui->waitFor("guideMask_hotgirl"));
    ui->idle(500);
    screenshot("21_tutorial_campaign_entry.png");
    auto target = ui->find("topUI/qRaidBtn/guidMc");
    auto mask = std::dynamic_pointer_cast<platform::Sprite>(ui->find("guideMask_hotgirl"));
    ASSERT_TRUE(target && mask);
    const auto window = target->getBounds(mask.get());
    EXPECT_FALSE(mask->graphics().hitTest({window.x + window.width / 2, window.y + window.height / 2}))
        << "the campaign entry lies in the mask's clear window";

    // Its tap leaves the town for the campaign and reports the step.
    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("tutorial step 2 of journey2 finished"); }, "step 2"));
    EXPECT_TRUE(std::count(ui->notifications().begin(), ui->notifications().end(), "ModuleManager_OpenModule") > 0);
    EXPECT_EQ(shown("MessageBoxOpen"), 0);

    // The campaign: a dialogue, then the first stage's tile, its challenge, the battle and its result.
    ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000));
    ui->idle(1000);
    screenshot("22_tutorial_campaign_dialogue.png");
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("mc_GuidDailoghWin"); }, "the dialogue to go"));
    ASSERT_TRUE(ui->waitFor("guideMask_hotgirl"));
    ui->idle(500);
    screenshot("23_tutorial_first_stage.png");
    {
        // The next stage's highlight sits on its tile: centred on the stage's picture.
        auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui->find("raid_cell_0/iconMc"));
        ASSERT_TRUE(icon && icon->numChildren() > 1) << "the highlight is in the tile's icon";
        const auto picture = icon->getChildAt(0)->getBounds(icon.get());
        const auto ring = icon->getChildAt(icon->numChildren() - 1)->getBounds(icon.get());
        EXPECT_NEAR(ring.x + ring.width / 2, picture.x + picture.width / 2, 3);
        EXPECT_NEAR(ring.y + ring.height / 2, picture.y + picture.height / 2, 3);
        EXPECT_GT(ring.width, picture.width) << "the highlight goes round the picture";
    }
    // A point of the map beside the first stage, under the guide's one dim.
    const double mapUnderOneDim = luminance(ui->pixel(120, 470));
    ASSERT_TRUE(ui->tap("raid_cell_0/raid_mc"));
    ASSERT_TRUE(ui->waitFor("challengeBtn", 10000));
    ui->idle(1000);
    screenshot("24_tutorial_challenge.png");
    // The stage detail over the map and the guide's frame round its challenge
    // button dim the map once, not once each.
    EXPECT_NEAR(luminance(ui->pixel(120, 470)), mapUnderOneDim, 0.04);
    ASSERT_TRUE(ui->tap("challengeBtn"));
    // The stage's opening story comes first.
    ASSERT_NO_FATAL_FAILURE(readStory(10000, "24b_stage_story.png"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("drama 1 of journey2 completed"); }, "the story's report"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4849"); }, "the stage's fight request"));
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    screenshot("25_tutorial_victory.png");
    ASSERT_TRUE(ui->tap("ExitBtn"));

    // Back in the town, the tutorial's closing dialogue.
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("mc_GuidDailoghWin/textTf").find("干得漂亮") != std::string::npos; },
                      "the tutorial's closing dialogue in the town", 30000));
    EXPECT_TRUE(ui->find("roleUI/nameTf"));
    ui->idle(1000);
    screenshot("26_tutorial_back_in_town.png");
    EXPECT_EQ(shown("MessageBoxOpen"), 0);

    // The closing dialogue ends the tutorial; the chapter shows the stage's stars.
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("mc_GuidDailoghWin"); }, "the closing dialogue to go"));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("topUI/qRaidBtn/qRaidBtn"));
    ASSERT_TRUE(ui->waitFor("raid_cell_0/raid_mc", 20000));
    // The chapter of the won stage brings the story pushed after it, once.
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("drama 4 pushed"); }, "the story after the first stage"));
    ASSERT_NO_FATAL_FAILURE(readStory(10000, "28_story_after_the_first_stage.png"));
    EXPECT_TRUE(ui->waitUntil([&] { return server->logged("drama 4 of journey2 completed"); }, "its report"));
    EXPECT_EQ(server->count("drama 4 pushed"), 1);
    // The story read, the chapter shows again with the won stage's stars.
    ui->idle(1000);
    screenshot("27_chapter_with_star.png");
    EXPECT_TRUE(ui->find("raid_cell_0/star_2")) << "the won stage shows its three stars";
    EXPECT_FALSE(ui->find("raid_cell_1/star_0")) << "the next stage, open, has none yet";
    EXPECT_FALSE(ui->find("mc_GuidDailoghWin")) << "the tutorial is over";
    EXPECT_EQ(shown("MessageBoxOpen"), 0);
    // Everything the client asked on the way had an answer (or needs none).
    EXPECT_EQ(server->count("no scripted answer"), 0);
    // One next-match message per change of fighters but the first: one in
    // the first battle (two line-ups), eight in the stage's (nine).
    EXPECT_EQ(server->count("received 7941"), 1 + 8);
}

TEST_F(Journey, AReturningPlayerHasFinishedTheTutorialAndSeesNoGuide) {
    ASSERT_TRUE(testing_support::logInAndEnter(*rig, "ninja01", "123456"));
    ASSERT_TRUE(ui->waitFor("roleUI/nameTf", 30000));
    ui->idle(1500);
    EXPECT_TRUE(server->logged("guide information for ninja01: tutorial step 9999"));
    EXPECT_FALSE(ui->find("mc_GuidDailoghWin"));
    EXPECT_FALSE(ui->find("guideMask_hotgirl"));
}

}  // namespace
