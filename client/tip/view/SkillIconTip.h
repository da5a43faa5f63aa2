#pragma once
// SkillIconTip: the simple tooltip of a skill icon (a talent on the fighter
// detail screen or the battle's head-up display): the art "skillTooltip"
// centred on the design stage over a black mask, with the skill's name, icon
// and one line per property it has, in a scroller that starts at its end.
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Sprite;
class SymbolTable;
}  // namespace platform
namespace zek {
class ScrollView;
class TouchButton;
}  // namespace zek
namespace utils {
class SkillCfg;
}

namespace tip {

class SkillIconTip {
public:
    static constexpr double MASK_ALPHA = 0.6;
    static constexpr double LINE_GAP = 3;

    // Puts the mask and the tooltip of the skill on the layer; nothing shows
    // without the art (art() is then null). Its pieces are made from
    // `symbols`, the run's symbol table.
    SkillIconTip(platform::SymbolTable& symbols, const utils::SkillCfg& skill, platform::DisplayObjectContainer& layer);
    ~SkillIconTip();
    SkillIconTip(const SkillIconTip&) = delete;
    SkillIconTip& operator=(const SkillIconTip&) = delete;

    // Takes the tooltip and its mask off the layer and frees the close
    // button, the scroller and the icon. Closing again changes nothing.
    void close();
    bool closed() const { return closed_; }

    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }
    const std::shared_ptr<platform::Sprite>& mask() const { return mask_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& lines() const { return lines_; }
    zek::ScrollView* scroller() const { return scroll_.get(); }
    const std::shared_ptr<zek::TouchButton>& closeButton() const { return close_; }
    // The property keys of the lines, in order (for tests).
    const std::vector<std::string>& keys() const { return keys_; }

    // The trigger chance as shown: a fraction as a whole percentage (0.35
    // shows 35%); a text that is not a number stands as it is.
    static std::string chanceText(const std::string& text);

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_, lines_, icon_;
    std::shared_ptr<platform::Sprite> mask_;
    std::shared_ptr<zek::TouchButton> close_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::string> keys_;
    bool closed_ = false;
};

}  // namespace tip
