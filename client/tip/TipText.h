#pragma once
// Markup helpers of the tips. Texts of the text table are markup already and
// are coloured as they stand; names and other untrusted text go through the
// one escaping helper first (colorText).
#include <string>
#include <string_view>

#include "client/GameLogic/utils/mathext.h"

namespace tip {

// Table text or markup the tip built, wrapped in a colour.
inline std::string colored(const std::string& markup, std::string_view color) {
    return GameLogic::mathext::addColorToName(GameLogic::HtmlText::raw(markup), color).html;
}
// Plain text (escaped), wrapped in a colour.
inline std::string colorText(std::string_view text, std::string_view color) {
    return GameLogic::mathext::addColorToName(text, color).html;
}
inline std::string escaped(std::string_view text) { return GameLogic::mathext::escapeHtml(text); }
// "#RRGGBB" of a colour number.
std::string hexColor(std::uint32_t rgb);

}  // namespace tip
