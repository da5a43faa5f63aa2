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

// The length in bytes of the line break that starts at byte offset i of s,
// 0 when none does: the breaks a text field's layout makes, "\r\n" (one
// break), a lone "\r", "\n", U+2028 (line separator) and U+2029 (paragraph
// separator); the vertical tab, the form feed and U+0085 break no line there.
// The one definition of a line break in a text.
std::size_t lineBreakAt(std::string_view s, std::size_t i);

// UTF-16 code units of s (the unit count classic string lengths are measured
// in); a malformed byte becomes one U+FFFD unit.
std::u16string toUtf16(std::string_view s);

// UTF-8 of UTF-16 units; a lone surrogate becomes U+FFFD.
std::string fromUtf16(std::u16string_view s);

}  // namespace platform::utf8
