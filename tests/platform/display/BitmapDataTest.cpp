// Pixel buffers: creation, pixels, fills, copies, drawing, filters, disposal.
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using namespace platform;

TEST(BitmapData, CreateFillAndPixels) {
    auto t = BitmapData::create(4, 3, true, 0x80FF0000);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    // Premultiplied inside, straight colours outside (within rounding).
    std::uint32_t p = t->getPixel32(0, 0);
    // Red 255 at alpha 128 is held as about 128 and scaled back up when read, so the colour may be
    // off by one while alpha is exact.
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 255, 1);
    EXPECT_EQ(t->getPixel(0, 0) & 0x00FFFF, 0u);

    auto opaque = BitmapData::create(2, 2, false, 0x00123456);
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF123456u);  // alpha forced

    t->setPixel32(1, 1, 0xFF00FF00);
    EXPECT_EQ(t->getPixel32(1, 1), 0xFF00FF00u);
    t->setPixel(1, 1, 0x0000FF);  // alpha kept
    EXPECT_EQ(t->getPixel32(1, 1), 0xFF0000FFu);
    // The rectangle spans columns 2 to 6 and rows 0 to 1. Only columns 2 and 3 exist, so (3,1) is
    // filled and (3,2), one row below, keeps its half alpha.
    t->fillRect({2, 0, 5, 2}, 0xFFFFFFFF);  // cut to the picture
    EXPECT_EQ(t->getPixel32(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(t->getPixel32(3, 2) >> 24, 0x80u);
    // Outside the picture: ignored and zero.
    t->setPixel32(-1, 0, 0xFFFFFFFF);
    // Column 4 is the first one past the right edge of a picture 4 wide.
    EXPECT_EQ(t->getPixel32(4, 0), 0u);

    EXPECT_THROW(BitmapData::create(0, 5), RangeError);
    EXPECT_THROW(BitmapData::create(10000, 5), RangeError);
}

TEST(BitmapData, CopyPixelsCloneAndDispose) {
    auto src = BitmapData::create(4, 4, true, 0);
    src->fillRect({0, 0, 2, 2}, 0xFFFF0000);
    auto dst = BitmapData::create(4, 4, true, 0xFF0000FF);
    // The 3x3 block lands on (1,1) to (3,3). The clear source pixel (2,2) replaces the blue at
    // (3,3), while (0,0) lies outside the block and stays blue.
    dst->copyPixels(*src, {0, 0, 3, 3}, {1, 1});
    EXPECT_EQ(dst->getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(dst->getPixel32(3, 3), 0u);  // transparent copied over (no merge)
    EXPECT_EQ(dst->getPixel32(0, 0), 0xFF0000FFu);
    auto merged = BitmapData::create(4, 4, true, 0xFF0000FF);
    // With the last argument true the source is blended over the target, so a clear pixel leaves
    // the blue as it was.
    merged->copyPixels(*src, {0, 0, 3, 3}, {1, 1}, true);
    EXPECT_EQ(merged->getPixel32(3, 3), 0xFF0000FFu);

    // Overlapping copy within one picture.
    auto strip = BitmapData::create(4, 1, true, 0);
    for (int x = 0; x < 4; ++x) strip->setPixel32(x, 0, 0xFF000000u | static_cast<std::uint32_t>(x));
    // The values 0 1 2 3 shift right by one into 0 0 1 2. A plain left-to-right copy would read
    // pixels it had just written and give 0 0 0 0.
    strip->copyPixels(*strip, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(strip->getPixels({0, 0, 4, 1}),
              (std::vector<std::uint32_t>{0xFF000000u, 0xFF000000u, 0xFF000001u, 0xFF000002u}));

    auto copy = dst->clone();
    dst->fillRect(dst->rect(), 0);
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFFFF0000u);
    copy->dispose();
    EXPECT_TRUE(copy->disposed());
    // After dispose, reads give zero and writes are ignored, so a holder of a disposed picture
    // gets no exception.
    EXPECT_EQ(copy->getPixel32(1, 1), 0u);
    copy->fillRect({0, 0, 1, 1}, 0xFFFFFFFF);  // no-op, no crash
}

TEST(BitmapData, DrawWithMatrixColourTransformAndClip) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 10, 10);
    shape->setPosition(500, 500);  // its own transform is left out
    shape->setAlpha(0.1);
    auto bd = BitmapData::create(40, 20, true, 0);
    bd->draw(*shape, Matrix::translation(5, 5));
    EXPECT_EQ(bd->getPixel32(6, 6), 0xFFFF0000u);
    EXPECT_EQ(bd->getPixel32(16, 6), 0u);
    // The four multipliers come first, then the four offsets. Red, green and blue are multiplied
    // by 0 and blue gets 255 added, so the red square is drawn blue with its alpha kept.
    ColorTransform blue(0, 0, 0, 1, 0, 0, 255, 0);
    // The square covers columns 20 to 29 and rows 0 to 9, and the clip leaves 20 to 24 and 0 to 4.
    // So (26,6) is inside the square yet stays clear.
    bd->draw(*shape, Matrix::translation(20, 0), blue, BlendMode::Normal, Rectangle{20, 0, 5, 5});
    EXPECT_EQ(bd->getPixel32(21, 1), 0xFF0000FFu);
    EXPECT_EQ(bd->getPixel32(26, 6), 0u);  // outside the clip
}

TEST(BitmapData, ApplyFilterIntoAnotherBuffer) {
    auto src = BitmapData::create(20, 20, true, 0);
    src->fillRect({8, 8, 4, 4}, 0xFFFFFFFF);
    auto dst = BitmapData::create(20, 20, true, 0);
    BlurFilter blur(4, 4, 1);
    Rectangle out = src->generateFilterRect({8, 8, 4, 4}, blur);
    // A blur of 4 reaches 2 pixels out on each side: 8 - 2 = 6 for the corner and 4 + 2 + 2 = 8
    // for the size.
    EXPECT_EQ(out, Rectangle(6, 6, 8, 8));
    dst->applyFilter(*src, src->rect(), {0, 0}, blur);
    EXPECT_GT(dst->getPixel32(7, 10) >> 24, 0u);    // spread beyond the square
    EXPECT_LT(dst->getPixel32(8, 10) >> 24, 255u);  // the edge softened
    EXPECT_EQ(src->getPixel32(7, 10), 0u);          // the source is unchanged

    // The three colour rows share the same weights, so the channels come out equal. Pure red gives
    // 255 * 0.3 = 76.5, hence 77 within one. The last row keeps alpha.
    ColorMatrixFilter gray({0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0});
    auto red = BitmapData::create(2, 2, true, 0xFFFF0000);
    // Source and target are the same picture here, so the filter must also work in place.
    red->applyFilter(*red, red->rect(), {0, 0}, gray);
    std::uint32_t g = red->getPixel32(0, 0);
    EXPECT_NEAR(static_cast<int>((g >> 16) & 0xFF), 77, 1);
    EXPECT_EQ((g >> 16) & 0xFF, g & 0xFF);
}
