#pragma once
// Shared pieces of the fuzz targets: a quiet log, and the input seen as bytes
// or text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/Log.h"

namespace fuzz {

// Targets feed garbage on purpose: its warnings would only slow the run down.
inline void quietLog() {
    platform::setLogLevel(platform::LogLevel::Error);
    platform::setLogSink([](platform::LogLevel, std::string_view) {});
}

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
