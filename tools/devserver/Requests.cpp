/*
 * Reads a Content-Length value digit by digit and sorts it into usable, negative, malformed or too
 * large.
 */
#include "tools/devserver/Requests.h"

namespace devserver {

ContentLength parseContentLength(std::string_view text, std::size_t max) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // The kind starts as Malformed, so the returns for blank text and for a non-digit set nothing.
    ContentLength out;
    if (text.empty()) return out;
    if (text.front() == '-') {
        out.kind = ContentLength::Kind::Negative;
        return out;
    }
    std::size_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return out;
        value = value * 10 + static_cast<std::size_t>(ch - '0');
        // The first excess decides: with a max of 1000, "12345x" is TooLarge at 1234, before the x
        // is seen.
        if (value > max) {
            out.kind = ContentLength::Kind::TooLarge;
            return out;
        }
    }
    out.kind = ContentLength::Kind::Ok;
    out.value = value;
    return out;
}

}  // namespace devserver
