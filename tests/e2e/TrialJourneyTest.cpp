// The trial land's road: the role of the whole game opens the trial land from
// its building in the town on a Monday, opens the mountain, finds its second
// stage closed today and greyed, chooses the first stage's second difficulty and fights
// it (its own fighter against the trial table's monsters, won); after the
// battle the trial land opens again on the mountain, the stage has one
// attempt less, the stand-in took the fight's vigour and paid its copper. Then the
// dragon hole: a game of three rounds, the second lost and reversed for
// gold, after which the boxes come back with one game less.
#include "platform/text/TextField.h"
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
    const auto before = standInState();
    ASSERT_TRUE(before.contains("roles") && before["roles"].contains("yuan05")) << "the role's values are kept";
    const auto copperBefore = before["roles"]["yuan05"]["copper"].get<std::int64_t>();
    ASSERT_TRUE(ui->tap("woodmountain_ui/difficulty_selected/difficulty_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 5260 answered (stage 1,1,1102"); }, "the fight"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the stage's battle plays";
    // The formation's 秋原 against the first monster of the trial table's row.
    ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 12, "青藤妖", 18));
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitFor("woodmountain_ui/homePage/spear", 60000)) << "the trial land again, on the mountain";
    EXPECT_TRUE(server->logged("trial: yuan05 fought stage 1,1 at difficulty 1102"));
    {
        const auto kept = standInState();
        EXPECT_EQ(kept["trial"]["yuan05"]["1,1"], 1) << "one attempt kept as used";
        EXPECT_EQ(kept["roles"]["yuan05"]["copper"].get<std::int64_t>(), copperBefore + 500)
            << "the won fight's copper";
    }
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("woodmountain_ui/homePage/spear"));
    ASSERT_TRUE(ui->waitUntil([&] { return static_cast<bool>(ui->find("woodmountain_ui/difficulty_selected")); },
                              "the difficulties"));
    EXPECT_EQ(ui->text("woodmountain_ui/difficulty_selected/leftTimes"), "2") << "one attempt used";
    ASSERT_TRUE(ui->tap("woodmountain_ui/difficulty_selected/gobackBtn"));
    ASSERT_TRUE(ui->tap("woodmountain_ui/CloseBtn"));
    ui->idle(500);
    EXPECT_FALSE(ui->find("woodmountain_ui"));

    // The dragon hole: the first box's game of three rounds, the second lost and reversed.
    ASSERT_TRUE(ui->tap("trialLand_ui/trialBtn3"));
    ASSERT_TRUE(ui->waitFor("dragonPanel/item0/box_0", 10000));
    EXPECT_EQ(ui->text("dragonPanel/guessTf"), "3");
    ui->idle(800);
    screenshot("trial_04_dragon_hole.png");
    ASSERT_TRUE(ui->tap("dragonPanel/item0/box_0"));
    ASSERT_TRUE(ui->waitFor("bjc_ui/bao", 10000));
    ui->idle(800);
    const auto round = [&](int n, const char* outcome) {
        ASSERT_TRUE(ui->tap("bjc_ui/jiandao"));
        ASSERT_TRUE(ui->waitUntil(
            [&] { return server->logged("dragon hole round " + std::to_string(n) + " " + outcome); }, "the round"));
        // The hands' play, the outcome and the settlement sliding in.
        ui->idle(7000);
        ASSERT_GT(ui->bounds("settleMent/pendant").y, 0) << "the settlement of round " << n;
        // The round's mark stands clear of the round's label.
        const auto mark = ui->bounds("settleMent/resultitem_" + std::to_string(n));
        const std::string label = "第" + std::to_string(n) + "回合";
        auto settle = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui->find("settleMent"));
        ASSERT_TRUE(settle && mark.width > 0);
        bool found = false;
        for (int i = 0; i < settle->numChildren(); ++i) {
            auto tf = std::dynamic_pointer_cast<platform::TextField>(settle->getChildAt(i));
            if (!tf || tf->text() != label) continue;
            found = true;
            const auto b = tf->getBounds(rig->stage.get());
            const double textWidth = tf->textWidth(), left = b.x + (b.width - textWidth) / 2;
            const bool apart = mark.y >= b.y + b.height || mark.x >= left + textWidth || mark.x + mark.width <= left ||
                               mark.y + mark.height <= b.y;
            EXPECT_TRUE(apart) << label << " under its mark";
        }
        EXPECT_TRUE(found) << label;
    };
    ASSERT_NO_FATAL_FAILURE(round(1, "won"));
    screenshot("trial_05_dragon_round_won.png");
    ASSERT_TRUE(ui->tap("settleMent/pendant/continueBtn"));
    ui->idle(1500);
    ASSERT_NO_FATAL_FAILURE(round(2, "lost"));
    EXPECT_EQ(ui->text("settleMent/pendant/lostMc/moneyTf"), "15");
    screenshot("trial_06_dragon_round_lost.png");
    ASSERT_TRUE(ui->tap("settleMent/pendant/lostMc/yellowBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("dragon hole round 2 won (reversed)"); }, "the reversal"));
    ui->idle(3000);
    ASSERT_TRUE(ui->find("settleMent/pendant/continueBtn")) << "the round reversed";
    ASSERT_TRUE(ui->tap("settleMent/pendant/continueBtn"));
    ui->idle(1500);
    ASSERT_NO_FATAL_FAILURE(round(3, "won"));
    ASSERT_TRUE(ui->tap("settleMent/pendant/continueBtn"));
    ASSERT_TRUE(ui->waitFor("dragonPanel/item0", 10000)) << "the game over, the boxes again";
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("left the dragon hole's game with 120 souls"); }, "the game left"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("dragonPanel/guessTf") == "2"; }, "one game less"));
    ui->idle(800);
    screenshot("trial_07_dragon_after_the_game.png");
    ASSERT_TRUE(ui->tap("dragonPanel/CloseBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("trialLand_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("shilianzhidiMc", 20000)) << "back in the town";
}

}  // namespace
