// The hot-spring pool's road: the role of the whole game presses the town's
// hot spring (the spinner shows until the pool's state arrives), starts a
// bath, watches a minute of it pass (the first gain floats, the collect
// button lights up), collects the experience (the role bar's experience
// changes, the stand-in gave it) and finds the pool idle again; closing goes
// back to the town.
#include "tests/e2e/Journey.h"

#include "client/basic/Module.h"

namespace {

using journeys::Journey;

class TrainingJourney : public Journey {};

TEST_F(TrainingJourney, ABathGathersAMinutesExperienceThatTheCollectButtonBringsHome) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("roleUI/expTf", 20000));
    ui->idle(1000);
    // The hot spring in the town's east quarter: the spinner first, then the pool.
    ASSERT_TRUE(testing_support::tapTownBuilding(*rig, "spaBtn"));
    ASSERT_TRUE(ui->waitFor("trainingroom_ui/startTrainBtn", 20000));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 5041"); }, "the pool's state asked for"));
    ASSERT_TRUE(ui->waitUntil([] { return !utils::LoadingBar::visible(); }, "the spinner ends with the state"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("trainingroom_ui/timeleftTf"), "00:00:00");
    EXPECT_EQ(ui->text("trainingroom_ui/expTf"), "0");
    screenshot("training_01_idle.png");

    ASSERT_TRUE(ui->tap("trainingroom_ui/startTrainBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("training: yuan05 started a bath"); }, "the bath starts"));
    ASSERT_TRUE(ui->waitFor("trainingroom_ui/training_mc", 10000));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("trainingroom_ui/timeleftTf") == "00:59:00"; }, "a minute passes", 90000));
    EXPECT_EQ(ui->text("trainingroom_ui/expTf"), "100") << "the first whole minute's gain";
    ASSERT_TRUE(ui->waitFor("trainingroom_ui/receiveBtn", 5000));
    ui->idle(300);
    screenshot("training_02_bathing.png");

    const std::string exp = ui->text("roleUI/expTf");
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("trainingroom_ui/receiveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("training: yuan05 collected 100 experience"); },
                              "the experience collected"));
    ASSERT_TRUE(ui->waitFor("trainingroom_ui/startTrainBtn", 10000)) << "the pool is idle again";
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("roleUI/expTf") != exp; }, "the role bar's experience"));
    EXPECT_EQ(ui->text("trainingroom_ui/expTf"), "0");

    ASSERT_TRUE(ui->tap("trainingroom_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("trainingroom_ui/startTrainBtn"); }, "the pool closes"));
    EXPECT_TRUE(ui->find("roleUI/expTf")) << "back in the town";
}

}  // namespace
