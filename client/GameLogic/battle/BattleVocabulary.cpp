/*
 * Turns an action id into its label for the debug console with a stateless switch.
 */
#include "client/GameLogic/battle/BattleVocabulary.h"

namespace battle {

// Ids without a label here, such as SKILL_4 or KNOCK_OUT, give nullopt, so a caller has to handle
// a missing name.
std::optional<std::string> ActionID::getActionName(int id) {
    switch (id) {
    case CHECK_HP_ENERGY: return "校验数值";
    case ROUND_PLAY_DONE: return "回合播放完毕";
    case CHANGE_FIGHTER: return "换人";
    case BATTLE_END: return "战斗结束";
    case PAUSE: return "播放暂停";
    case NULL_ACTION: return "空";
    case STAND: return "待机";
    case SKILL_INJURE: return "技能受击";
    case VOID: return "闪避";
    case KNOCK_DOWN: return "击倒";
    case PREPARE: return "准备";
    case RUN: return "跑";
    case ATTACK: return "普通攻击";
    case INJURE: return "普通受击";
    case JUMP: return "跳跃";
    case WIN: return "胜利";
    case SKILL_1: return "技能1";
    case SKILL_2: return "技能2";
    case SKILL_3: return "技能3";
    case PASSIVE_SKILL_1: return "被动技能1";
    default: return std::nullopt;
    }
}

}  // namespace battle
