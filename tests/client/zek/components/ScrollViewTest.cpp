// The scroll view: glide and bounce numbers, the tap test, viewports anywhere.
#include <cmath>
#include <stdexcept>

#include "UiFixture.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/WheelSteps.h"
#include "platform/settings/Settings.h"
#include "tests/support/LogCapture.h"

namespace zek {
namespace {

class ScrollViewTest : public uitest::UiFixture {
protected:
    std::shared_ptr<platform::Sprite> holder;
    std::shared_ptr<platform::Sprite> content;
    std::unique_ptr<ScrollView> view;

    // A holder at (50, 100) with a 200 x 100 "maskArea" at (0, maskY) and a
    // content of 200 x contentH.
    void build(double maskY = 30, double contentH = 500, double friction = 0.8) {
        maskY_ = maskY;
        holder = box(50, 100, 1, 1);
        auto mask = rect(0, maskY, 200, 100, 0);
        mask->setName("maskArea");
        holder->addChild(mask);
        content = box(0, 0, 200, contentH, 0x884422);
        stage->addChild(holder);
        view =
            std::make_unique<ScrollView>(holder, content, stage.get(), ScrollView::CONST_DIRCETION_VERTICAL, friction);
    }
    double maskY_ = 30;
    // Press inside the viewport, move `dy` after `ms`, release at once.
    void flick(double dy, double ms = 10) {
        const double y = holder->y() + maskY_ + 50;
        stage->pointerDown(100, y);
        loop.advance(ms);
        stage->pointerMove(100, y + dy);
        stage->pointerUp(100, y + dy);
    }
};

TEST_F(ScrollViewTest, ViewportAnywhereInTheHolder) {
    for (double maskY : {0.0, 30.0, -40.0}) {
        build(maskY);
        EXPECT_EQ(view->min(), 0) << maskY;
        EXPECT_EQ(view->max(), -400) << maskY;
        EXPECT_EQ(content->y(), maskY);
        view->setPosition(-120);
        flick(30);
        EXPECT_EQ(view->position(), -105) << maskY;  // half the remaining distance
        EXPECT_EQ(content->y(), maskY - 105);
        view->resetPos();
        EXPECT_EQ(content->y(), maskY);
        view.reset();
        stage->removeChild(*holder);
    }
}

// The wheel over the viewport scrolls a step per notch within the ends, and
// stops a glide; a disabled view ignores it.
TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
    build();
    const double y = holder->y() + maskY_ + 50;
    struct Case {
        int notches;
        double want;
    };
    const Case cases[] = {{-1, -40}, {-3, -160}, {2, -80}, {5, 0}, {-100, -400}};
    for (const Case& c : cases) {
        stage->pointerWheel(100, y, c.notches);
        EXPECT_EQ(view->position(), c.want) << c.notches;
        EXPECT_EQ(content->y(), maskY_ + c.want);
    }
    view->setPosition(-200);
    flick(15);
    ASSERT_TRUE(view->gliding());
    stage->pointerWheel(100, y, 1);
    EXPECT_FALSE(view->gliding());
    const double at = view->position();
    view->setEnable(false);
    stage->pointerWheel(100, y, 1);
    EXPECT_EQ(view->position(), at);
    stage->pointerWheel(10, 10, -1);  // outside the view
    EXPECT_EQ(view->position(), at);
}

// The wheel's steps are settings of the window section; a value that is not
// a step keeps the default, with a warning.
TEST_F(ScrollViewTest, TheWheelsStepsAreSettings) {
    build();
    const double y = holder->y() + maskY_ + 50;
    struct Case {
        const char* list;
        const char* map;
        double wantList, wantMap;
        bool warns;
    };
    const Case cases[] = {{"25", "120", 25, 120, false},
                          {"null", "null", 40, 80, false},
                          {"0", "-5", 40, 80, true},
                          {"1e9", "\"far\"", 40, 80, true},
                          {"12.5", "1000", 12.5, 1000, false}};
    for (const Case& c : cases) {
        platform::Settings settings;
        settings.applyOverride(std::string("window.wheelStep=") + c.list);
        settings.applyOverride(std::string("window.mapWheelStep=") + c.map);
        testing_support::LogCapture log;
        WheelSteps::loadSettings(settings);
        EXPECT_EQ(currentWheelSteps.get().list, c.wantList) << c.list;
        EXPECT_EQ(currentWheelSteps.get().map, c.wantMap) << c.map;
        EXPECT_EQ(log.has("wheelStep is not a number of pixels", platform::LogLevel::Warning) ||
                      log.has("mapWheelStep is not a number of pixels", platform::LogLevel::Warning),
                  c.warns)
            << c.list << " " << c.map;
        view->setPosition(0);
        stage->pointerWheel(100, y, -1);
        EXPECT_EQ(view->position(), -c.wantList) << c.list;
    }
}

TEST_F(ScrollViewTest, GlideLosesTheFrictionPerFrame) {
    build();
    view->setPosition(-200);
    flick(15);  // 15 px in 10 ms: v = 1.5 px/ms toward the start
    EXPECT_DOUBLE_EQ(view->position(), -192.5);
    ASSERT_TRUE(view->gliding());
    frames(1);
    EXPECT_NEAR(view->position(), -192.5 + 1.45, 1e-9);
    frames(1);
    EXPECT_NEAR(view->position(), -192.5 + 2.1, 1e-9);
    EXPECT_FALSE(view->gliding());
    frames(3);
    EXPECT_NEAR(view->position(), -192.5 + 2.1, 1e-9);
}

TEST_F(ScrollViewTest, BounceBackToTheEnds) {
    // Shorter than the viewport: every release with a speed bounces to 0.
    build(30, 60);
    EXPECT_EQ(view->max(), 0);
    EXPECT_EQ(view->min(), 0);
    flick(40);  // v = 4 toward the start: v / (30 f) = 4 / 24 s
    EXPECT_TRUE(view->bouncing());
    frames(2);
    EXPECT_GT(view->position(), 0);  // overshoots (back-out) on the way
    frames(6);
    EXPECT_NEAR(view->position(), 0, 1e-9);

    // Past the end released slowly toward the end: lands at once.
    view.reset();
    stage->removeChild(*holder);
    build(30, 500);
    view->setPosition(-420);
    flick(-6, 10);  // v = -0.6, v^2 = 0.36 <= f
    frames(1);
    EXPECT_DOUBLE_EQ(view->position(), -400);
}

TEST_F(ScrollViewTest, BounceDurationsByDirectionAndSpeed) {
    struct Case {
        double start, dy, ms, seconds, target;
    } cases[] = {
        {20, 6, 10, 0.8, 0},         // past the start, slow toward it: f seconds
        {20, 40, 10, 4 / 24.0, 0},   // fast toward the start: v / (30 f)
        {-300, -40, 10, 1.0, -400},  // fast toward the end, carried past it: one second
    };
    for (const auto& c : cases) {
        build();
        view->setPosition(c.start);
        flick(c.dy, c.ms);
        ASSERT_TRUE(view->bouncing()) << c.start << " " << c.dy;
        loop.advance(c.seconds * 1000 - 50);
        EXPECT_NE(view->position(), c.target) << c.seconds;
        frames(3);
        EXPECT_NEAR(view->position(), c.target, 1e-9) << c.seconds;
        view.reset();
        stage->removeChild(*holder);
    }
}

TEST_F(ScrollViewTest, TapTestAtFiftyPixels) {
    build();
    struct Case {
        double to;
        bool change;
    } cases[] = {{-49.9, false}, {-50, true}, {49, false}, {-120, true}};
    for (const auto& c : cases) {
        view->setPosition(0);
        const double y = 180;
        stage->pointerDown(100, y);
        view->setPosition(c.to);
        stage->pointerUp(100, y);  // no timed move: speed 0, nothing moves
        EXPECT_EQ(view->isChange(), c.change) << c.to;
        EXPECT_EQ(view->position(), c.to);
    }
}

TEST_F(ScrollViewTest, DisableFreezesABounceAndNeedsAViewport) {
    build(30, 60);
    flick(40);
    frames(1);
    const double frozen = view->position();
    view->setEnable(false);
    frames(10);
    EXPECT_EQ(view->position(), frozen);
    view->setEnable(true);
    frames(10);
    EXPECT_EQ(view->position(), frozen);
    auto bare = box(0, 0, 10, 10);
    auto c = box(0, 0, 10, 10);
    EXPECT_THROW(ScrollView(bare, c, stage.get()), std::invalid_argument);
}

}  // namespace
}  // namespace zek
