// The life souls' road: a role with the life souls open opens them from the
// town's button, hunts a soul for copper, picks it up, sets a soul into a
// life cell by dragging it from the bag, and levels a soul by devouring two
// chosen in the chooser; the stand-in logs every request, the screen shows
// its answers, and the role bar shows the copper after each charge. With the
// stand-in's timed pushes on, the unasked cell opening (5330) reaches the
// screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "client/GameLogic/Player/Player.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// A drag on the stage from the centre of one object to the centre of another.
void drag(testing_support::UiDriver& ui, platform::Stage& stage, std::string_view from, std::string_view to) {
    const auto a = ui.bounds(from), b = ui.bounds(to);
    const double ax = a.x + a.width / 2, ay = a.y + a.height / 2;
    const double bx = b.x + b.width / 2, by = b.y + b.height / 2;
    stage.pointerMove(ax, ay);
    stage.pointerDown(ax, ay);
    ui.idle(50);
    for (int i = 1; i <= 4; ++i) {
        stage.pointerMove(ax + (bx - ax) * i / 4, ay + (by - ay) * i / 4);
        ui.idle(30);
    }
    stage.pointerUp(bx, by);
    ui.idle(100);
}

TEST_F(Journey, APlayerHuntsSetsAndDevoursLifeSouls) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("bottomUI/lifeBtn", 10000));
    EXPECT_EQ(ui->text("coin_mc/coinTf"), "999999");
    ASSERT_TRUE(ui->tap("bottomUI/lifeBtn"));
    ASSERT_TRUE(ui->waitFor("lifeSoul_ui/life", 20000)) << "the life souls on their cells tab";
    ASSERT_TRUE(ui->waitFor("lifeSoul_ui/slot_2", 10000)) << "the role's three souls in the bag";
    ui->idle(500);
    screenshot("lifesoul_00_cells.png");

    // A hunt by the first hunter: 2000 copper, a soul in the temporary bag.
    ASSERT_TRUE(ui->tap("lifeSoul_ui/tablist/tab_1"));
    ASSERT_TRUE(ui->waitFor("lifeSoul_ui/soul", 5000));
    // The soul bag stays in view beside the hunt, its three souls shown.
    EXPECT_TRUE(ui->find("lifeSoul_ui/slot_2")) << "the bag's souls on the hunt tab";
    EXPECT_FALSE(ui->find("lifeSoul_ui/slot_3"));
    ASSERT_TRUE(ui->tap("soul/btn_0"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("life souls hunt by hunter 0 found 6111"); }, "the hunt"));
    ASSERT_TRUE(ui->waitFor("soul/slot_0", 5000)) << "the found soul";
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("lifeSoul_ui/coinTf") == "997999"; }, "the copper taken"));
    EXPECT_EQ(ui->text("soul/costTf_1"), "4000") << "the next hunter's price";
    screenshot("lifesoul_01_hunt.png");
    ASSERT_TRUE(ui->tap("soul/btn_2"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("life souls picked up 1"); }, "the one-key pick-up"));
    ASSERT_TRUE(ui->waitFor("lifeSoul_ui/slot_3", 5000)) << "the picked-up soul in the bag beside the hunt";

    // The gold summon asks first, naming its price, and takes that much gold.
    const int gold = std::stoi(ui->text("lifeSoul_ui/goldTf"));
    ASSERT_TRUE(ui->tap("soul/btn_3"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(4700) > 0; }, "the summon's box"));
    ui->idle(500);
    int price = -1;
    for (const auto& t : textsShown())
        if (const auto at = t.find("召唤需要花费"); at != std::string::npos)
            price = std::atoi(t.c_str() + at + std::string("召唤需要花费").size());
    ASSERT_GT(price, 0) << "the box names the price";
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("lifeSoul_ui/goldTf") == std::to_string(gold - price); },
                              "the summon's gold taken"));
    ASSERT_TRUE(ui->tap("soul/btn_2"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->count("life souls picked up") >= 2; }, "the summoned soul picked up"));

    // Back on the cells: the blue soul of the bag dragged onto the cells goes into cell 0.
    ASSERT_TRUE(ui->tap("lifeSoul_ui/tablist/tab_0"));
    ASSERT_TRUE(ui->waitFor("lifeSoul_ui/slot_3", 5000)) << "the picked soul in the bag";
    ui->idle(300);
    const auto power = [] {
        auto p = utils::CommonUtils::GetPlayer();
        return p ? p->getTotalZhanli() : -1;
    };
    const int powerBefore = power();
    drag(*ui, *stage, "lifeSoul_ui/slot_0", "life/dragHit");
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("life souls put ls-yuan05-1 slot 0 cell 0 -> 0"); },
                              "the soul set into the first cell"));
    ASSERT_TRUE(ui->waitFor("life/cellslot_0", 5000)) << "the cell shows its soul";
    // The set soul adds to the fighting power the role bar shows (the team slots' sum).
    ASSERT_TRUE(ui->waitUntil([&] { return power() > powerBefore; }, "the soul's fighting power"));
    ui->idle(300);
    screenshot("lifesoul_02_set.png");

    // Devour: the green soul levels by eating the two others chosen in the chooser.
    ASSERT_TRUE(ui->tap("lifeSoul_ui/tablist/tab_2"));
    ASSERT_TRUE(ui->waitFor("lifeSoul_ui/devour", 5000));
    ASSERT_TRUE(ui->tap("lifeSoul_ui/slot_0"));
    ui->idle(300);
    ASSERT_TRUE(ui->tap("devour/addbtn_0"));
    ASSERT_TRUE(ui->waitFor("chooseMc/scrollerMc/contentMc/label_1", 5000)) << "the chooser lists the other souls";
    ASSERT_TRUE(ui->tap("chooseMc/scrollerMc/contentMc/label_0/iconMc"));
    ASSERT_TRUE(ui->tap("chooseMc/scrollerMc/contentMc/label_1/iconMc"));
    ui->idle(200);
    screenshot("lifesoul_03_choose.png");
    ASSERT_TRUE(ui->tap("chooseMc/okBtn"));
    ui->idle(300);
    // (0 + 1) x 300 x 3 for the purple one and (0 + 1) x 300 x 1 for the green one.
    EXPECT_EQ(ui->text("devour/costTf"), "1200");
    ASSERT_TRUE(ui->tap("devour/DeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("ate 2"); }, "the devour"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("lifeSoul_ui/coinTf") == "996799"; }, "the devour's copper"));
    ui->idle(4000);  // the level-up animation
    screenshot("lifesoul_04_devour.png");

    // The one-key popup, then closed.
    ASSERT_TRUE(ui->tap("devour/chooseBtn"));
    ASSERT_TRUE(ui->waitFor("aKeyView", 5000));
    ui->idle(300);
    screenshot("lifesoul_05_akey.png");
    ASSERT_TRUE(ui->tap("aKeyView/cancleBtn"));
    ui->idle(300);

    ASSERT_TRUE(ui->tap("lifeSoul_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("bottomUI/lifeBtn", 10000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("coin_mc/coinTf") == "996799"; }, "the role bar's copper"));
}

class TimedPushJourney : public Journey {
protected:
    std::vector<std::string> serverArgs() const override { return {"--set", "devserver.timedPushes=true"}; }
};

TEST_F(TimedPushJourney, AnOpenedCellComesUnasked) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ui->watch(*client::MainFacade::getInstance(), {"return_openlifecellresult"});
    ASSERT_TRUE(ui->waitFor("bottomUI/lifeBtn", 10000));
    ASSERT_TRUE(ui->tap("bottomUI/lifeBtn"));
    ASSERT_TRUE(ui->waitFor("lifeSoul_ui/life", 20000));
    ASSERT_TRUE(ui->waitForNotification("return_openlifecellresult", 40000)) << "the pushed 5330";
    EXPECT_EQ(shown("return_openlifecellresult"), 1) << "once";
}

}  // namespace
