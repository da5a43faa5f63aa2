#pragma once
// The battle scene's events. Scene-wide events go over the scene's event bus
// (one platform::EventDispatcher per battle scene, BattleScene::bus()); events
// of one fighter are dispatched on that fighter's view. Payloads travel as
// platform::DataEvent<T> with the structs below; events without payload are
// plain platform::Event.
#include <string>
#include <string_view>

#include "platform/events/Event.h"

namespace battle {

struct BattlePlaybackEvent {
    static constexpr std::string_view DATA_END = "BattlePlayEvent_data_end";
    static constexpr std::string_view ROUND_PLAY_DONE = "BattlePlayEvent_round_playdone";
    static constexpr std::string_view PAUSED = "BattlePlayEvent_paused";
    static constexpr std::string_view CONTINUE_PLAY = "BattlePlayEvent_continue_play";
    static constexpr std::string_view HIGH_SPEED_BEGIN = "BattlePlayEvent_high_speed_begin";
    static constexpr std::string_view HIGH_SPEED_END = "BattlePlayEvent_high_speed_end";
    static constexpr std::string_view PLAYER_RESULT = "BattlePlayEvent_player_result";
    static constexpr std::string_view ROUND_PLAY_UPDATE = "BattlePlayEvent_round_udpdate";
};

// Payload: int, the round number (UPDATE) or the remaining attack count (UPDATE_ROUND).
struct BattleRoundUpdateEvent {
    static constexpr std::string_view UPDATE = "BattleRoundUpdateEvent_update";
    static constexpr std::string_view UPDATE_ROUND = "BattleRound_Update";
};

struct HpChange {
    bool isRed = false;
    int hp = 0;
    int hpMax = 0;
};
struct BattleHpChangeEvent {
    static constexpr std::string_view CHANGE = "BattleHpChangeEvent_change";
};

struct EnergyChange {
    bool isRed = false;
    int energy = 0;
    int energyMax = 0;
};
struct BattleEneryChangeEvent {
    static constexpr std::string_view CHANGE = "BattleEneryChangeEvent_change";
};

// Payload of the fighter events.
struct FighterAction {
    int actionID = 0;
    std::string actionLabel;
    bool isLastAttackLabel = false;
    int curAttackLabelIdx = 0;
    int comboCount = 0;
    bool isPet = false;
};
struct BattleFighterActionEvent {
    static constexpr std::string_view TRIGGER_LABEL = "BattleFighterActionEvent_trigger_label";
    static constexpr std::string_view ACTION_START_PLAY = "BattleFighterActionEvent_action_start_play";
    static constexpr std::string_view ACTION_PLAY_DONE = "BattleFighterActionEvent_action_play_done";
    static constexpr std::string_view RUN_PLAY_DONE = "BattleFighterActionEvent_run_play_done";
    static constexpr std::string_view SKILL_PLAY_DONE = "BattleFighterActionEvent_skill_play_done";
    static constexpr std::string_view SKILLNAME_PLAY_DONE = "BattleFighterActionEvent_skillname_play_done";
};
using FighterActionEvent = platform::DataEvent<FighterAction>;

struct BattleUIEvent {
    static constexpr std::string_view RESULT_OK_CLICK = "BattleUIEvent_result_ok_click";
    static constexpr std::string_view FIGHTER_ICON_CLICK = "BattleUIEvent_icon_click";
    static constexpr std::string_view BTN_AUTO_CLICK = "BattleUIEvent_btn_auto_click";
    static constexpr std::string_view BTN_VIEW_RESULT_CLICK = "BattleUIEvent_btn_view_result_click";
    static constexpr std::string_view STAGE_RESIZE = "BattleUIEvent_stage_resize";
};

struct BattleUserOperateEvent {
    static constexpr std::string_view BTN_AUTO_CLICK = "BattleUserOperateEvent_btn_auto_click";
    static constexpr std::string_view BTN_VIEW_RESULT_CLICK = "BattleUserOperateEvent_btn_view_result_click";
};

// Payload: int, the guide step that is over.
struct BattleGuideEvent {
    static constexpr std::string_view STEP_OVER = "BattleGuideEvevt_step_over";
};

// The data of a change-of-fighters step.
struct ChangeFighterData {
    bool isFirst = false;
    bool isRedChanged = false;
    int redFighterID = 0;
    int redFighterEnergy = 0;
    bool isBlueChanged = false;
    int blueFighterID = 0;
    int blueFighterEnergy = 0;
};

}  // namespace battle
