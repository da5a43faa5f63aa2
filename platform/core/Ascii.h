#pragma once
// ASCII case helpers for protocol words, tag and key names and file
// extensions. Only the letters A-Z change; every other byte (UTF-8 included)
// is kept as it is.
#include <cctype>
#include <string>
#include <string_view>

namespace platform {

// `s` with A-Z turned into a-z.
inline std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Whether `s` starts with `lowerPrefix` (given in lower case) in any case.
inline bool startsWithNoCase(std::string_view s, std::string_view lowerPrefix) {
    if (s.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != lowerPrefix[i]) return false;
    }
    return true;
}

}  // namespace platform
