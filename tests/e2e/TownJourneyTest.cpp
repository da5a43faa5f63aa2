// The town road: the role of the whole game, and two runs of the town that
// draw the same pixels.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;
namespace fs = std::filesystem;

// The role kept for the screens of the workshop, shops, ladders, team play,
// guild, social, daily and events features: a high level and VIP and every
// feature open, so none of them shows its locked box; the other roles keep
// theirs locked.
TEST_F(Journey, TheRoleOfTheWholeGameHasEveryFeatureOpen) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    auto player = utils::CommonUtils::GetPlayer();
    ASSERT_TRUE(player && player->baseInfo);
    EXPECT_EQ(player->baseInfo->level, 80);
    EXPECT_EQ(player->baseInfo->vip, 12);
    auto shared = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        client::MainFacade::getInstance()->retrieveProxy(std::string(shareDataModule::ShareDataProxy::NAME)));
    ASSERT_TRUE(shared);
    for (int feature : {3, 10, 15, 17, 20, 21, 32, 36, 50, 51, 2003})
        EXPECT_TRUE(shared->hasFunction(feature)) << "feature " << feature;
    EXPECT_TRUE(server->logged("login on s3: accepted"));
    // Its town differs from a new role's: the festival shop's entry is open too.
    EXPECT_TRUE(ui->waitFor("roleUI/center_mc/festivalShopBtn", 10000));
    EXPECT_TRUE(ui->find("roleUI/center_mc/shouchongMc"));
    screenshot("05_town_of_the_whole_game.png");
}

// Two runs of the same road from scratch (each with its own stand-in) draw
// the town the same to the pixel: the server's time and the countdowns it
// starts (the online gift's, the ramen shop's) follow virtual time.
TEST(JourneyRuns, TwoRunsOfTheTownDrawTheSamePixels) {
    const auto townPixels = [](const std::string& shot) {
        testing_support::ClientRig rig(VELMORA_BINARY_DIR, VELMORA_RESOURCE_DIR);
        std::vector<std::uint32_t> pixels;
        if (!rig.ready()) {
            ADD_FAILURE() << "the stand-in started";
            return pixels;
        }
        rig.startClient();
        if (!testing_support::returningPlayerRoad(rig, "ninja01", "123456", "忍者小明")) {
            ADD_FAILURE() << "the road to the town";
            return pixels;
        }
        rig.ui->idle(30000);  // past the online gift's countdown of 20 s
        rig.ui->screenshot(fs::path(VELMORA_BINARY_DIR) / "screenshots/same-pixels" / shot);
        platform::StageRenderer renderer(*rig.stage);
        renderer.render();
        for (int y = 0; y < renderer.height(); ++y)
            for (int x = 0; x < renderer.width(); ++x) pixels.push_back(renderer.pixel(x, y));
        return pixels;
    };
    const auto first = townPixels("town_run_1.png");
    const auto second = townPixels("town_run_2.png");
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < first.size(); ++i) differ += first[i] != second[i];
    EXPECT_EQ(differ, 0u) << "pixels that differ between the two runs";
}

// The ▼ at the town's bottom right folds the bottom bar (its buttons slide
// into it and fade) and unfolds it again, with a log line each time; the
// start names no level-up popup that nothing shows.
TEST_F(Journey, TheFoldButtonFoldsAndUnfoldsTheBottomBar) {
    testing_support::LogCapture log;
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    EXPECT_FALSE(log.has("screen: the level-up popup")) << "no level-up popup showed";
    ASSERT_TRUE(ui->waitFor("bottomUI/kongzhiBtn", 10000));
    ASSERT_TRUE(ui->tap("bottomUI/kongzhiBtn"));
    ui->idle(1000);
    EXPECT_TRUE(log.has("town: the bottom bar folded"));
    auto bag = ui->find("bottomUI/beibaoBtn");
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->alpha(), 0) << "the bag button faded into the fold";
    screenshot("town_bar_folded.png");
    ASSERT_TRUE(ui->tap("bottomUI/kongzhiBtn"));
    ui->idle(1000);
    EXPECT_TRUE(log.has("town: the bottom bar unfolded"));
    EXPECT_EQ(bag->alpha(), 1);
    ASSERT_TRUE(ui->tap("bottomUI/beibaoBtn"));
    ASSERT_TRUE(ui->waitFor("slot_0", 20000)) << "the unfolded bag button opens the bag";
}

}  // namespace
