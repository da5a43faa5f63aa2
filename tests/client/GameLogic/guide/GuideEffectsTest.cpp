// The three pointers on the main movie's art: where the frame effect puts its
// hand and caption, how the ring turns the hand, the stage-map arrow's bob,
// the drag hand's movement, and that none of them takes a touch.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/movie/SymbolTable.h"
#include "tests/client/NoviceGuid/GuideFixture.h"

#include "client/Const.h"
#include "client/GameLogic/guide/GuideEffects.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace {

using guidetest::GuideFixture;

class GuideEffectsTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        client::Const::StageWidth = 1136;
        client::Const::StageHeight = 640;
    }
};

TEST_F(GuideEffectsTest, FrameEffectTurnsItsHandAndPlacesItsCaptionByTheScreenEdges) {
    guide::GuideKuangEff eff(platform::SymbolTable::current());
    ASSERT_TRUE(eff.frame() && eff.ring() && eff.hand() && eff.captionBox()) << "the art of the main movie";
    const double handH = eff.hand()->height();
    const double boxH = eff.captionBox()->height();
    struct Case {
        const char* what;
        int x, y, w, h;
        double rotation;
        double boxY;  // expected caption box y; NaN: below the hand
        double boxX;  // expected caption box x; NaN: centred on the hand; -1: ending 5 inside the right edge
    };
    const double below = std::numeric_limits<double>::quiet_NaN();
    const double insideRight = -1;
    const Case cases[] = {
        {"middle", 400, 200, 100, 60, 0, below, below},
        {"right edge", 1136 - 60, 200, 100, 60, 90, below, insideRight},
        {"bottom edge", 400, 640 - 50, 100, 60, -60, 640 - 50 - boxH, below},
        {"bottom right corner", 1136 - 60, 640 - 50, 100, 60, -60, 640 - 50 - boxH, insideRight},
        {"left edge", 0, 200, 40, 40, 0, below, 5},
        {"top edge", 400, 0, 100, 60, 0, below, below},
    };
    for (const Case& c : cases) {
        eff.show(*screenLayer, c.x, c.y, c.w, c.h, "点击这里");
        const double cx = c.x + c.w * 0.5, cy = c.y + c.h * 0.5;
        // The frame goes 12 round the target but keeps to the screen, so that every edge of it shows.
        const double left = std::max(0.0, c.x - 12.0), top = std::max(0.0, c.y - 12.0);
        const double right = std::min(1136.0, c.x + c.w + 12.0), bottom = std::min(640.0, c.y + c.h + 12.0);
        EXPECT_DOUBLE_EQ(eff.frame()->x(), left) << c.what;
        EXPECT_DOUBLE_EQ(eff.frame()->y(), top) << c.what;
        EXPECT_NEAR(eff.frame()->width(), right - left, 0.01) << c.what;
        EXPECT_NEAR(eff.frame()->height(), bottom - top, 0.01) << c.what;
        EXPECT_DOUBLE_EQ(eff.ring()->x(), cx) << c.what;
        EXPECT_DOUBLE_EQ(eff.hand()->y(), cy) << c.what;
        EXPECT_NEAR(eff.hand()->rotation(), c.rotation, 0.01) << c.what;
        const auto& box = eff.captionBox();
        ASSERT_EQ(box->parent(), screenLayer.get()) << c.what;
        EXPECT_DOUBLE_EQ(box->y(), std::isnan(c.boxY) ? cy + handH : c.boxY) << c.what;
        const double boxX = std::isnan(c.boxX)      ? cx - box->width() * 0.5
                            : c.boxX == insideRight ? 1136 - box->width() - 5
                                                    : c.boxX;
        EXPECT_DOUBLE_EQ(box->x(), boxX) << c.what;
        EXPECT_LE(box->x() + box->width(), 1136) << c.what << ": the whole caption is on the screen";
    }
    // Shown again elsewhere: the same four parts move, nothing is doubled.
    EXPECT_EQ(screenLayer->numChildren(), 4);

    // An empty caption shows no caption box; two lines sit 10 higher than one.
    eff.show(*screenLayer, 400, 200, 100, 60, "");
    EXPECT_EQ(eff.captionBox()->parent(), nullptr);
    EXPECT_EQ(screenLayer->numChildren(), 3);
    eff.show(*screenLayer, 400, 200, 100, 60, "一行");
    const double oneLine = guide::captionText(eff.captionBox())->y();
    eff.show(*screenLayer, 400, 200, 100, 60, "第一行<br>第二行");
    EXPECT_DOUBLE_EQ(guide::captionText(eff.captionBox())->y(), oneLine - 10);
    EXPECT_DOUBLE_EQ(oneLine, guide::GuideKuangEff::CAPTION_TEXT_Y);
    eff.hide();
    EXPECT_EQ(screenLayer->numChildren(), 0);
}

// The hand points at the target's centre without covering a button's caption
// there (the victory panel's "确定"), in both of its poses.
TEST_F(GuideEffectsTest, TheHandLeavesTheTargetsCaptionReadable) {
    guide::GuideKuangEff eff(platform::SymbolTable::current());
    ASSERT_TRUE(eff.hand());
    eff.show(*screenLayer, 500, 300, 150, 52, "");
    const platform::Rectangle caption{575 - 24, 326 - 12, 48, 24};  // a two-character label at the centre
    for (int pose : {1, 2}) {
        eff.hand()->gotoAndStop(pose);
        const platform::Rectangle hand = eff.hand()->getBounds(screenLayer.get());
        EXPECT_FALSE(hand.intersects(caption)) << "pose " << pose << ": the hand spans " << hand.x << "," << hand.y;
        EXPECT_LT(hand.x - 575, 30) << "and still points at the centre";
    }
    eff.hide();
}

TEST_F(GuideEffectsTest, TheRingTurnsOnceIn24FramesAndTheHandChangesPoseThreeTimes) {
    guide::GuideKuangEff eff(platform::SymbolTable::current());
    eff.show(*screenLayer, 400, 200, 100, 60, "");
    std::vector<int> changes;  // frames at which the hand changed pose
    int pose = eff.hand()->currentFrame();
    int frame = 0;
    loop.addFrameListener([&] {
        if (++frame > 48) return;
        if (eff.hand()->currentFrame() != pose) changes.push_back(frame);
        pose = eff.hand()->currentFrame();
        if (frame == 48) eff.hide();
    });
    loop.advance(kFrame * 60);
    EXPECT_EQ(changes, (std::vector<int>{10, 14, 24, 34, 38, 48}));
    EXPECT_EQ(eff.ringAngle(), 48 * 15) << "one turn in 24 frames; the ring stops while hidden";
}

TEST_F(GuideEffectsTest, TheStageMapArrowBobsThirtyUnitsInThirtyFrames) {
    guide::GuideMapEff eff(platform::SymbolTable::current());
    eff.show(*screenLayer, 100, 100, 80, 100);
    ASSERT_TRUE(eff.clip());
    EXPECT_DOUBLE_EQ(eff.clip()->x(), 140);
    EXPECT_DOUBLE_EQ(eff.clip()->y(), 180);
    std::vector<int> offsets;
    loop.addFrameListener([&] {
        if (offsets.size() < 32) offsets.push_back(eff.offset());
    });
    loop.advance(kFrame * 40);
    const std::vector<int> expected = {2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 28,
                                       26, 24, 22, 20, 18, 16, 14, 12, 10, 8,  6,  4,  2,  0,  2,  4};
    EXPECT_EQ(offsets, expected);
}

TEST_F(GuideEffectsTest, TheDragHandMovesFromOneWindowToTheOtherAgainAndAgain) {
    guide::GuideMoveItemEff eff(platform::SymbolTable::current());
    eff.show(*screenLayer, platform::Rectangle{100, 100, 40, 40}, platform::Rectangle{500, 300, 60, 60}, "拖到这里");
    ASSERT_TRUE(eff.hand());
    EXPECT_DOUBLE_EQ(eff.hand()->x(), 120);
    EXPECT_DOUBLE_EQ(eff.hand()->y(), 120);
    ASSERT_EQ(eff.captionBox()->parent(), screenLayer.get());
    EXPECT_DOUBLE_EQ(eff.captionBox()->y(), 120 + eff.hand()->height());
    loop.advance(1400);
    EXPECT_GT(eff.hand()->x(), 400);
    loop.advance(150);
    EXPECT_LT(eff.hand()->x(), 200) << "at the resting place the hand starts again from the first window";
    loop.advance(1500);
    EXPECT_LT(eff.hand()->x(), 200);
    loop.advance(1400);
    EXPECT_GT(eff.hand()->x(), 400);
    eff.hide();
    const double x = eff.hand()->x();
    loop.advance(3000);
    EXPECT_DOUBLE_EQ(eff.hand()->x(), x) << "hidden, it stops";
    EXPECT_EQ(screenLayer->numChildren(), 0);
}

TEST_F(GuideEffectsTest, NoPointerTakesATouch) {
    auto target = std::make_shared<platform::Sprite>();
    target->graphics().beginFill(0x00FF00);
    target->graphics().drawRect(0, 0, 100, 60);
    target->graphics().endFill();
    target->setPosition(400, 200);
    int taps = 0;
    target->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++taps; });
    screenLayer->addChild(target);
    runner->showScreenMask(platform::Rectangle{400, 200, 100, 60}, 0.5, 0, screenLayer.get(), "hotgirl", std::nullopt,
                           0, "点这里");
    runner->showScreenMask(platform::Rectangle{400, 200, 100, 60}, 0.5, 0, screenLayer.get(), "arrow", std::nullopt, 1);
    // The tap lands on the hand, the ring and the arrow, all above the target.
    stage->pointerDown(450, 230);
    stage->pointerUp(450, 230);
    EXPECT_EQ(taps, 1);
}

}  // namespace
