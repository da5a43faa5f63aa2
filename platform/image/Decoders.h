#pragma once
// The per-format decoders behind decodeImage(). Each one reads the picture's
// size first, passes it to checkImageSize() and only then allocates pixels; a
// malformed file throws FormatError.
#include <cstdint>
#include <span>

#include "platform/image/Image.h"

namespace platform::image_detail {

// Throws FormatError unless a w×h picture is within the limits.
void checkImageSize(long long w, long long h, const ImageLimits& limits);

Image decodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
Image decodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
Image decodeGif(std::span<const std::uint8_t> bytes, const ImageLimits& limits);

}  // namespace platform::image_detail
