// The town map on the town's art: following the finger with a lag, the fling,
// the spring-back at the ends, taps on buildings, scrolling to a building,
// and no swipes while a tutorial is installed.
#include "tests/client/mainUI/TownFixture.h"

namespace {

using towntest::TownFixture;
using utils::Module;

class MapUITest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        // The presses on the map land on the activity hall at the map's right
        // end: the hall's hub stays out, so that they only move the map.
        runtime::ModuleCommandTable::setFactory("ActivityCommand", {});
        pushNow(4554, towntest::features({10}));
        openTown();
        ASSERT_TRUE(town() && view().mapUI());
        map = view().mapUI();
        for (const char* n : {"MainUIProxy_MAINUI_STOPDRAG", "MainUIProxy_MAINUI_STARTDRAG"})
            facade->registerObserver(n, &drags, [this](platform::Notification& note) { drags.push_back(note.name()); });
    }
    // Moves the window to x by scrolling to nothing: sets it directly.
    void placeAt(double x) {
        const_cast<platform::Rectangle&>(map->nearRect()).x = x;
        map->updateUI();
    }
    // One frame.
    void frame() { frames(1); }
    double nearX() const { return map->nearRect().x; }

    std::shared_ptr<mainUI::MapUI> map;
    std::vector<std::string> drags;
    // A point on the sky, where no building is.
    static constexpr double kSkyY = 250;
};

TEST_F(MapUITest, TheWindowClosesHalfTheLagEachFrameAndFlingsOnRelease) {
    placeAt(1000);
    frame();
    stage->pointerDown(400, kSkyY);
    stage->pointerMove(500, kSkyY);  // the finger jumps 100 to the right and stays
    std::vector<double> steps;
    for (int i = 0; i < 9; ++i) {
        double before = nearX();
        frame();
        steps.push_back(before - nearX());
    }
    EXPECT_EQ(steps, (std::vector<double>{50, 25, 12, 6, 3, 2, 1, 0, 0})) << "99 in all, the last unit is dropped";

    // A release with 30 units of lag flings 9, 8, ..., 1.
    stage->pointerMove(560, kSkyY);
    frame();  // 30 of 60 followed, 30 left
    double start = nearX();
    stage->pointerUp(560, kSkyY);
    frames(12);
    EXPECT_DOUBLE_EQ(start - nearX(), 45);
    EXPECT_TRUE(drags.empty()) << "a drag sends no stop notice";
}

TEST_F(MapUITest, EndsStopExactlyWhileDownAndSpringBackToFiftyOnRelease) {
    placeAt(10);
    frame();
    stage->pointerDown(300, kSkyY);
    stage->pointerMove(400, kSkyY);
    frames(3);
    EXPECT_DOUBLE_EQ(nearX(), 0) << "while the finger is down the window reaches the very end";
    stage->pointerUp(400, kSkyY);
    frames(3);
    EXPECT_GT(nearX(), 0);
    frames(20);
    EXPECT_NEAR(nearX(), 50, 1e-9) << "settled 50 from the end after the 0.5 s spring-back";

    // Lifted 70 from the left end it stays; 70 from the right end it moves to 50 from it.
    placeAt(70);
    stage->pointerDown(300, kSkyY);
    stage->pointerUp(300, kSkyY);
    frames(20);
    EXPECT_DOUBLE_EQ(nearX(), 70);
    double right = map->nearWidth() - map->nearRect().width;
    placeAt(right - 70);
    stage->pointerDown(300, kSkyY);
    stage->pointerUp(300, kSkyY);
    frames(20);
    EXPECT_NEAR(nearX(), right - 50, 1e-9);
}

TEST_F(MapUITest, TheFarLayerFollowsATenthOfTheShare) {
    placeAt(0);
    EXPECT_DOUBLE_EQ(map->farRect().x, 0);
    placeAt(map->nearWidth() / 2.0);
    EXPECT_NEAR(map->farRect().x, 0.05 * map->farWidth(), 1e-9);
    EXPECT_EQ(townProxy().lastX, map->nearWidth() / 2);
}

TEST_F(MapUITest, ATapOnABuildingRoutesItsNameAndADragDoesNot) {
    auto arena = map->building("jingjichangMc");
    auto p = centre(*arena);
    clicks.clear();
    tap(p.x, p.y);
    EXPECT_EQ(clicks, (std::vector<std::string>{"jingjichangMc"}));
    EXPECT_EQ(drags, (std::vector<std::string>{"MainUIProxy_MAINUI_STOPDRAG"}));
    EXPECT_EQ(guide->steps, 1) << "the tutorial is told to advance";
    EXPECT_NE(std::find(opens.begin(), opens.end(), "ArenaModule"), opens.end());

    // A fast drag that starts and ends on the building is no tap, but still advances the tutorial.
    for (auto& m : std::vector(runtime::ModuleManagerMediator::openMediators()))
        if (m->mediatorName() != "MainUIMediator") m->closeMediator();
    clicks.clear();
    drags.clear();
    p = centre(*arena);
    stage->pointerDown(p.x, p.y);
    stage->pointerMove(p.x + 40, p.y);
    stage->pointerMove(p.x, p.y);
    stage->pointerUp(p.x, p.y);
    frames(3);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(guide->steps, 2);
}

// Beyond the river: the hot spring, the cultivation's mountain and the
// silver mine are buildings like the others, a tap routes their names.
TEST_F(MapUITest, TheEastQuartersSpringMountainAndMineRouteTheirNames) {
    for (const std::string name : {"spaBtn", "miaokiyamaMc", "goldmineMc"}) {
        map->scrollToBotton(name);
        frame();
        auto building = map->building(name);
        ASSERT_TRUE(building) << name;
        const auto p = centre(*building);
        clicks.clear();
        tap(p.x, p.y);
        EXPECT_EQ(clicks, std::vector<std::string>{name});
    }
}

TEST_F(MapUITest, NoSwipesWhileATutorialIsInstalledOrAGuideMaskIsUp) {
    placeAt(1000);
    for (bool setUp : {true, false}) {
        guide->running = setUp;
        guide->masked = !setUp;
        stage->pointerDown(400, kSkyY);
        stage->pointerMove(600, kSkyY);
        frames(5);
        stage->pointerUp(600, kSkyY);
        frames(2);
        EXPECT_DOUBLE_EQ(nearX(), 1000) << (setUp ? "tutorial" : "guide mask");
    }
}

// The wheel over the map moves it as a drag would, a notch at a time, and
// stops at the edges a drag springs back to; not while a tutorial holds it.
TEST_F(MapUITest, TheWheelMovesTheMapWithinItsEdges) {
    placeAt(1000);
    frame();
    const double last = map->nearWidth() - map->nearRect().width - mainUI::MapUI::HALF_GAP;
    struct Case {
        int notches;
        double want;
    };
    const Case cases[] = {{-1, 1000 + 80}, {2, 1080 - 160}, {-100, last}, {100, 50}};
    for (const Case& c : cases) {
        stage->pointerWheel(400, kSkyY, c.notches);
        EXPECT_DOUBLE_EQ(nearX(), c.want) << c.notches;
    }
    guide->running = true;
    stage->pointerWheel(400, kSkyY, -3);
    EXPECT_DOUBLE_EQ(nearX(), 50) << "a tutorial holds the map";
    EXPECT_TRUE(drags.empty());
}

TEST_F(MapUITest, AHeldPressAnnouncesTheLongPressOnce) {
    stage->pointerDown(400, kSkyY);
    loop.advance(1990);
    EXPECT_TRUE(drags.empty());
    loop.advance(100);
    frames(60);
    EXPECT_EQ(drags, (std::vector<std::string>{"MainUIProxy_MAINUI_STARTDRAG"}));
    stage->pointerUp(400, kSkyY);
}

TEST_F(MapUITest, ScrollingToABuildingCentresItWithinTheMargins) {
    map->scrollToBotton("jingjichangMc");
    auto arena = map->building("jingjichangMc");
    EXPECT_DOUBLE_EQ(nearX(), arena->x() - map->nearRect().width / 2);
    map->scrollToBotton("deathforestMc");  // near the left end
    EXPECT_DOUBLE_EQ(nearX(), 50);
    map->scrollToBotton("noSuchBuilding");
    EXPECT_DOUBLE_EQ(nearX(), 50);
}

TEST_F(MapUITest, ADisabledMapIgnoresTapsAndTheGateKeepsTurning) {
    view().setEnable(false);
    auto gate = map->ui()->getChildByName("gate_eff");
    double rot = gate->rotation();
    auto p = centre(*map->building("jingjichangMc"));
    clicks.clear();
    tap(p.x, p.y);
    EXPECT_TRUE(clicks.empty());
    EXPECT_NE(gate->rotation(), rot);
    view().setEnable(true);
}

}  // namespace
