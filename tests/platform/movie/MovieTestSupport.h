#pragma once
// Builds movie files in memory for the movie tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "tools/moviepack/MoviePack.h"

namespace movietest {

// A movie file holding `symbols` (JSON list items) and an optional root body.
inline platform::ByteArray movie(const std::string& symbols, const std::string& root = "",
                                 const std::vector<platform::MovieFile>& files = {}) {
    std::string json = R"({"format":"velmora-movie","version":1,"symbols":[)" + symbols + "]";
    if (!root.empty()) json += R"(,"root":)" + root;
    json += "}";
    return platform::ByteArray(platform::buildMovieArchive(json, files));
}

// A sprite symbol whose only child is a placeholder with instance name `marker`,
// so a test can tell which movie an instance came from.
inline std::string markedSprite(const std::string& name, const std::string& marker) {
    return R"({"name":")" + name + R"(","kind":"sprite","children":[{"name":")" + marker +
           R"(","placeholder":{"width":4,"height":4}}]})";
}

// A valid 2×1 RGBA PNG (red, then half-transparent green).
inline std::vector<std::uint8_t> tinyPng() {
    return {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
            0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x00, 0x10, 0x79,
            0x03, 0x7e, 0xc4, 0x18, 0x72, 0x90, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
}

}  // namespace movietest
