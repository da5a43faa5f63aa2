#pragma once
// The random role names of "loginname.xml": under <first>, id_1@name (first
// parts for both sexes), id_2@gril (second parts for a female role), id_3@boy
// (for a male role); entries separated by commas, taken as they stand.
#include <functional>
#include <string>
#include <vector>

namespace platform {
class XmlDocument;
}

namespace chuangJian1 {

struct RandomNames {
    std::vector<std::string> first, gril, boy;

    static RandomNames fromXml(const platform::XmlDocument* doc);
    // An attribute's entries; an empty text gives none.
    static std::vector<std::string> split(const std::string& text);
    // A first part and a second part of the sex (1 female, 0 male), each
    // drawn with `random(lo, hi)` (bounds included); an absent list adds nothing.
    std::string GetRandomName(int sex, const std::function<unsigned(unsigned, unsigned)>& random) const;
};

}  // namespace chuangJian1
