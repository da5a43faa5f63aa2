#pragma once
// SkillProxy: the skill module's data for the run. It keeps the team slot the
// screen shows (`curZhenwei`, lent to the shared data as `skillCurZhenwei`
// while the screen is open, where the tooltip's level-up request reads it),
// names the module's notifications and hears the skill level-up result 5217,
// which it re-sends as "SkillProxy_UpdateLevelUpSkill" with the new record.
// Registered at the module's first opening, it stays for the run.
#include <cstdint>
#include <memory>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace GameLogic::skill {
struct ReturnUpdateLevelUpSkillSrvPtl;
}

namespace Skill {

class SkillProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "SkillProxy";
    static constexpr std::string_view SKILL_DRAG_STOP = "SkillProxy_SKILL_DRAG_STOP";
    static constexpr std::string_view SKILLCAO_UP = "SkillProxy_SKILLCAO_UP";
    static constexpr std::string_view SKILLTOOLTIPS = "SkillProxy_SKILLTOOLTIPS";
    static constexpr std::string_view SKILL_CLOSE_TOLLTIP = "SkillProxy_Skill_closeTooltip";
    static constexpr std::string_view SKILL_UPDATE_LEVELUP = "SkillProxy_UpdateLevelUpSkill";
    static constexpr std::string_view SKILLTIP_UPDATE_LEVELUP = "SkillProxy_UpdateLevelUpSkillTip";

    SkillProxy();

    void onRegister() override;
    void onRemove() override;

    std::int32_t curZhenwei() const { return curZhenwei_; }
    // Sets the shown team slot; while `lent` also the shared data's record.
    void setCurZhenwei(std::int32_t index);
    // Lends the shown team slot to the shared data (the screen is open) or
    // takes it back.
    void lend(bool open);

private:
    void onLevelUp(GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl& message);
    std::int32_t curZhenwei_ = 0;
    bool lent_ = false;
};

}  // namespace Skill
