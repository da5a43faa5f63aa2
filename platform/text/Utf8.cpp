/*
 * Decodes, encodes and counts code points in UTF-8 and converts to and from UTF-16. next() is the
 * decoder that offsetOf() and toUtf16() step with and length() falls back on, so the three agree
 * on how malformed bytes count. append() is the encoder behind fromUtf16(). Nothing is kept
 * between calls: a position is a byte offset that the caller holds and next() advances.
 */
#include "platform/text/Utf8.h"

namespace platform::utf8 {

std::size_t lineBreakAt(std::string_view s, std::size_t i) {
    // Also keeps substr() below from throwing on an offset past the end.
    if (i >= s.size()) return 0;
    const char c = s[i];
    if (c == '\r') return i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
    if (c == '\n') return 1;
    const std::string_view rest = s.substr(i);
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) return 3;  // U+2028, U+2029
    return 0;
}

char32_t next(std::string_view s, std::size_t& i) {
    // Reads s[i] unchecked, so i must be below s.size(); the loops in this file test that before
    // each call.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this sequence length; a smaller result is an overlong form and
    // is refused after decoding.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last continuation byte would lie past the end. Only the lead byte is skipped, so the
    // bytes after it are decoded afresh.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum 0x80, so it yields U+FFFD for C0 and another for the
    // stray 80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::size_t length(std::string_view s) {
    // Counts as next() steps, with quick paths for runs of ASCII and for
    // well-formed three-byte characters (most of Chinese text).
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t size = s.size();
    std::size_t n = 0, i = 0;
    while (i < size) {
        const unsigned char b0 = p[i];
        if (b0 < 0x80) {
            ++i, ++n;
            continue;
        }
        if ((b0 & 0xF0) == 0xE0 && i + 2 < size && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80) {
            const char32_t cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            // An overlong form or a surrogate must go through next(), which counts its bytes one
            // by one; taking three here would make the count differ.
            if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
                i += 3, ++n;
                continue;
            }
        }
        next(s, i);
        ++n;
    }
    return n;
}

std::size_t offsetOf(std::string_view s, std::size_t codePointIndex) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < codePointIndex && i < s.size(); ++n) next(s, i);
    return i;
}

std::u16string toUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = next(s, i);
        if (cp >= 0x10000) {
            // For U+1F600 the remainder is 0xF600: the high ten bits give D83D, the low ten DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        // An unpaired surrogate arrives here unchanged and append() replaces it.
        append(out, cp);
    }
    return out;
}

}  // namespace platform::utf8
