/*
 * Checks image decoding, size limits, format sniffing, premultiplied copying and file errors
 * against pictures made in memory. The helpers supply three kinds of input: files encoded by
 * libpng and libjpeg from testPixels(), PNG and JPEG files put together from single chunks and
 * segments, and a literal GIF. The hand-built kind lets a test break one header field or table
 * while the surrounding lengths and checksums stay right. Tests of bad content expect FormatError,
 * and a missing file expects IoError.
 */
#include "platform/image/Image.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/core/Error.h"

using namespace platform;

namespace {

// A w×h RGBA picture: red on the left half, translucent blue on the right.
std::vector<std::uint8_t> testPixels(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            // Integer division: with an odd width the extra column is blue, and a picture one
            // pixel wide is all blue.
            if (x < w / 2) {
                p[0] = 255;
                p[1] = 0;
                p[2] = 0;
                p[3] = 255;
            } else {
                p[0] = 0;
                p[1] = 0;
                p[2] = 255;
                // The colour is not scaled by alpha: blue stays 255 next to an alpha of 128.
                p[3] = 128;
            }
        }
    return px;
}

std::vector<std::uint8_t> makePng(int w, int h) {
    auto px = testPixels(w, h);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only works out the needed size; the second call writes the file
    // and sets size to the length used.
    png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, nullptr)) out.clear();
    out.resize(size);
    return out;
}

// An opaque RGB JPEG of the test pixels at quality 95.
std::vector<std::uint8_t> makeJpeg(int w, int h) {
    auto px = testPixels(w, h);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer makes libjpeg allocate the output itself, so it is copied into a
    // vector and then released with free() below.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 4;
    // A libjpeg-turbo colour space that reads four bytes per pixel and ignores the alpha. It must
    // be set before jpeg_set_defaults(), which chooses the file's colour space from it.
    cinfo.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Each row starts w * 4 bytes after the one before; the library advances next_scanline as
        // it takes rows.
        JSAMPROW row = &px[static_cast<std::size_t>(cinfo.next_scanline) * static_cast<std::size_t>(w) * 4];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

std::vector<std::uint8_t> bytes(std::initializer_list<int> list) {
    std::vector<std::uint8_t> out;
    for (int b : list) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

void append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// A PNG chunk with its length and checksum.
std::vector<std::uint8_t> pngChunk(const char* type, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> c;
    const auto n = static_cast<std::uint32_t>(body.size());
    // PNG numbers are stored high byte first: a 13-byte body gives 0, 0, 0, 13. The length counts
    // the body only, not the type or the checksum.
    append(c, bytes({int(n >> 24), int((n >> 16) & 0xFF), int((n >> 8) & 0xFF), int(n & 0xFF)}));
    c.insert(c.end(), type, type + 4);
    append(c, body);
    // The checksum covers the type and the body but not the length.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // An empty vector may hand out a null pointer, and zlib's crc32 answers null with its starting
    // value, which would lose the checksum of the type.
    if (!body.empty()) crc = crc32(crc, body.data(), static_cast<uInt>(body.size()));
    append(c, bytes({int((crc >> 24) & 0xFF), int((crc >> 16) & 0xFF), int((crc >> 8) & 0xFF), int(crc & 0xFF)}));
    return c;
}

// A 1×1 grey PNG put together chunk by chunk; `leadingEmptyIdat` puts a
// zero-length IDAT before the data, `withData` leaves the pixels out.
std::vector<std::uint8_t> handMadePng(bool leadingEmptyIdat, bool withData) {
    std::vector<std::uint8_t> png = bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    // Width 1, height 1, 8 bits per sample and colour type 0, which is grey; the last three bytes
    // pick the standard compression and filtering and no interlacing.
    append(png, pngChunk("IHDR", bytes({0, 0, 0, 1, 0, 0, 0, 1, 8, 0, 0, 0, 0})));
    if (leadingEmptyIdat) append(png, pngChunk("IDAT", {}));
    if (withData) {
        const std::uint8_t row[2] = {0, 0x80};  // filter none, grey 128
        std::vector<std::uint8_t> z(64);
        uLongf zlen = z.size();
        compress(z.data(), &zlen, row, sizeof row);
        // compress() has replaced zlen with the real length, so the unused tail of the 64 bytes is
        // cut off.
        z.resize(zlen);
        append(png, pngChunk("IDAT", z));
    }
    append(png, pngChunk("IEND", {}));
    return png;
}

// JPEG segments shared by the hostile files below.
const std::vector<std::uint8_t> kSoi = bytes({0xFF, 0xD8});
const std::vector<std::uint8_t> kEoi = bytes({0xFF, 0xD9});

std::vector<std::uint8_t> quantTable() {
    // The length 0x43 is 67: two length bytes, one table id and 64 entries. With the marker the
    // segment takes 69 bytes, which the offsets in RejectsOversizedPictures depend on.
    std::vector<std::uint8_t> q = bytes({0xFF, 0xDB, 0x00, 0x43, 0x00});
    q.insert(q.end(), 64, 1);
    return q;
}

// An 8×8 one-component frame: SOF0 (baseline) or SOF2 (progressive).
std::vector<std::uint8_t> frame(int marker) {
    // The length 0x0B is 11: two length bytes, the precision, two bytes each for height and width,
    // the component count and three bytes for the component. Height starts at byte 5 of the
    // segment and width at byte 7.
    return bytes({0xFF, marker, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
}

// A scan of the one component with spectral range ss..se and approximation ah/al.
std::vector<std::uint8_t> scan(int ss, int se, int ah, int al) {
    // The length 8 covers the header up to the byte that packs ah and al; the four zero bytes
    // after it are the scan's compressed data.
    return bytes({0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, ss, se, (ah << 4) | al, 0x00, 0x00, 0x00, 0x00});
}

std::vector<std::uint8_t> join(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) append(out, p);
    return out;
}

// A 2×1 GIF87a: palette (red, green), pixels 0 then 1.
const std::vector<std::uint8_t> kGif = {'G',  'I',  'F',  '8',  '7',  'a',  0x02, 0x00, 0x01, 0x00,
                                        0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,        // global palette
                                        0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00,  // image descriptor
                                        0x02, 0x02, 0x44, 0x0A, 0x00,  // LZW min size 2, data
                                        0x3B};

}  // namespace

TEST(Image, DecodesPngWithAlpha) {
    const auto png = makePng(4, 2);
    EXPECT_EQ(sniffImageFormat(png), ImageFormat::Png);
    const Image img = decodeImage(png);
    ASSERT_EQ(img.width, 4);
    ASSERT_EQ(img.height, 2);
    // pixel() gives 0xAARRGGBB. The second check, 0x800000FF, shows that decoding leaves blue at
    // full strength instead of multiplying it by alpha.
    EXPECT_EQ(img.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(img.pixel(3, 1), 0x800000FFu);
}

TEST(Image, DecodesJpegApproximately) {
    const auto jpg = makeJpeg(16, 16);
    EXPECT_EQ(sniffImageFormat(jpg), ImageFormat::Jpeg);
    const Image img = decodeImage(jpg);
    ASSERT_EQ(img.width, 16);
    // Column 2 lies well inside the red half, away from the edge at x = 8 where lossy coding mixes
    // the two colours.
    const std::uint32_t left = img.pixel(2, 8);
    EXPECT_EQ(left >> 24, 0xFFu);          // JPEG has no alpha
    EXPECT_GT((left >> 16) & 0xFF, 200u);  // still mostly red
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
    // Forty bytes are the 8-byte signature, the 25-byte IHDR chunk and 7 bytes of the next chunk.
    // The corrupt copy keeps the same 40 bytes, so it still starts as a PNG and fails further in.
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
    // A 4×4 picture has 16 pixels, one more than allowed, while its width and height stay within
    // the default limits.
    fewPixels.maxPixels = 15;
    EXPECT_THROW(decodeImage(png, fewPixels), FormatError);

    // Headers claiming 60000×60000 are refused before any pixel is decoded.
    auto hugePng = handMadePng(false, true);
    const auto dim = bytes({0x00, 0x00, 0xEA, 0x60});
    // 0xEA60 is 60000, given once for the width and once for the height.
    auto ihdr = bytes({0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60, 8, 0, 0, 0, 0});
    auto hugeIhdr = pngChunk("IHDR", ihdr);
    // The new IHDR has the same 25 bytes as the old one, so it fits right behind the signature.
    // pngChunk() computed a matching checksum, which leaves the size as the thing to refuse.
    std::copy(hugeIhdr.begin(), hugeIhdr.end(), hugePng.begin() + 8);
    auto hugeJpeg = join({kSoi, quantTable(), frame(0xC0), scan(0, 63, 0, 0), kEoi});
    // The frame follows 2 bytes of SOI and 69 of quantization table; only the last two bytes of
    // dim, 0xEA 0x60, are copied.
    std::copy(dim.begin() + 2, dim.end(), hugeJpeg.begin() + 2 + 69 + 5);  // height
    std::copy(dim.begin() + 2, dim.end(), hugeJpeg.begin() + 2 + 69 + 7);  // width
    auto hugeGif = kGif;
    // Bytes 6 to 9 of a GIF hold the width and height of the logical screen; the image descriptor
    // further on is left as it was.
    std::copy(dim.begin() + 2, dim.end(), hugeGif.begin() + 6);
    std::copy(dim.begin() + 2, dim.end(), hugeGif.begin() + 8);
    for (const auto& huge : {hugePng, hugeJpeg, hugeGif}) {
        try {
            decodeImage(huge);
            ADD_FAILURE() << "a 60000x60000 picture was accepted";
        } catch (const FormatError& e) {
            // The text is checked too, since a file refused for some other damage would also throw
            // FormatError.
            EXPECT_NE(std::string(e.what()).find("exceeds the allowed size"), std::string::npos) << e.what();
        }
    }
}

// Files built to break decoders: each one is refused with a FormatError.
TEST(Image, RejectsHostileFiles) {
    // A Huffman table whose code counts add up to more than 256 symbols.
    std::vector<std::uint8_t> dht = bytes({0xFF, 0xC4, 0x01, 0x18, 0x00, 3, 3, 255});
    // Three counts are given above and 13 zeros complete the 16 code lengths. They add up to 3 + 3
    // + 255 = 261, and 261 symbols follow, so the segment length agrees: 0x0118 is 280, or 2 + 1 +
    // 16 + 261.
    dht.insert(dht.end(), 13, 0);
    dht.insert(dht.end(), 261, 0);
    // The name is printed on failure, as all cases share one check. Neither progressive file has a
    // Huffman table; the second also asks for a shift of 15 on 8-bit samples.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"oversubscribed Huffman table", join({kSoi, dht, quantTable(), frame(0xC0), scan(0, 63, 0, 0), kEoi})},
        {"progressive scan with no Huffman table", join({kSoi, quantTable(), frame(0xC2), scan(0, 0, 0, 0), kEoi})},
        {"progressive shift past the sample width", join({kSoi, quantTable(), frame(0xC2), scan(0, 0, 0, 15), kEoi})},
        {"PNG with nothing but an empty IDAT", handMadePng(true, false)},
        {"JPEG cut short inside its scan",
         [] {
             auto j = makeJpeg(16, 16);
             j.resize(j.size() * 2 / 3);
             return j;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(decodeImage(c.file), FormatError) << c.name;
    }
}

// A zero-length IDAT before the data is legal: the picture decodes as usual.
TEST(Image, DecodesPngWithLeadingEmptyIdat) {
    const Image img = decodeImage(handMadePng(true, true));
    ASSERT_EQ(img.width, 1);
    // Grey 128 becomes 0x80 in all three colours with full alpha.
    EXPECT_EQ(img.pixel(0, 0), 0xFF808080u);
}

TEST(Image, CopiesToPremultipliedArgb32) {
    const Image img = decodeImage(makePng(2, 1));
    std::vector<std::uint8_t> buf(8 * 1);
    // The last argument is the row length in bytes: two pixels of four bytes each.
    copyToPremultipliedArgb32(img, buf.data(), 8);
    std::uint32_t w0, w1;
    // The pixels are compared as whole 32-bit words in the machine's byte order; memcpy reads them
    // without alignment or aliasing trouble.
    std::memcpy(&w0, &buf[0], 4);
    std::memcpy(&w1, &buf[4], 4);
    EXPECT_EQ(w0, 0xFFFF0000u);
    EXPECT_EQ(w1, 0x80000080u);  // blue 255 at alpha 128 -> 128
}

// A file that cannot be read is told apart from one whose content is bad, which gives FormatError.
TEST(Image, MissingFileIsIoError) { EXPECT_THROW(loadImageFile("/nonexistent/picture.png"), IoError); }
