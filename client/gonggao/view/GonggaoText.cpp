#include "client/gonggao/view/GonggaoText.h"

#include <cctype>

namespace gonggao {

namespace {

bool nameIs(std::string_view tag, std::string_view name) {
    // tag: the text after '<' (and after '/' for a closing tag).
    if (tag.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tag[i])) != name[i]) return false;
    if (tag.size() == name.size()) return true;
    const char next = tag[name.size()];
    return next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next));
}

}  // namespace

std::string textSubset(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            std::string_view rest = html.substr(i + 1);
            const bool closing = !rest.empty() && rest.front() == '/';
            if (closing) rest.remove_prefix(1);
            const std::size_t end = html.find('>', i);
            if (nameIs(rest, "a") && end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        out.push_back(html[i]);
        ++i;
    }
    return out;
}

}  // namespace gonggao
