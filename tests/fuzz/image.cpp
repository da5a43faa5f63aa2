// Pictures (PNG, JPEG, GIF) from downloads, icons and movie bitmaps, decoded
// under small limits.
#include <exception>

#include "platform/image/Image.h"
#include "tests/fuzz/FuzzSupport.h"

// Sniffs the format, decodes within the limits and touches the result; refusals by exception are
// accepted.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)platform::sniffImageFormat(fuzz::bytes(data, size));
        platform::ImageLimits limits;
        limits.maxWidth = 2048;
        limits.maxHeight = 2048;
        limits.maxPixels = std::size_t{2048} * 2048;
        const platform::Image image = platform::decodeImage(fuzz::bytes(data, size), limits);
        // The last pixel shows whether the buffer covers the stated size: a 3x2 picture reads (2,
        // 1). An empty picture has no such pixel.
        if (!image.empty()) (void)image.pixel(image.width - 1, image.height - 1);
    } catch (const std::exception&) {}
    return 0;
}
