#pragma once
// JSON reading and writing: thin helpers over nlohmann::json that report
// failures with the platform's error types.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

using JsonValue = nlohmann::json;

struct Json {
    // Nesting deeper than this is refused (keeps hostile input from
    // exhausting the stack).
    static constexpr int kMaxDepth = 200;

    // Parses one JSON document. Throws FormatError for malformed text,
    // trailing garbage or nesting deeper than kMaxDepth.
    static JsonValue parse(std::string_view text);
    static JsonValue parse(std::span<const std::uint8_t> bytes);

    // Compact text (indent < 0) or pretty-printed with `indent` spaces.
    // Invalid UTF-8 inside strings is written as U+FFFD instead of failing.
    static std::string dump(const JsonValue& value, int indent = -1);
};

}  // namespace platform
