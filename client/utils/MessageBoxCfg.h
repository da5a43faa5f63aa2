#pragma once
// MessageBoxCfg: one row of the text table "notice.xml" (any of its six
// sections). Namespace utils: everything under client/utils/.
#include <cstdint>
#include <string>

#include "platform/xml/Xml.h"

namespace utils {

struct MessageBoxCfg {
    MessageBoxCfg() = default;
    // Each field from the row's child of the same name; missing reads 0 / "".
    explicit MessageBoxCfg(platform::XmlNode row) {
        platform::XmlRow r(row);
        read(r);
    }
    void read(const platform::XmlRow& r) {
        index = r.toInt("index");
        title = r.str("title");
        // The text may hold HTML, escaped or written as markup.
        const platform::XmlNode n = r.child("notice");
        notice = n ? platform::xml::innerText(n) : std::string();
        noagain = r.toInt("noagain");
        toui = r.toInt("toui");
        icon = r.toInt("icon");
    }

    std::int32_t index = 0;
    std::string title;
    std::string notice;
    std::int32_t noagain = 0;
    std::int32_t toui = 0;
    std::int32_t icon = 0;
};

}  // namespace utils
