#pragma once
// Client frames and little-endian body fields for the stand-in's tests: a
// frame is a uint16 id, a uint16 body length + 4, then the body.
#include <cstdint>
#include <string>

#include "tools/devserver/Wire.h"

namespace devserver_test {

inline devserver::Bytes request(int cmd, const devserver::Bytes& body) {
    const std::size_t total = body.size() + 4;
    devserver::Bytes out = {static_cast<std::uint8_t>(cmd & 0xff), static_cast<std::uint8_t>(cmd >> 8),
                            static_cast<std::uint8_t>(total & 0xff), static_cast<std::uint8_t>(total >> 8)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline void putInt(devserver::Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

inline void putStr(devserver::Bytes& b, const std::string& s) {
    putInt(b, static_cast<std::int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

}  // namespace devserver_test
