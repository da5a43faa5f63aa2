#pragma once
// Small UTF-8 helpers for the text layer (code point iteration and encoding).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Decodes the code point at byte offset i and advances i past it. A malformed
// sequence yields U+FFFD and advances by one byte, so iteration always ends.
char32_t next(std::string_view s, std::size_t& i);

// Appends the UTF-8 form of cp (U+FFFD for surrogates and values past U+10FFFF).
void append(std::string& out, char32_t cp);

// The number of code points in s.
std::size_t length(std::string_view s);

// The byte offset of the code point with the given index (s.size() past the end).
std::size_t offsetOf(std::string_view s, std::size_t codePointIndex);

}  // namespace platform::utf8
