/*
 * Both builders work in memory and keep no state between calls. png() assembles the chunks of a
 * picture by hand around zlib-compressed rows, while movie() writes a JSON description and hands
 * it with the files to the archive builder.
 */
#pragma once
// Small art files made by tests: PNG pictures and movie files.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "tools/moviepack/MoviePack.h"

namespace test_art {

// A width x height RGBA PNG filled with one colour.
inline std::vector<std::uint8_t> png(int width, int height, std::uint32_t rgba) {
    auto be32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        // Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
    };
    auto chunk = [&](std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
        // The length counts the data alone, but the checksum below covers type and data, so both
        // are gathered in body.
        be32(out, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        be32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    };
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    be32(ihdr, static_cast<std::uint32_t>(width));
    be32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type, 0 for unfiltered, so a 2 x 1 picture has 1 + 2 * 4
        // = 9 raw bytes.
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            for (int s = 24; s >= 0; s -= 8) raw.push_back(static_cast<std::uint8_t>(rgba >> s));
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> idat(size);
    // compress() takes size as the buffer's capacity and overwrites it with the bytes written; the
    // resize then drops the slack.
    compress(idat.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    idat.resize(size);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

// A movie whose library holds `symbols` (JSON array text of symbol objects) and
// the given files.
inline platform::ByteArray movie(const std::string& symbols, const std::vector<platform::MovieFile>& files = {},
                                 const std::string& rootChildren = "[]") {
    // The caller's texts are pasted in unescaped and must already be valid JSON arrays.
    std::string description = R"({"format":"velmora-movie","version":1,"symbols":)" + symbols +
                              R"(,"root":{"children":)" + rootChildren + "}}";
    return platform::ByteArray(platform::buildMovieArchive(description, files));
}

}  // namespace test_art
