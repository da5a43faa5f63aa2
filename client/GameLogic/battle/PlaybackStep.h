#pragma once
// One playback step (ActionPlayBackData): which fighter does what, and on which
// trigger it may start. The step generation makes them; the action list player
// launches them.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/protocols/battle/RoundRecords.h"

namespace battle {

struct StepTrigger {
    static constexpr std::string_view SELF_PLAY_DONE = "trigger_wait_self_play_done";
    static constexpr std::string_view OPPO_PLAY_DONE = "trigger_wait_opponent_play_done";
    static constexpr std::string_view BOTH_PLAY_DONE = "trigger_wait_both_play_done";
    static constexpr std::string_view IMMEDIATELY = "trigger_immediately";
    static constexpr std::string_view ATTACK_LABEL = "trigger_attack_label";
    static constexpr std::string_view TIME = "trigger_time";
    static constexpr std::string_view STOP = "trigger_stop";
    static constexpr std::string_view SKILLNAME_PLAY_DONE = "trigger_skillname_play_done";
    static constexpr std::string_view SHOW_RESULTPANEL = "trigger_show_resultpanel";
};

// The step copies the lists it takes from the record, so steps can be released
// at any time (a replay converts the same entries again).
struct ActionPlayBackData {
    bool isRed = false;
    bool isPet = false;
    std::string startTriggerType;
    bool keepLastFrame = false;
    int jinshuID = 0;
    std::string jinshuName;
    int jinshuEffID = 0;
    int skillID = 0;
    std::string skillName;
    int actionID = 0;
    int distanceBefore = 0;
    int distanceBeforeType = 0;
    int distanceAfter = 0;
    bool withQTE = false;
    int comboCount = 0;
    // Frame count (double) of a time trigger, result or score (int) of the
    // battle end and score steps, ChangeFighterData of a change step.
    std::any data;
    int clearSkillCD = 0;
    int hpChange = 0;
    int injuredHp = 0;
    std::vector<int> hpChangeList;
    int energyChange = 0;
    std::vector<int> energyChangeList;
    std::vector<int> hitEffIDList;
    std::vector<battle::proto::BattleBuffData> addBuffEffIDList;
    std::vector<int> removeBuffTypeList;
    std::vector<int> removeBuffIdList;
    std::vector<int> actionCaptionList;
    std::vector<int> flagList;
    int attackSkillID = 0;
    int hitSkillID = 0;
    bool isAppend = false;
    bool isTalent = false;
    bool isLastAttack = false;
    int comeType = 0;

    void pushHitEffID(int id);
    void addActionCaption(int code);
    void addFlags(const std::vector<int>& codes);
    // Frames of a time trigger (0 when the data is not a number).
    double frames() const;
    int intData() const;
    std::string toString() const;
};

using StepPtr = std::shared_ptr<ActionPlayBackData>;
using StepList = std::vector<StepPtr>;

}  // namespace battle
