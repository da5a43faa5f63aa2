// The trial land's road: the role of the whole game opens the trial land from
// its building in the town on a Monday, opens the mountain, finds its second
// stage closed today and greyed, chooses the first stage's second difficulty and fights
// it; after the battle the trial land opens again on the mountain, the stage
// has one attempt less and the stand-in took the fight's vigour.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class TrialJourney : public Journey {
protected:
    void openTrialLand() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("shilianzhidiMc", 20000));
        // The trial land may stand beyond the screen's edge: the player turns the wheel until it shows.
        for (int notch = 0; notch < 60 && ui->bounds("shilianzhidiMc").x > 900; ++notch) {
            stage->pointerWheel(568, 300, -1);
            ui->idle(100);
        }
        for (int notch = 0; notch < 60 && ui->bounds("shilianzhidiMc").x < 0; ++notch) {
            stage->pointerWheel(568, 300, 1);
            ui->idle(100);
        }
        ui->idle(1000);
        ASSERT_TRUE(ui->tap("shilianzhidiMc"));
        ASSERT_TRUE(ui->waitFor("trialLand_ui/trialBtn1", 20000));
        ASSERT_TRUE(ui->waitUntil([&] { return server->logged("trial: the trial state sent to yuan05"); },
                                  "the trial state asked for"));
        ui->idle(1500);
    }
};

TEST_F(TrialJourney, AMountainStageFoughtAtItsSecondDifficultyReopensTheMountain) {
    ASSERT_NO_FATAL_FAILURE(openTrialLand());
    screenshot("trial_01_hub.png");
    ASSERT_TRUE(ui->tap("trialLand_ui/trialBtn1"));
    ASSERT_TRUE(ui->waitFor("woodmountain_ui/homePage/spear", 10000));
    ui->idle(1000);
    screenshot("trial_02_mountain.png");
    // Monday: the first stage is open, the second (Tuesdays, Thursdays, Saturdays) is not.
    EXPECT_TRUE(ui->find("woodmountain_ui/homePage/shied/picGrey")) << "the closed stage is greyed";
    EXPECT_FALSE(ui->tap("woodmountain_ui/homePage/shied")) << "and takes no touches";

    ASSERT_TRUE(ui->tap("woodmountain_ui/homePage/spear"));
    ASSERT_TRUE(ui->waitUntil([&] { return static_cast<bool>(ui->find("woodmountain_ui/difficulty_selected")); },
                              "the difficulties"));
    EXPECT_EQ(ui->text("woodmountain_ui/difficulty_selected/leftTimes"), "3");
    ui->idle(800);
    screenshot("trial_03_difficulty.png");
    ASSERT_TRUE(ui->tap("woodmountain_ui/difficulty_selected/difficulty_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 5260 answered (stage 1,1,1102"); }, "the fight"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the stage's battle plays";
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitFor("woodmountain_ui/homePage/spear", 60000)) << "the trial land again, on the mountain";
    EXPECT_TRUE(server->logged("trial: yuan05 fought stage 1,1 at difficulty 1102"));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("woodmountain_ui/homePage/spear"));
    ASSERT_TRUE(ui->waitUntil([&] { return static_cast<bool>(ui->find("woodmountain_ui/difficulty_selected")); },
                              "the difficulties"));
    EXPECT_EQ(ui->text("woodmountain_ui/difficulty_selected/leftTimes"), "2") << "one attempt used";
    ASSERT_TRUE(ui->tap("woodmountain_ui/difficulty_selected/gobackBtn"));
    ASSERT_TRUE(ui->tap("woodmountain_ui/CloseBtn"));
    ui->idle(500);
    EXPECT_FALSE(ui->find("woodmountain_ui"));
    ASSERT_TRUE(ui->tap("trialLand_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("shilianzhidiMc", 20000)) << "back in the town";
}

}  // namespace
