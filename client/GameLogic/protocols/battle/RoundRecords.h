#pragma once
// The round record of a battle and everything inside it: action suites, actions,
// hits, feedback records with their items, checks and buff records.
//
// Every record is read at construction from the bytes at their position
// (little-endian; int32, one-byte bool, float32, strings as an int32 byte count
// and UTF-8). Counts are checked against the bytes that remain before anything
// is allocated; a short or hostile body throws platform::RangeError and the
// caller drops the whole record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/battle/ReadContext.h"
#include "client/GameLogic/protocols/battle/SmallList.h"

namespace platform {
class ByteArray;
}

namespace battle::proto {

// A buff added by a feedback item.
struct BattleBuffData {
    int buffType = 0;
    int iconID = 0;
    int iconLocation = 0;
    int buffRounds = 0;
    int buffGailv = 0;
    int buffEffID = 0;
};

// One side's items of a hit, or one begin/end reaction.
class FeedBackInfo {
public:
    // User-provided, so that lists of records are not zero-filled before the
    // members get their initial values.
    FeedBackInfo() {}
    // Item kind codes.
    static constexpr int INJURED = 0;
    static constexpr int AVOID = 1;
    static constexpr int HP = 2;
    static constexpr int ENERGY = 3;
    static constexpr int BUFF_ADD = 4;
    static constexpr int BUFF_REMOVE = 5;
    static constexpr int PASSIVE_SKILL = 6;
    static constexpr int SUCK_BUFF = 7;
    static constexpr int REFLECT_BUFF = 8;
    static constexpr int RELIVE = 9;
    static constexpr int SUCK_BLOOD = 10;
    static constexpr int BUFF_SUPER = 11;
    static constexpr int CLEAR_SKILLCD = 12;
    static constexpr int ENERGY_DAMAGE = 14;
    static constexpr int PET_PASSIVE = 15;

    // Reads the side flag, then one item.
    void readRedBlueTeam(platform::ByteArray& bytes, const ReadContext& ctx);
    // Reads one item (kind code and body) into this record.
    void readData(platform::ByteArray& bytes, const ReadContext& ctx);
    bool hasFlag(int code) const;

    bool isRedTeam = false;
    SmallList<int, 8> flagList;
    int injuredValue = 0;
    int injuredActionID = 0;
    int injuredActionEffID = 0;
    bool isSuperAttack = false;
    bool isDefense = false;
    bool isLastAttack = false;
    bool isPofang = false;
    bool isFantan = false;
    bool isXuanyun = false;
    bool isXingyun = false;
    int HpEffID = 0;
    SmallList<int, 4> HpChangeList;
    int energyEffID = 0;
    int energyTakeBySkill = 0;
    SmallList<int, 2> energyChangeList;
    SmallList<BattleBuffData, 2> addBuffList;
    SmallList<int, 2> removeBuffTypeList;
    SmallList<int, 2> removeBuffIdList;
    int passiveSkillID = 0;
    std::string passiveSkillName;
    int passiveSkillActionID = 0;
    int passsiveEffectID = 0;
    int passiveHitEffId = 0;
    bool isTalent = false;
    int petId = 0;
    int petAction = 0;
    int petMagic = 0;
    int petHitmagic = 0;
};

// One hit of an action: each side's items, gathered per side.
class FeedBackSuite {
public:
    FeedBackSuite() {}
    void readRed(platform::ByteArray& bytes, const ReadContext& ctx);
    void readBlue(platform::ByteArray& bytes, const ReadContext& ctx);

    std::optional<FeedBackInfo> redFeedBack;
    std::optional<FeedBackInfo> blueFeedBack;
};

// A side's hit points and energy after a suite (absolute values).
struct CheckInfo {
    explicit CheckInfo(platform::ByteArray& bytes);
    int HP = 0;
    int energy = 0;
    bool silent = false;
};

class ActionInfo {
public:
    ActionInfo(platform::ByteArray& bytes, const ReadContext& ctx);

    int skillID = 0;
    int actionID = 0;
    int effectId = 0;
    int hitEffectId = 0;
    bool isAppend = false;
    bool isTalent = false;
    bool isPet = false;
    std::vector<FeedBackSuite> feedBackSuiteList;
    // Added while reading.
    std::string skillName;
    int comeType = 0;
    int backType = 0;
};

class ActionSuiteInfo {
public:
    ActionSuiteInfo(platform::ByteArray& bytes, const ReadContext& ctx);

    bool isRedTeam = false;
    std::vector<FeedBackInfo> beginFeedBackList;
    std::optional<ActionInfo> activeActionInfo;
    std::optional<ActionInfo> backActionInfo;
    std::vector<FeedBackInfo> endFeedBackList;
    std::optional<CheckInfo> redCheckInfo;
    std::optional<CheckInfo> blueCheckInfo;
};

class BattleRoundDataInfo {
public:
    BattleRoundDataInfo(platform::ByteArray& bytes, const ReadContext& ctx);

    int timeType = 0;
    std::vector<ActionSuiteInfo> actionSuiteList;
};

// Approach and return kinds of an action with this cast effect, given the two
// kinds drawn at random (each 1 to 3).
struct MoveKinds {
    int comeType = 0;
    int backType = 0;
};
MoveKinds moveKindsFor(int effectId, bool isPet, int randomCome, int randomBack);

}  // namespace battle::proto
