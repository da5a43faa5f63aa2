// The battle layers: their order, the centring shift, the background shake
// and the raising of a fighter.
#include <gtest/gtest.h>

#include "client/GameLogic/battle/BattleLayers.h"
#include "platform/loop/Clock.h"

using namespace battle;

namespace {

struct LayersTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Sprite> view = std::make_shared<platform::Sprite>();
    BattleLayers layers{loop};
};

}  // namespace

TEST_F(LayersTest, StackAndShift) {
    layers.setup(view, 1280);
    EXPECT_EQ(layers.deltaX(), 72);
    EXPECT_EQ(view->x(), 72);
    ASSERT_EQ(view->numChildren(), 8);
    EXPECT_EQ(view->getChildAt(1).get(), layers.bgLayer().get());
    EXPECT_EQ(view->getChildAt(3).get(), layers.creaturLayer().get());
    EXPECT_EQ(view->getChildAt(7).get(), layers.debugLayer().get());
    layers.setup(view, 1136);
    EXPECT_EQ(layers.deltaX(), 0);
    EXPECT_EQ(view->numChildren(), 8);
    layers.clear();
    EXPECT_EQ(view->numChildren(), 0);
    layers.bgShake(1);  // nothing to shake
    EXPECT_FALSE(layers.shaking());
}

TEST_F(LayersTest, ShakeStepsAndDropsASecondShake) {
    layers.setup(view, 1136);
    auto& bg = *layers.bgLayer();
    struct Case {
        int level;
        double ms;
        double d;
    } cases[] = {{1, 168, 12}, {2, 280, 17}, {3, 392, 22}, {0, 392, 22}, {5, 392, 22}};
    for (const auto& c : cases) {
        std::vector<double> xs, ys;
        layers.bgShake(c.level);
        loop.advance(BattleLayers::SHAKE_INTERVAL_MS * 3);  // (0,0) (0,0) (d,0)
        xs.push_back(bg.x());
        loop.advance(BattleLayers::SHAKE_INTERVAL_MS);  // (d,d)
        ys.push_back(bg.y());
        layers.bgShake(2);  // dropped while this one runs
        loop.advance(c.ms - BattleLayers::SHAKE_INTERVAL_MS * 4 - 1);
        EXPECT_TRUE(layers.shaking()) << c.level;
        loop.advance(1);
        EXPECT_FALSE(layers.shaking()) << c.level;
        EXPECT_EQ(xs[0], c.d) << c.level;
        EXPECT_EQ(ys[0], c.d) << c.level;
        EXPECT_EQ(bg.x(), 0);
        EXPECT_EQ(bg.y(), 0);
    }
}

TEST_F(LayersTest, RaisingAFighter) {
    layers.setup(view, 1136);
    auto a = std::make_shared<platform::Sprite>();
    auto b = std::make_shared<platform::Sprite>();
    auto stranger = std::make_shared<platform::Sprite>();
    layers.creaturLayer()->addChild(a);
    layers.creaturLayer()->addChild(b);
    layers.pushFighterUp(*a);
    EXPECT_EQ(layers.creaturLayer()->getChildAt(1).get(), a.get());
    layers.pushFighterUp(*stranger);  // not on the creature layer: nothing
    EXPECT_EQ(layers.creaturLayer()->numChildren(), 2);
    layers.pullFighterDown(*a);
    EXPECT_EQ(layers.creaturLayer()->getChildAt(0).get(), a.get());
}
