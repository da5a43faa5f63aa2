#pragma once
// Styles for HTML text: formats by tag name ("p", "a", or a custom tag such as
// "title") and by class (".tipStyle", used as <span class="tipStyle">).
// Names are case-insensitive. A tag's style applies first, then its class's.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform {

class StyleSheet {
public:
    void setStyle(std::string_view selector, const TextFormat& format);
    // Properties by their style names, in either spelling: fontFamily /
    // font-family, fontSize ("12" or "12px"), color ("#RRGGBB"), fontWeight
    // ("bold" / "normal"), fontStyle ("italic" / "normal"), textAlign,
    // textDecoration ("underline" / "none"), leading. Unknown ones are ignored.
    void setStyle(std::string_view selector, const std::vector<std::pair<std::string, std::string>>& properties);
    // Rules in CSS form: "p { color: #FF0000; } .tipStyle { font-size: 12px; }".
    // Malformed rules are skipped.
    void parseCss(std::string_view css);
    // The style of a selector, or nullptr.
    const TextFormat* style(std::string_view selector) const;
    bool empty() const { return styles_.empty(); }
    void clear() { styles_.clear(); }

private:
    std::map<std::string, TextFormat, std::less<>> styles_;
};

}  // namespace platform
