#pragma once
// Shared pieces of the fuzz targets: a quiet log, the input seen as bytes or
// text, and message readers each fed the whole input.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include "platform/bytes/ByteArray.h"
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

// Hands each reader the whole input as a message body of its own, read
// little-endian as the server's bodies are; a reader that refuses it (throws)
// has answered as it should.
template <class... Readers>
void readEach(const std::uint8_t* data, std::size_t size, Readers&&... readers) {
    const auto one = [&](auto&& read) {
        platform::ByteArray body(bytes(data, size));
        body.setEndian(platform::Endian::Little);
        try {
            read(body);
        } catch (const std::exception&) {}
    };
    (one(readers), ...);
}

}  // namespace fuzz
