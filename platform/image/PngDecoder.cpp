// PNG through libpng's simplified reading interface: it keeps its own error
// recovery inside the library and reports failure through the return value.
#include <png.h>

#include <cstring>
#include <string>

#include "platform/core/Error.h"
#include "platform/image/Decoders.h"

namespace platform::image_detail {

namespace {

// Frees libpng's reading state on every way out.
struct PngImage {
    png_image image;
    PngImage() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    [[noreturn]] void fail(const char* what) const {
        throw FormatError(std::string("image: ") + what +
                          " PNG: " + (image.message[0] != '\0' ? image.message : "unknown reason"));
    }
};

}  // namespace

Image decodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) png.fail("malformed");
    checkImageSize(png.image.width, png.image.height, limits);

    png.image.format = PNG_FORMAT_RGBA;
    Image img;
    img.width = static_cast<int>(png.image.width);
    img.height = static_cast<int>(png.image.height);
    img.rgba.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4);
    if (!png_image_finish_read(&png.image, nullptr, img.rgba.data(), 0, nullptr)) png.fail("cannot decode");
    return img;
}

}  // namespace platform::image_detail
