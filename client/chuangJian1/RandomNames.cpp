/*
 * Reads three comma-separated lists from the document and joins one random entry of the first with
 * one of the list for the sex.
 */
#include "client/chuangJian1/RandomNames.h"

#include "platform/xml/Xml.h"

namespace chuangJian1 {

// Empty entries are kept: "a,,b" gives three entries and "a," gives two, the last one empty.
std::vector<std::string> RandomNames::split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // At the last entry comma is npos; the count is then huge, and substr() cuts it to the
        // rest of the text.
        out.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

RandomNames RandomNames::fromXml(const platform::XmlDocument* doc) {
    RandomNames n;
    // A missing or empty document gives three empty lists, from which GetRandomName() makes an
    // empty name.
    if (!doc || doc->empty()) return n;
    const platform::XmlNode first = platform::xml::child(doc->root(), "first");
    n.first = split(platform::xml::child(first, "id_1").attribute("name").value());
    n.gril = split(platform::xml::child(first, "id_2").attribute("gril").value());
    n.boy = split(platform::xml::child(first, "id_3").attribute("boy").value());
    return n;
}

std::string RandomNames::GetRandomName(int sex, const std::function<unsigned(unsigned, unsigned)>& random) const {
    auto pick = [&](const std::vector<std::string>& list) {
        // This check must come first: for an empty list size() - 1 would wrap to a huge upper
        // bound.
        if (list.empty()) return std::string();
        return list[random(0, static_cast<unsigned>(list.size() - 1))];
    };
    return pick(first) + pick(sex == 1 ? gril : boy);
}

}  // namespace chuangJian1
