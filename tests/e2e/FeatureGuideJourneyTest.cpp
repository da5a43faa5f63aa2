// The feature guides' way out: in every step of the arena's and the forge's
// first openings the player presses Escape; the screen closes with its
// guide's mask and dialogue, and the town takes clicks again. Escape on the
// bare town then asks whether to quit, and after 取消 the town still takes
// clicks.
#include <gtest/gtest.h>

#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class FeatureGuideJourney : public Journey {
protected:
    // Nothing of a guide is left on the stage.
    void expectNoGuideLeft(const std::string& when) {
        EXPECT_FALSE(ui->find("mc_GuidDailoghWin")) << when << ": the guide's dialogue went";
        EXPECT_FALSE(ui->find("guideMask_hotgirl")) << when << ": the guide's dim went";
    }
    // The town takes a click: its bag button opens the bag, and the bag's ✖ closes it.
    void expectTheTownTakesClicks(const std::string& when) {
        ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 10000)) << when;
        ui->idle(500);
        ASSERT_TRUE(ui->tap("bottomUI/beibaoBtn")) << when;
        ASSERT_TRUE(ui->waitFor("slot_0", 20000)) << when << ": the town's bag button opened the bag";
        ui->idle(500);
        ui->pressKey(platform::Keyboard::ESCAPE);
        ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("slot_0"); }, "the bag closed by Escape"));
        ui->idle(500);
    }
    // Escape on the bare town asks whether to quit; 取消 leaves the town usable.
    void quitBoxCancelled() {
        const int before = boxesOf(501);
        ui->pressKey(platform::Keyboard::ESCAPE);
        ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(501) == before + 1; }, "the exit box"));
        ui->idle(500);
        ASSERT_TRUE(ui->tap("btn3")) << "取消";
        ui->idle(500);
        EXPECT_FALSE(rig->device->exitRequested());
    }
};

TEST_F(FeatureGuideJourney, EscapeInEachStepOfTheArenaGuideGivesTheTownBack) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    // Step 0 (the dialogue), then step 1 (the mask round the first opponent).
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE("arena guide step " + std::to_string(step));
        ASSERT_TRUE(ui->waitFor("jingjichangMc", 20000));
        ASSERT_TRUE(ui->tap("jingjichangMc"));
        ASSERT_TRUE(ui->waitUntil([&] { return !ui->text("item0/nameTf").empty(); }, "the opponents", 20000));
        ui->idle(1500);
        // The dialogue comes first each time: a step set aside was not walked.
        ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000)) << "the guide's dialogue";
        if (step == 1) {
            ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
            ASSERT_TRUE(ui->waitUntil([&] { return server->logged("feature guide 10 step 0 of yuan05 finished"); },
                                      "the dialogue step reported"));
            ui->idle(500);
            ASSERT_TRUE(ui->find("guideMask_hotgirl")) << "the mask round the first opponent";
            EXPECT_FALSE(ui->find("mc_GuidDailoghWin"));
        }
        ui->pressKey(platform::Keyboard::ESCAPE);
        ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("item0/nameTf"); }, "the arena closed by Escape"));
        ui->idle(1000);
        expectNoGuideLeft("after Escape");
        EXPECT_EQ(boxesOf(501), 0) << "Escape closed the screen; it did not ask to quit";
        ASSERT_NO_FATAL_FAILURE(expectTheTownTakesClicks("after Escape"));
    }
    EXPECT_FALSE(server->logged("feature guide 10 step 1 of yuan05 finished")) << "the step set aside is not walked";
    ASSERT_NO_FATAL_FAILURE(quitBoxCancelled());
    expectNoGuideLeft("after 取消");
    ASSERT_NO_FATAL_FAILURE(expectTheTownTakesClicks("after 取消"));
}

// The forge's guide: its dialogue (step 0, reported), the drag step (step 1,
// not reported) and the mask round 强化 (step 2). A step set aside comes again
// at the next opening; the reported dialogue does not.
TEST_F(FeatureGuideJourney, EscapeInEachStepOfTheForgeGuideGivesTheTownBack) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "tie06", "517390", "铁匠学徒"));
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE("forge guide step " + std::to_string(step));
        ASSERT_TRUE(ui->waitFor("tiejiangpuMc", 20000));
        ASSERT_TRUE(ui->tap("tiejiangpuMc"));
        ASSERT_TRUE(ui->waitFor("smithy_ui/strengthen_mc", 20000)) << "the forge";
        ui->idle(1000);
        if (step == 0) {
            ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000)) << "the guide's dialogue";
        } else if (step == 1) {
            ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000)) << "the dialogue again: it was set aside";
            ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
            ASSERT_TRUE(ui->waitUntil([&] { return server->logged("feature guide 5 step 0 of tie06 finished"); },
                                      "the dialogue step reported"));
            // The drag step: this page of the grid holds no equipment, so it
            // shows nothing (the guide rests on it).
            ui->idle(500);
        } else {
            // Resumed after the reported dialogue: the bag tab's sword tapped
            // into the panel moves the guide on to the mask round 强化.
            EXPECT_FALSE(ui->find("mc_GuidDailoghWin")) << "the reported dialogue does not come again";
            ASSERT_TRUE(ui->tap("smithy_ui/tablist2/tab_3"));
            ui->idle(300);
            ASSERT_TRUE(ui->tap("smithy_ui/slot_0"));
            ui->idle(500);
            ASSERT_TRUE(ui->find("guideMask_hotgirl")) << "the mask round 强化";
        }
        ui->pressKey(platform::Keyboard::ESCAPE);
        ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("smithy_ui/strengthen_mc"); }, "the forge closed by Escape"));
        ui->idle(1000);
        expectNoGuideLeft("after Escape");
        EXPECT_EQ(boxesOf(501), 0) << "Escape closed the screen; it did not ask to quit";
        ASSERT_NO_FATAL_FAILURE(expectTheTownTakesClicks("after Escape"));
    }
    ASSERT_NO_FATAL_FAILURE(quitBoxCancelled());
    expectNoGuideLeft("after 取消");
    ASSERT_NO_FATAL_FAILURE(expectTheTownTakesClicks("after 取消"));
}

}  // namespace
