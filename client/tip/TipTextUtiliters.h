#pragma once
// Text helpers shared by the skill tooltips: TipTextUtiliters writes a wrapped
// markup text into a field; SkillUtiliters names the property lines of a skill.
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}

namespace tip {

class TipTextUtiliters {
public:
    // Auto-size by `align` ("left", "center", "right"), word wrap on, and the
    // text as markup; a colour that is not empty wraps the text in it. The
    // line count has no effect (callers pass 20).
    static void setTextFeildText(platform::TextField& field, const std::string& text, int lines,
                                 std::string_view align = "left", std::string_view color = {});
};

class SkillUtiliters {
public:
    // The text id of a skill property's label: shanghai 87019, xiaoguo 87020,
    // chixu 87021, fadongshiji 87022, fadonggailv 87023, xiaohao 87024,
    // zhuanjing 87025, tianfu 87026, limit 87027; 0 for other keys.
    static int propertyTextId(std::string_view key);
    // The label itself (UiTips text of the id); "" for other keys.
    static std::string pressSkillPropertyName(std::string_view key);
};

}  // namespace tip
