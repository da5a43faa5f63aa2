#pragma once
// Text lengths as the game's input limits count them: the byte length of a
// UTF-8 text in the GB2312 encoding (a character of the ASCII range 1 byte,
// any other character 2, which is what a Chinese character takes; the few
// characters GB2312 lacks are counted as 2 as well), and the filter of the
// name fields that take letters, digits and the Chinese characters from
// "一" to "龥".
#include <cstddef>
#include <string>
#include <string_view>

namespace utils {

struct TextBytes {
    static std::size_t gb2312Length(std::string_view utf8);
    // Whether typing `input` into a field holding `current` stays within
    // `limit` GB2312 bytes (the whole current text counts, also a selection
    // the input would replace).
    static bool fits(std::string_view current, std::string_view input, std::size_t limit) {
        return gb2312Length(current) + gb2312Length(input) <= limit;
    }
    // `text` without the characters outside "a-zA-Z0-9一-龥".
    static std::string nameCharacters(std::string_view text);
    // The number of characters (code points) of a UTF-8 text.
    static std::size_t characters(std::string_view utf8);
};

}  // namespace utils
