#pragma once
// Decoding of the picture files the client loads at run time (PNG, JPEG and
// GIF) into plain RGBA pixels. Only these three formats are accepted; anything
// else, a broken file or a picture larger than the limits is a FormatError.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class ImageFormat { Unknown, Png, Jpeg, Gif };

// Caps that protect the client from pictures that would exhaust memory. The
// defaults are far above any art the game ships.
struct ImageLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    std::size_t maxPixels = std::size_t{4096} * 4096;
};

// A decoded picture: width × height pixels, row by row from the top, four bytes
// per pixel in the order R, G, B, A, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
    // The pixel at (x, y) as 0xAARRGGBB; the coordinates must be inside.
    std::uint32_t pixel(int x, int y) const;
};

// Recognises the format from the first bytes (signature), Unknown otherwise.
ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes);

// Decodes the first picture of the data (the first frame of an animated GIF).
// Throws FormatError for an unknown format, a malformed file or a picture
// beyond the limits.
Image decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

// Reads and decodes a file; IoError when it cannot be read.
Image loadImageFile(const std::string& path, const ImageLimits& limits = {});

// Copies the picture into a cairo-style ARGB32 buffer (native-endian 32-bit
// words, premultiplied alpha) with the given stride in bytes. The buffer must
// hold height rows of stride bytes, stride >= width * 4.
void copyToPremultipliedArgb32(const Image& image, std::uint8_t* dst, int strideBytes);

}  // namespace platform
