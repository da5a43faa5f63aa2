#pragma once
// SkillTips: the skill tooltip popup that the tip service hosts. It explains
// one skill on the art "skillTooltip" (over a dimming mask): the info panel
// with the icon, name, level, badges and the property lines at the current
// level; beside it one of two side panels slides out: the level-up panel
// (the lines at the next level and, for the skill grid's skills, its costs
// and the level-up request) and the recommendations panel (the skill's
// combinations). A press on the mask asks for the popup to close
// ("SkillProxy_Skill_closeTooltip").
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/tip/TipSend.h"

namespace platform {
class DisplayObjectContainer;
class Tween;
}  // namespace platform
namespace zek {
class TouchButton;
}
namespace utils {
class SkillCfg;
class SkillInfo;
}  // namespace utils
namespace GameLogic {
class Item;
class ItemLabel;
}  // namespace GameLogic

namespace tip {

class SkillTips : public GameLogic::PopupView {
public:
    // Skill ids up to this are the skill grid's; above it the fighters' own.
    static constexpr int GRID_SKILL_MAX = 40;
    static constexpr double SLIDE_SECONDS = 0.4;
    static constexpr std::string_view OPEN_TIPS = "CardUpgradeProxy_OPEN_TIPS";

    // The level-up request goes out through the run `tips` serves.
    explicit SkillTips(TipRun tips);
    ~SkillTips() override;

    // Shows the skill: its record's level (0 without one) and the two flags.
    void popupSkillTooltip(const std::shared_ptr<utils::SkillCfg>& skill, const std::shared_ptr<utils::SkillInfo>& data,
                           bool isTianfu, bool isZhuanjing);
    // The same skill again at the record's new level.
    void updateSkillLevelUp(const std::shared_ptr<utils::SkillInfo>& data);
    void destroy();

    // The text of a skill line at a level: the first "|paramN|" of each
    // variable N (1 to 8) of the skill's upgrade row replaced by base +
    // growth x level (at most two decimals), wrapped in `color` when given.
    static std::string substitute(int skillId, const std::string& text, int level, const std::string& color = {});

    int level() const { return level_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& infoPanel() const { return info_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& upgradePanel() const { return upgrade_; }
    // The property keys of the lines of a panel, in order (for tests).
    const std::vector<std::string>& infoKeys() const { return infoKeys_; }
    const std::vector<std::string>& upgradeKeys() const { return upgradeKeys_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& tuijianPanel() const { return tuijian_; }
    const std::shared_ptr<zek::TouchButton>& upEffButton() const { return upEffBtn_; }
    const std::shared_ptr<zek::TouchButton>& upButton() const { return upBtn_; }
    const std::shared_ptr<zek::TouchButton>& selButton() const { return selBtn_; }
    const std::shared_ptr<zek::TouchButton>& upgradeButton() const { return upgradeBtn_; }
    // The items the level-up panel's two cost slots show (none when empty).
    const std::shared_ptr<GameLogic::Item>& costItem(int slot) const { return costItems_[slot]; }
    void pressCostSlot(int slot);

private:
    TipRun tips_;
    void fill();
    // Fills a panel's line list at a level; `next` draws the level-up style.
    std::vector<std::string> fillLines(const std::shared_ptr<platform::DisplayObjectContainer>& panel, int level,
                                       bool next);
    void fillHeader(const std::shared_ptr<platform::DisplayObjectContainer>& panel, int level);
    void onUpEff();
    void onUp();
    void onSel();
    void onUpgrade();
    void slideOut(const std::shared_ptr<platform::DisplayObjectContainer>& side);
    void fillCosts(int level);
    void fillRecommendations();
    std::shared_ptr<zek::TouchButton> button(const std::shared_ptr<platform::DisplayObjectContainer>& panel,
                                             const char* name, void (SkillTips::*handler)());

    std::shared_ptr<platform::DisplayObjectContainer> info_, upgrade_, tuijian_;
    std::shared_ptr<zek::TouchButton> upEffBtn_, upBtn_, selBtn_, upgradeBtn_;
    std::unique_ptr<GameLogic::ItemLabel> costs_[2];
    std::shared_ptr<GameLogic::Item> costItems_[2];
    std::shared_ptr<utils::SkillCfg> skill_;
    std::shared_ptr<utils::SkillInfo> data_;
    int level_ = 0;
    bool tianfu_ = false, zhuanjing_ = false;
    bool slid_ = false;
    bool destroyed_ = false;
    std::vector<std::string> infoKeys_, upgradeKeys_;
    std::vector<std::shared_ptr<platform::Tween>> slides_;
};

}  // namespace tip
