// The battle layers: their order, the centring shift, the background shake,
// the darkening of the background and the raising of a fighter.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/GameLogic/battle/BattleLayers.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/render/StageRenderer.h"
#include "platform/tween/Tween.h"

using namespace battle;

namespace {

struct LayersTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Sprite> view = std::make_shared<platform::Sprite>();
    platform::TweenManager tweens{loop};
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

// The background layer's opacity goes to 0.2 in 0.3 s and back to 1 in 0.2 s;
// the black backdrop shows through, so the drawn background really darkens.
// Screenshots <build>/screenshots/battle_darken_{off,on}.png.
TEST_F(LayersTest, DarkeningFadesTheBackgroundOverTheBackdrop) {
    auto stage = platform::Stage::create(1136, 640);
    stage->setColor(0x336699);  // not black: only the backdrop can darken the picture
    loop.addFrameListener([&] { stage->tick(); });
    layers.setup(stage, 1136);
    auto picture = std::make_shared<platform::Sprite>();
    picture->graphics().beginFill(0xFFFFFF);
    picture->graphics().drawRect(0, 0, 1136, 640);
    picture->graphics().endFill();
    layers.bgLayer()->addChild(picture);
    auto fighter = std::make_shared<platform::Sprite>();  // above the background: not darkened
    fighter->graphics().beginFill(0xFF0000);
    fighter->graphics().drawRect(500, 300, 100, 100);
    fighter->graphics().endFill();
    layers.creaturLayer()->addChild(fighter);
    auto& bg = *layers.bgLayer();

    platform::StageRenderer renderer(*stage);
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    renderer.render();
    EXPECT_EQ(renderer.pixel(100, 100) & 0xFFFFFF, 0xFFFFFFu);
    renderer.writePng((dir / "battle_darken_off.png").string());

    layers.bgDarkenBegin();
    loop.advance(150);
    EXPECT_GT(bg.alpha(), 0.2);
    EXPECT_LT(bg.alpha(), 1.0);
    loop.advance(200);
    EXPECT_DOUBLE_EQ(bg.alpha(), 0.2);
    renderer.render();
    const std::uint32_t dark = renderer.pixel(100, 100);
    EXPECT_NEAR(static_cast<int>((dark >> 16) & 0xFF), 51, 3);  // 20% of white over black
    EXPECT_NEAR(static_cast<int>(dark & 0xFF), 51, 3);
    EXPECT_EQ(renderer.pixel(550, 350) & 0xFFFFFF, 0xFF0000u);
    renderer.writePng((dir / "battle_darken_on.png").string());

    // The end 0.1 s into a new darkening overwrites it: full opacity 0.2 s later.
    layers.bgDarkenEnd();
    loop.advance(100);
    layers.bgDarkenBegin();
    loop.advance(100);
    layers.bgDarkenEnd();
    loop.advance(150);
    EXPECT_LT(bg.alpha(), 1.0);
    loop.advance(100);
    EXPECT_DOUBLE_EQ(bg.alpha(), 1.0);

    // Cleared layers: a darkening does nothing and a running one stops.
    layers.bgDarkenBegin();
    layers.clear();
    layers.bgDarkenBegin();
    layers.bgDarkenEnd();
    loop.advance(500);
    EXPECT_FALSE(layers.isSetUp());
}
