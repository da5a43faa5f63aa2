/*
 * Lays out one markup field for the skill tooltips and maps property keys to label texts. The
 * label lookup goes from key to text id to table text, with 0 as the id that stops it.
 */
#include "client/tip/TipTextUtiliters.h"

#include <array>
#include <utility>

#include "client/tip/TipText.h"
#include "client/utils/CommonUtils.h"
#include "platform/text/TextField.h"

namespace tip {

void TipTextUtiliters::setTextFeildText(platform::TextField& field, const std::string& text, int,
                                        std::string_view align, std::string_view color) {
    using platform::TextFieldAutoSize;
    // An align value other than "center" or "right" falls back to left.
    field.setAutoSize(align == "center"  ? TextFieldAutoSize::Center
                      : align == "right" ? TextFieldAutoSize::Right
                                         : TextFieldAutoSize::Left);
    field.setWordWrap(true);
    // The text goes in as markup on both paths, so a caller with plain text must escape it first.
    field.setHtmlText(color.empty() ? text : colored(text, color));
}

// Matches the whole key, case included: "chixu" gives 87021, "Chixu" gives 0. No entry may use 0
// as its id, since pressSkillPropertyName() takes it for "not found".
int SkillUtiliters::propertyTextId(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, int>, 9> ids = {{{"shanghai", 87019},
                                                                             {"xiaoguo", 87020},
                                                                             {"chixu", 87021},
                                                                             {"fadongshiji", 87022},
                                                                             {"fadonggailv", 87023},
                                                                             {"xiaohao", 87024},
                                                                             {"zhuanjing", 87025},
                                                                             {"tianfu", 87026},
                                                                             {"limit", 87027}}};
    for (const auto& [k, id] : ids)
        if (k == key) return id;
    return 0;
}

std::string SkillUtiliters::pressSkillPropertyName(std::string_view key) {
    const int id = propertyTextId(key);
    return id ? utils::CommonUtils::GetUiTipsText(id) : std::string();
}

}  // namespace tip
