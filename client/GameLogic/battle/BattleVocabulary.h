/*
 * Keeps the codes as compile-time constants in stateless structs, next to predicates that sort an
 * id into groups. Most predicates are membership tests on a written-out list, independent of one
 * another, so an id can belong to several groups or to none. An unlisted id is answered with false
 * and no error, so a new code has to be entered in each list that should cover it.
 */
#pragma once
// The battle's vocabulary of numeric and text codes, shared by the record, the
// playback steps, the art's frame labels and the battle presentation.
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace battle {

namespace detail {
// A linear search that can also run at compile time; the lists are short, and their order does not
// matter.
constexpr bool in(int id, std::initializer_list<int> ids) {
    for (int v : ids)
        if (v == id) return true;
    return false;
}
}  // namespace detail

// The ids are plain ints used as case labels in getActionName, so two labelled actions with the
// same value would not compile.
struct ActionID {
    static constexpr int CHECK_HP_ENERGY = -2;
    static constexpr int ROUND_PLAY_DONE = -10;
    static constexpr int CHANGE_FIGHTER = -11;
    static constexpr int BATTLE_END = -12;
    static constexpr int PAUSE = -13;
    static constexpr int BATTLE_MODE_SCORE = -14;
    static constexpr int RESTORE_POSITION = -100;
    static constexpr int SHOW_SKILLNAME = -101;
    static constexpr int NULL_ACTION = 0;  // NULL
    static constexpr int STAND = 4;
    static constexpr int SKILL_FANGYU = 5;
    static constexpr int SKILL_INJURE = 6;
    static constexpr int VOID = 7;
    static constexpr int KNOCK_DOWN = 10;
    static constexpr int PREPARE = 11;
    static constexpr int RUN = 12;
    static constexpr int ATTACK = 13;
    static constexpr int INJURE = 14;
    static constexpr int COMBO_INJURE = 140;
    static constexpr int JUMP = 15;
    static constexpr int WIN = 16;
    static constexpr int KNOCK_OUT = 17;
    static constexpr int FLY_INJURE = 18;
    static constexpr int HITWALL_INJURE = 19;
    static constexpr int DISAPEARE = 20;
    static constexpr int JUMP_TO = 21;
    static constexpr int CANYING_TO = 22;
    static constexpr int CANYING_BACK1 = 23;
    static constexpr int CANYING_BACK2 = 24;
    static constexpr int DEFAULT25 = 25;
    static constexpr int DEFAULT26 = 26;
    // The predicates below cover different stretches of this run: isAttackAction ends at SKILL_3,
    // isActionList at SKILL_8, and SKILL_9 is in neither.
    static constexpr int SKILL_1 = 51, SKILL_2 = 52, SKILL_3 = 53, SKILL_4 = 54, SKILL_5 = 55, SKILL_6 = 56,
                         SKILL_7 = 57, SKILL_8 = 58, SKILL_9 = 59;
    static constexpr int PASSIVE_SKILL_1 = 61;
    static constexpr int BACK_AFTER_JITUI = -1000;
    static constexpr int BACK_AFTER_RUN = -2000;

    // RUN is also in isActionAction while STAND is not, so the two groups overlap and one is not
    // the negation of the other.
    static constexpr bool isLoopAction(int id) { return detail::in(id, {STAND, RUN}); }
    static constexpr bool isActionAction(int id) {
        return detail::in(
            id, {SKILL_INJURE, VOID, PREPARE, RUN, ATTACK, INJURE, JUMP, SKILL_1, SKILL_2, SKILL_3, PASSIVE_SKILL_1});
    }
    static constexpr bool isAttackAction(int id) { return detail::in(id, {ATTACK, SKILL_1, SKILL_2, SKILL_3}); }
    // Matches INJURE (14) alone; SKILL_INJURE, COMBO_INJURE, FLY_INJURE and HITWALL_INJURE give
    // false.
    static constexpr bool isInjuredAction(int id) { return id == INJURE; }
    static constexpr bool isShowBuffAction(int id) { return detail::in(id, {STAND, SKILL_INJURE, INJURE}); }
    static constexpr bool isResultAction(int id) { return detail::in(id, {KNOCK_DOWN, WIN}); }
    static constexpr bool isActionList(int id) {
        return detail::in(id, {ATTACK, SKILL_1, SKILL_2, SKILL_3, SKILL_4, SKILL_5, SKILL_6, SKILL_7, SKILL_8});
    }
    // The debug console's name of an action, or nothing.
    static std::optional<std::string> getActionName(int id);
};

// The constants name some of the skills, while the predicates use bare numbers, including ids that
// have no constant, such as 4 and 5. To see how a skill is treated, look its number up in each
// list: 33 plays together, sits on the centre for both playing and hit, needs a wait and is an
// append skill.
struct SkillID {
    static constexpr int SKILL_LUOXUANWAN = 1, SKILL_HAOHUOQIU = 2, SKILL_QIANNIAO = 3, SKILL_SEYOUSHU = 8,
                         SKILL_ANSHA = 15, SKILL_QIBAOFU = 17, SKILL_GUAILI = 18, SKILL_JIEJINGZHIREN = 20,
                         SKILL_JUEDUIFANGYU = 26, SKILL_BAGUALIUSHISIZHANG = 31, SKILL_FEILEISHEN = 33,
                         SKILL_LIANHUASHU = 39, SKILL_MINDUNXIXUEKONG = 40, SKILL_PET_FANGYU = 50;
    static constexpr int INJURE_SKILL_ID = 1000;
    static constexpr int XIELUNYAN_HEIGHT = 170;

    static constexpr bool isBeidongSkill(int id) { return detail::in(id, {4, 5, 9, 37, 41, 42, 43, 50}); }
    static constexpr bool isPlayTogetherSkill(int id) {
        return detail::in(id, {2, 10, 11, 13, 31, 33, 36, 39, 40, 46});
    }
    // Shares no id with isPlayOnCenterSkill. Ids 1, 2 and 3 are in neither list, so a caller needs
    // a default for them.
    static constexpr bool isPlayOnFootSkill(int id) {
        return detail::in(
            id, {4, 5, 7, 8, 9, 10, 14, 16, 21, 22, 25, 26, 27, 29, 30, 31, 34, 35, 39, 41, 42, 43, 44, 45, 46, 50});
    }
    static constexpr bool isPlayOnCenterSkill(int id) { return detail::in(id, {13, 33, 37, 1000}); }
    // The place of the hit is chosen apart from the place of the skill: 8 plays on foot but hits
    // on the centre, while 39 uses the foot for both. The foot, centre and head hit lists share no
    // id.
    static constexpr bool isPlayOnFootHitSkill(int id) {
        return detail::in(id, {2, 18, 20, 24, 29, 31, 39, 44, 45, 46, 49, 56});
    }
    static constexpr bool isPlayOnCenterHitSkill(int id) {
        return detail::in(id, {1, 3, 6, 8, 10, 11, 13, 15, 17, 33, 34, 38, 40});
    }
    static constexpr bool isPlayOnHeadHitSkill(int id) { return id == 25; }
    // Ids such as 4, 5, 9, 26 and 46 are absent and give false. The ids of isAppendSkill are all
    // listed here as well.
    static constexpr bool isNeedWaitSkill(int id) {
        return detail::in(id, {1,  2,  3,  7,  8,  10, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 27, 29,
                               30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 50, 47, 49, 56});
    }
    static constexpr bool isAppendSkill(int id) { return detail::in(id, {24, 33, 38, 44}); }
    static constexpr bool isNeedContinueBlood(int) { return false; }
};

// The constants are negative but the lists hold positive numbers, so the sign has to be removed
// before a test: -13 becomes 13 and is on the centre, -34 becomes 34 and is on the foot, -28
// becomes 28 and is on the head. Passing -13 itself gives false in all three.
struct BuffID {
    static constexpr int BUFF_NAILUOJIANSHU = -13;
    static constexpr int BUFF_QILING = -28;
    static constexpr int BUFF_YINBAOLIANTU = -34;
    // Anchor lists take absolute values.
    static constexpr bool isBuffOnCenter(int id) { return detail::in(id, {8, 10, 11, 12, 13, 23, 37, 101, 50, 51}); }
    static constexpr bool isBuffOnFoot(int id) {
        return detail::in(id, {19, 20, 25, 26, 29, 32, 34, 42, 102, 43, 44, 45, 46, 49, 56});
    }
    static constexpr bool isBuffOnHead(int id) { return detail::in(id, {28, 100}); }
};

// "S" is also the beginning of "SA" and "SD", so code that matches by prefix has to test the
// longer labels first.
struct FrameLabelType {
    static constexpr std::string_view ATTACK = "A(";
    static constexpr std::string_view OPPONENT_HIDE = "VA";
    static constexpr std::string_view OPPONENT_SHOW = "VB";
    static constexpr std::string_view SCREEN_SHAKE_1 = "Z1";
    static constexpr std::string_view SCREEN_SHAKE_2 = "Z2";
    static constexpr std::string_view SCREEN_SHAKE_3 = "Z3";
    static constexpr std::string_view BG_DARKEN_BEGIN = "DA";
    static constexpr std::string_view BG_DARKEN_END = "DB";
    static constexpr std::string_view SOUND = "S";
    static constexpr std::string_view MOVE = "M";
    static constexpr std::string_view SELF_SHOW = "SA";
    static constexpr std::string_view SELF_HIDE = "SD";
    static constexpr std::string_view CHARACTER_SHOW = "CA";
    static constexpr std::string_view CHARACTER_HIDE = "CD";
};

struct ActionCaptionType {
    static constexpr int BAO_JI = 1, FAN_JI = 2, GE_GAND = 3, SHAN_BI = 4, PO_FANG = 5, FAN_TAN = 6, XUAN_YUN = 7,
                         XING_YUN = 8, CHAKELA = 9, ADD_BLOOD = 10;
    // Captions shown over the opponent of the step's fighter.
    static constexpr bool showsOnOpponent(int code) { return detail::in(code, {BAO_JI, PO_FANG, XING_YUN, XUAN_YUN}); }
};

// The same word has different values in different structs: JUMP is 2 here, 1 in NearBackType and
// 15 in ActionID. As these are plain ints, the compiler does not notice a mix-up.
struct NearAttackType {
    static constexpr int RUN = 1, JUMP = 2, CANYING_ACTION = 3;
};
struct NearBackType {
    static constexpr int JUMP = 1, CANYING_ACTION1 = 2, CANYING_ACTION2 = 3;
};

// These states are numbered on their own: PREPARE is 1 here but 11 in ActionID.
struct DebugActionLineState {
    static constexpr int PREPARE = 1, PLAYING = 2, PLAYDONE = 3;
};

// Frame rates of the battle.
struct BattleRates {
    // BattleScene::setSpeedup multiplies the two, so the sped-up battle runs at 30 * 2 = 60 frames
    // per second.
    static constexpr int NORMAL_FPS = 30;
    static constexpr int SPEEDUP_RATE = 2;
};

}  // namespace battle
