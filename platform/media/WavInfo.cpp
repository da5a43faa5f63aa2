/*
 * Walks the chunks of a WAV image and divides the size of its sample data by the byte rate found
 * on the way.
 */
#include "platform/media/WavInfo.h"

#include <cstring>

namespace platform {

namespace {
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
}  // namespace

double wavDurationMs(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return 0;
    std::uint32_t byteRate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + pos;
        const std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= b.size()) {
            byteRate = le32(chunk + 8 + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The rate must come before the data; this also keeps the division below from a zero
            // divisor.
            if (byteRate == 0) return 0;
            // A truncated file plays what it holds.
            const std::size_t avail = b.size() - (pos + 8);
            const std::size_t bytes = size < avail ? size : avail;
            // 88200 bytes at 176400 per second give 500 ms.
            return static_cast<double>(bytes) * 1000.0 / byteRate;
        }
        // Chunks are padded to even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return 0;
}

}  // namespace platform
