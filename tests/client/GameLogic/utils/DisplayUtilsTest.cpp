// Display helpers and the drawing helpers of mathext.
#include <gtest/gtest.h>

#include <cmath>

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/system/DisplayUtils.h"
#include "client/com/bmd/BmdClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {
namespace {

// The path starts at the shape's own origin and the offset goes into its position, so a test can
// scale or mirror the shape about that origin without allowing for an offset in the drawing.
std::shared_ptr<platform::Shape> square(double x, double y, double side, std::uint32_t c = 0xFF0000) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(c, 1);
    s->graphics().drawRect(0, 0, side, side);
    s->graphics().endFill();
    s->setPosition(x, y);
    return s;
}

// The second argument decides which clips take part. With true, stopAllMc marks the clips it
// stops, and continueAllMc restarts marked clips and clears their marks. Without it, continueAllMc
// also starts clips that had been stopped beforehand.
TEST(DisplayUtils, StopAndContinueRestartExactlyThePlayingClips) {
    auto root = std::make_shared<platform::Sprite>();
    auto playing = std::make_shared<platform::MovieClip>();
    auto stopped = std::make_shared<platform::MovieClip>();
    stopped->stop();
    auto inner = std::make_shared<platform::Sprite>();
    inner->addChild(playing);
    root->addChild(inner);
    root->addChild(stopped);
    // The running clip sits one level down, inside inner, so this call has to walk the whole tree
    // and not just the direct children of root.
    DisplayUtils::stopAllMc(root.get(), true);
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_TRUE(DisplayUtils::hasContinueMark(playing.get()));
    DisplayUtils::continueAllMc(root.get(), true);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_FALSE(DisplayUtils::hasContinueMark(playing.get()));
    // Without the flag the mark is ignored, so the clip that was stopped before the test began
    // starts as well.
    DisplayUtils::continueAllMc(root.get());
    EXPECT_TRUE(stopped->isPlaying());
}

TEST(DisplayUtils, RemoveEmptyGrayAndRestore) {
    auto root = std::make_shared<platform::Sprite>();
    auto clip = std::make_shared<platform::MovieClip>();
    auto sub = std::make_shared<platform::Sprite>();
    sub->addChild(clip);
    root->addChild(sub);
    root->addChild(square(0, 0, 4));
    auto lone = std::make_shared<platform::MovieClip>();
    DisplayUtils::removeForParent(lone.get());  // no parent: untouched
    EXPECT_TRUE(lone->isPlaying());
    EXPECT_FALSE(DisplayUtils::hasParent(lone.get()));
    EXPECT_TRUE(DisplayUtils::hasParent(sub.get()));
    // The call descends before it lets go: sub loses its own child too, and the clip inside it is
    // stopped, so a detached branch does not go on playing.
    DisplayUtils::removeAllChild(root.get());
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(sub->numChildren(), 0);
    EXPECT_FALSE(clip->isPlaying());

    auto obj = square(0, 0, 4);
    // A filter is present beforehand to show what happens to it. Disabling leaves one filter, not
    // two, and enabling empties the list, so an object's own filters do not survive a disable and
    // enable pair.
    obj->setFilters({std::make_shared<platform::BlurFilter>()});
    DisplayUtils::disableDisplayObject(obj.get());
    ASSERT_EQ(obj->filters().size(), 1u);
    DisplayUtils::enableDisplayObject(obj.get());
    EXPECT_TRUE(obj->filters().empty());
}

TEST(DisplayUtils, BitmapCaptures) {
    auto art = std::make_shared<platform::Sprite>();
    art->graphics().beginFill(0x00FF00, 1);
    art->graphics().drawRect(0, 0, 100, 100);
    art->graphics().endFill();
    // Without offsets the capture is one pixel larger on both axes than the art: 100 gives 101.
    auto full = BmpAlphaChannelData::getBitmapData(art.get());
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width(), 101);
    EXPECT_EQ(full->height(), 101);
    // UNSET stands for an offset that was not given, which lets the scale be passed alone. At 0.5
    // the width is 50 and not 51, so the spare pixel is not added after scaling.
    auto half =
        BmpAlphaChannelData::getBitmapData(art.get(), BmpAlphaChannelData::UNSET, BmpAlphaChannelData::UNSET, 0.5);
    EXPECT_EQ(half->width(), 50);
    EXPECT_EQ(BmpAlphaChannelData::getBitmapData(art.get(), 0), nullptr);  // one offset only
    // A square one pixel wide is too small to capture and yields null, so callers have to check
    // the result before using it.
    auto thin = square(0, 0, 1);
    EXPECT_EQ(BmpAlphaChannelData::getBitmapData(thin.get()), nullptr);

    // A mirrored copy lies over the mirrored original.
    auto holder = std::make_shared<platform::Sprite>();
    auto obj = square(0, 0, 20);
    holder->addChild(obj);
    // Mirroring about the origin makes the square cover -20 to 0. The copy repeats scaleX -1 and
    // stays at x 0, so it falls on the same area; its bitmap is exactly 20 wide, without the spare
    // pixel of getBitmapData.
    obj->setScaleX(-1);
    auto copy = DisplayUtils::copyAsBmp(obj.get());
    EXPECT_EQ(copy->scaleX(), -1);
    EXPECT_EQ(copy->x(), 0);
    EXPECT_EQ(copy->bitmapData()->width(), 20);
}

TEST(DisplayUtils, ColourAdjustment) {
    // The twenty numbers are four rows of five, for red, green, blue and alpha. The fifth column
    // is added as an offset, so index 0 is the gain of red and index 4 its offset. Neutral input
    // must give the identity.
    auto id = BmpAlphaChannelData::adjustMatrix(0, 0, 0, 0);
    EXPECT_EQ(id, (std::array<double, 20>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
    // The second argument turns the gain about the level 63.5, with offset = 63.5 * (1 - gain). At
    // 100 the gain is 11 and the offset 63.5 * -10 = -635; at -100 the gain is 0 and everything
    // lands on 63.5.
    auto hi = BmpAlphaChannelData::adjustMatrix(0, 100, 0, 0);
    EXPECT_NEAR(hi[0], 11, 1e-9);
    EXPECT_NEAR(hi[4], -635, 1e-9);
    auto lo = BmpAlphaChannelData::adjustMatrix(0, -100, 0, 0);
    EXPECT_NEAR(lo[0], 0, 1e-9);
    EXPECT_NEAR(lo[4], 63.5, 1e-9);
    auto pic = platform::BitmapData::create(2, 2, true, 0xFF102030);
    // Four neutral arguments must leave colour and alpha exactly as they were, with no rounding
    // loss.
    auto same = BmpAlphaChannelData::mfbmpData(*pic, 0, 0, 0, 0);
    EXPECT_EQ(same->getPixel32(1, 1), 0xFF102030u);
}

// A BmdClip takes part in stopping but not in resuming. Even the call without the flag, which
// restarts an ordinary MovieClip, leaves it stopped, so whoever owns it has to call play again.
TEST(DisplayUtils, BitmapClipsAreStoppedNotResumed) {
    auto root = std::make_shared<platform::Sprite>();
    auto bmd = com::BmdClip::create(nullptr, false, "display-utils-empty");
    bmd->play();
    root->addChild(bmd);
    DisplayUtils::stopAllMc(root.get());
    EXPECT_FALSE(bmd->isPlaying());
    DisplayUtils::continueAllMc(root.get());
    EXPECT_FALSE(bmd->isPlaying());
}

TEST(MathextDrawing, GrayMirrorAndBlur) {
    auto pic = platform::BitmapData::create(3, 3, true, 0xFFFFFFFF);
    // One blue pixel in a white field shows where a flip sends it. Over a width of 3, x 0 goes to
    // 3 - 1 - 0 = 2 in convertBitmap, and y 0 goes to 2 in convertBitmapByY.
    pic->setPixel32(0, 0, 0xFF0000FF);
    auto gray = mathext::changeGray(pic.get());
    EXPECT_EQ(gray->getPixel32(2, 2) & 0xFFFFFF, 0xFFFFFFu & gray->getPixel32(2, 2));
    EXPECT_EQ(mathext::changeGray(nullptr), nullptr);
    auto mirrored = mathext::convertBitmap(pic.get());
    EXPECT_EQ(mirrored->getPixel32(2, 0), 0xFF0000FFu);
    EXPECT_EQ(mathext::convertBitmap(nullptr), nullptr);
    auto flipped = mathext::convertBitmapByY(*pic);
    EXPECT_EQ(flipped->getPixel32(0, 2), 0xFF0000FFu);
    // In a 3 by 3 picture the one pixel that is not on the border is (1, 1), so it alone keeps its
    // full alpha.
    auto blurred = mathext::blurImageAmeliorate(*pic);
    EXPECT_EQ(blurred->getPixel32(0, 0), 0u);  // the border becomes transparent black
    EXPECT_EQ(blurred->getPixel32(1, 1) >> 24, 0xFFu);
    // Null input gives a bitmap 32 wide here, while changeGray and convertBitmap hand null back,
    // so the callers of those two need a null check.
    EXPECT_EQ(mathext::switchMcToBmpdata(nullptr)->width(), 32);
    EXPECT_EQ(mathext::PlayTween(2, nullptr, 1), nullptr);
}

}  // namespace
}  // namespace GameLogic

#include "platform/text/StyleSheet.h"

namespace GameLogic {
namespace {

TEST(MathextDrawing, TipStyleAndTextBitmaps) {
    // The arguments are text and come back typed: "14" as 14.0, "#FF0000" as 0xFF0000, "bold" as
    // true. The leading of 5 is not among the arguments; TipStyle sets it itself.
    auto sheet = mathext::TipStyle("14", "Arial", "#FF0000", "center", "bold");
    const platform::TextFormat* tip = sheet->style(".tipStyle");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->size, 14.0);
    EXPECT_EQ(tip->color, 0xFF0000u);
    EXPECT_EQ(tip->bold, true);
    EXPECT_EQ(tip->leading, 5.0);
    auto bmp = mathext::makeTextBitmap("Lv 10");
    ASSERT_TRUE(bmp && bmp->bitmapData());
    // The bound is loose because the exact width depends on the font in use.
    EXPECT_GT(bmp->bitmapData()->width(), 15);
    EXPECT_TRUE(bmp->smoothing());
    EXPECT_TRUE(mathext::makeTextBitmap("tip", "SimSun", -1)->bitmapData());
}

}  // namespace
}  // namespace GameLogic
