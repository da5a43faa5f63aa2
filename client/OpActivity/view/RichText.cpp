/*
 * Turns a server text into markup in which a short list of tags keeps its effect. safeRichText
 * walks the text once from left to right and cuts it at each '<' and the next '>'. It escapes what
 * lies between tags and asks allowedTag about each tag. An accepted tag is copied unchanged, and a
 * refused one is escaped and so shows as plain characters.
 */
#include "client/OpActivity/view/RichText.h"

#include <cctype>

#include "client/GameLogic/utils/mathext.h"

namespace OpActivity {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Quotes, spaces, colons and angle brackets are left out, so a value cannot close its own quote or
// start another attribute.
bool valueChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '#'; }

// <font> with color and size attributes only, </font>, <br>.
bool allowedTag(std::string_view raw) {
    // Matching uses a lower-case copy, so <FONT COLOR="red"> passes as well; the caller writes out
    // the original spelling.
    const std::string tag = lower(raw);
    if (tag == "</font>" || tag == "<br>" || tag == "<br/>" || tag == "<br />") return true;
    if (tag.rfind("<font", 0) != 0) return false;
    // Starts just past "<font", which is five characters long.
    std::size_t i = 5;
    const std::size_t last = tag.size() - 1;  // the '>'
    auto spaces = [&] {
        while (i < last && tag[i] == ' ') ++i;
    };
    while (true) {
        const std::size_t before = i;
        spaces();
        if (i == last) return true;
        // Refuses "<fontcolor=red>": no space was skipped after the name, so i is still 5.
        if (i == before) return false;  // attributes are separated by spaces
        std::string name;
        while (i < last && std::isalpha(static_cast<unsigned char>(tag[i]))) name += tag[i++];
        if (name != "color" && name != "size") return false;
        spaces();
        if (i >= last || tag[i] != '=') return false;
        ++i;
        spaces();
        // Zero marks an unquoted value, which needs no closing quote below.
        const char quote = i < last && (tag[i] == '"' || tag[i] == '\'') ? tag[i++] : 0;
        const std::size_t from = i;
        while (i < last && valueChar(tag[i])) ++i;
        // A value has one to nine characters; "#ff0000" has seven.
        if (i == from || i - from > 9) return false;
        if (quote) {
            if (i >= last || tag[i] != quote) return false;
            ++i;
        }
    }
}

}  // namespace

std::string safeRichText(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // A '<' with no later '>' is no tag: in "1 < 2" the whole rest is escaped and the walk
        // ends.
        if (open == std::string_view::npos || close == std::string_view::npos) {
            out += GameLogic::mathext::escapeHtml(text.substr(i));
            break;
        }
        out += GameLogic::mathext::escapeHtml(text.substr(i, open - i));
        // For "x<b>y", open is 1 and close is 3: "x" goes out, "<b>" is refused and escaped, and
        // the walk resumes at 4 with "y".
        const std::string tag(text.substr(open, close - open + 1));
        out += allowedTag(tag) ? tag : GameLogic::mathext::escapeHtml(tag);
        i = close + 1;
    }
    return out;
}

}  // namespace OpActivity
