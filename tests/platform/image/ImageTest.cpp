#include "platform/image/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/Error.h"

using namespace platform;

namespace {

void appendBytes(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
    auto* p = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// A w×h RGBA picture: red on the left half, translucent blue on the right.
std::vector<std::uint8_t> testPixels(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            if (x < w / 2) { p[0] = 255; p[1] = 0; p[2] = 0; p[3] = 255; }
            else { p[0] = 0; p[1] = 0; p[2] = 255; p[3] = 128; }
        }
    return px;
}

std::vector<std::uint8_t> makePng(int w, int h) {
    std::vector<std::uint8_t> out;
    auto px = testPixels(w, h);
    stbi_write_png_to_func(appendBytes, &out, w, h, 4, px.data(), w * 4);
    return out;
}

// A 2×1 GIF87a: palette (red, green), pixels 0 then 1.
const std::vector<std::uint8_t> kGif = {
    'G', 'I', 'F', '8', '7', 'a', 0x02, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
    0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,                       // global palette
    0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00,  // image descriptor
    0x02, 0x02, 0x44, 0x0A, 0x00,                              // LZW min size 2, data
    0x3B};

}  // namespace

TEST(Image, DecodesPngWithAlpha) {
    const auto png = makePng(4, 2);
    EXPECT_EQ(sniffImageFormat(png), ImageFormat::Png);
    const Image img = decodeImage(png);
    ASSERT_EQ(img.width, 4);
    ASSERT_EQ(img.height, 2);
    EXPECT_EQ(img.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(img.pixel(3, 1), 0x800000FFu);
}

TEST(Image, DecodesJpegApproximately) {
    std::vector<std::uint8_t> jpg;
    auto px = testPixels(16, 16);
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    stbi_write_jpg_to_func(appendBytes, &jpg, 16, 16, 4, px.data(), 95);
    EXPECT_EQ(sniffImageFormat(jpg), ImageFormat::Jpeg);
    const Image img = decodeImage(jpg);
    ASSERT_EQ(img.width, 16);
    const std::uint32_t left = img.pixel(2, 8);
    EXPECT_EQ(left >> 24, 0xFFu);           // JPEG has no alpha
    EXPECT_GT((left >> 16) & 0xFF, 200u);   // still mostly red
    EXPECT_LT(left & 0xFF, 60u);
}

TEST(Image, DecodesGif) {
    EXPECT_EQ(sniffImageFormat(kGif), ImageFormat::Gif);
    const Image img = decodeImage(kGif);
    ASSERT_EQ(img.width, 2);
    ASSERT_EQ(img.height, 1);
    EXPECT_EQ(img.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(img.pixel(1, 0), 0xFF00FF00u);
}

TEST(Image, RejectsBadInputWithFormatError) {
    const auto png = makePng(4, 4);
    const std::vector<std::uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + 40);
    std::vector<std::uint8_t> corrupt = png;
    for (std::size_t i = 40; i < corrupt.size(); ++i) corrupt[i] = 0x5A;
    for (const auto& bad : {bmp, truncated, corrupt, std::vector<std::uint8_t>{}}) {
        EXPECT_THROW(decodeImage(bad), FormatError);
    }
}

TEST(Image, RejectsOversizedPictures) {
    const auto png = makePng(4, 4);
    ImageLimits small;
    small.maxWidth = 3;
    EXPECT_THROW(decodeImage(png, small), FormatError);
    ImageLimits fewPixels;
    fewPixels.maxPixels = 15;
    EXPECT_THROW(decodeImage(png, fewPixels), FormatError);

    // A header claiming 60000×60000 is refused before any pixel is decoded.
    auto huge = png;
    const std::uint8_t dim[4] = {0x00, 0x00, 0xEA, 0x60};
    std::memcpy(&huge[16], dim, 4);
    std::memcpy(&huge[20], dim, 4);
    EXPECT_THROW(decodeImage(huge), FormatError);
}

TEST(Image, CopiesToPremultipliedArgb32) {
    const Image img = decodeImage(makePng(2, 1));
    std::vector<std::uint8_t> buf(8 * 1);
    copyToPremultipliedArgb32(img, buf.data(), 8);
    std::uint32_t w0, w1;
    std::memcpy(&w0, &buf[0], 4);
    std::memcpy(&w1, &buf[4], 4);
    EXPECT_EQ(w0, 0xFFFF0000u);
    EXPECT_EQ(w1, 0x80000080u);  // blue 255 at alpha 128 -> 128
}

TEST(Image, MissingFileIsIoError) {
    EXPECT_THROW(loadImageFile("/nonexistent/picture.png"), IoError);
}
