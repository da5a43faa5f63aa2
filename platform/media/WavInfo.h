#pragma once
// Reads the play length from a RIFF/WAVE header (0 when the data is not WAV
// or the header is incomplete).
#include <cstdint>
#include <span>

namespace platform {

double wavDurationMs(std::span<const std::uint8_t> bytes);

}  // namespace platform
