/*
 * Walks UTF-8 text one code point at a time to measure or filter it. The public methods advance by
 * the length decode returns, which is at least 1, so broken text cannot stall them.
 */
#include "client/utils/TextBytes.h"

namespace utils {

namespace {

// The code point starting at `i` and its byte length; a broken sequence is
// one byte of code point 0xFFFD.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // The bounds check comes before any continuation byte is read, so a sequence cut off at the
    // end of the text stays within the view.
    if (len == 0 || i + len > s.size()) return {0xFFFD, 1};
    if (len == 1) return {b, 1};
    // Keeps the lead byte's payload bits: E4 B8 80 has len 3 and mask 0x0F, giving 4, then 0x138,
    // then 0x4E00.
    char32_t c = b & (0xFF >> (len + 1));
    for (std::size_t k = 1; k < len; ++k) {
        const auto n = static_cast<unsigned char>(s[i + k]);
        if ((n >> 6) != 2) return {0xFFFD, 1};
        c = (c << 6) | (n & 0x3F);
    }
    return {c, len};
}

}  // namespace

std::size_t TextBytes::gb2312Length(std::string_view utf8) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, len] = decode(utf8, i);
        // A broken byte decodes to 0xFFFD and so counts as 2.
        bytes += c < 0x80 ? 1 : 2;
        i += len;
    }
    return bytes;
}

std::size_t TextBytes::characters(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) i += decode(utf8, i).second;
    return n;
}

std::string TextBytes::nameCharacters(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, len] = decode(text, i);
        const bool ok = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                        (c >= U'\u4e00' && c <= U'\u9fa5');
        if (ok) out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace utils
