// The device road: the way to the town on a tablet's and on a small device's
// screen.
#include "platform/events/Event.h"
#include "platform/loop/EventLoop.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

// The device layouts: the same road on a tablet's and on a small device's
// screen, each screen inside the stage.
class TabletJourney : public Journey {
protected:
    testing_support::RigLayout layout() const override { return testing_support::RigLayout::tablet(); }
};
class SmallDeviceJourney : public Journey {
protected:
    testing_support::RigLayout layout() const override { return testing_support::RigLayout::small(); }
};

// The first shown scenery on the path covers the whole screen: no band of the
// stage's own colour above, below or beside it.
void coversTheScreen(testing_support::UiDriver& ui, platform::Stage& stage, const char* path) {
    auto o = ui.find(path);
    ASSERT_TRUE(o) << path;
    const platform::Rectangle r = o->getBounds(&stage);
    EXPECT_TRUE(r.x <= 0 && r.y <= 0 && r.right() >= stage.stageWidth() && r.bottom() >= stage.stageHeight())
        << path << " covers " << r.x << ", " << r.y << " to " << r.right() << ", " << r.bottom() << " of "
        << stage.stageWidth() << " x " << stage.stageHeight();
}

void deviceRoad(testing_support::UiDriver& ui, platform::Stage& stage, const std::string& prefix,
                const std::function<void(const std::string&)>& shot) {
    const platform::Rectangle screen(0, 0, stage.stageWidth(), stage.stageHeight());
    auto inside = [&](const char* path) {
        auto o = ui.find(path);
        ASSERT_TRUE(o) << path;
        const platform::Rectangle r = o->getBounds(&stage);
        EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.right() <= screen.width + 1 && r.bottom() <= screen.height + 1)
            << path << " at " << r.x << ", " << r.y << " to " << r.right() << ", " << r.bottom();
    };
    ASSERT_TRUE(ui.waitFor("loginBtn"));
    inside("loginBtn");
    coversTheScreen(ui, stage, "bleed");
    shot(prefix + "_01_login.png");
    ASSERT_TRUE(ui.type("user_name/txtTf", "ninja01"));
    ASSERT_TRUE(ui.type("pass_word/txtTf", "123456"));
    ASSERT_TRUE(ui.tap("loginBtn"));
    ASSERT_TRUE(ui.waitUntil([&] { return ui.text("enterMc/clickarea/nameTf") == "沙岭"; }, "the recommended server"));
    inside("enterMc/enterBtn");
    coversTheScreen(ui, stage, "bleed");
    shot(prefix + "_02_server.png");
    ASSERT_TRUE(ui.tap("enterMc/enterBtn"));
    ASSERT_TRUE(ui.waitFor("roleUI/nameTf", 30000));
    ui.idle(1500);
    inside("roleUI/nameTf");
    shot(prefix + "_03_town.png");
}

TEST_F(TabletJourney, TheRoadToTheTownFitsATablet) {
    deviceRoad(*ui, *stage, "tablet", [&](const std::string& name) { screenshot(name); });
    // The town's meadow reaches the tablet's lower edge (no band below it),
    // and its chat and bottom bars stand on that edge.
    auto ground = ui->find("ground");
    ASSERT_TRUE(ground);
    const double townBottom = ground->getBounds(stage).bottom();
    const double unit = stage->stageWidth() / 1136.0;
    EXPECT_GE(townBottom, stage->stageHeight()) << "the town leaves a band below it";
    for (const char* path : {"chatUI/lastBg", "chatUI/bg", "bottomUI/bgMc", "bottomUI/beibaoBtn"}) {
        auto bar = ui->find(path);
        ASSERT_TRUE(bar) << path;
        const platform::Rectangle r = bar->getBounds(stage);
        EXPECT_LE(r.bottom(), stage->stageHeight() + unit) << path << " reaches past the screen's lower edge";
        EXPECT_GE(r.bottom(), stage->stageHeight() - 20 * unit) << path << " stands off the screen's lower edge";
    }
}

TEST_F(SmallDeviceJourney, TheRoadToTheTownFitsASmallDevice) {
    deviceRoad(*ui, *stage, "1024x600", [&](const std::string& name) { screenshot(name); });
}

}  // namespace

// The stage of a client run is ticked on every frame of its loop, as the
// desktop player ticks it: what listens to a display object's frames hears
// each of them, on the first run and on the run after the player reopens the
// game.
TEST_F(Journey, TheStageHearsEveryFrameOfTheLoopInEachRun) {
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(ui->waitFor("loginBtn"));
        auto ear = std::make_shared<platform::Sprite>();
        std::uint64_t heard = 0;
        ear->addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event&) { ++heard; });
        stage->addChild(ear);
        const platform::EventLoop& loop = platform::EventLoop::current();
        const std::uint64_t before = loop.frameCount();
        ui->idle(1000);
        EXPECT_GT(loop.frameCount(), before) << "run " << run;
        EXPECT_EQ(heard, loop.frameCount() - before) << "run " << run;
        stage->removeChild(*ear);
        if (run == 0) restart();
    }
}
