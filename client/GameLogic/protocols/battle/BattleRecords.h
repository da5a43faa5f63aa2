#pragma once
// The battle record of message 4387 (and of the stored first battle): its
// start, change, score and result records, the entries that the reader groups
// them into, and the award message 4391.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/battle/ReadContext.h"
#include "client/GameLogic/protocols/battle/RoundRecords.h"
#include "client/utils/records/CommonAward.h"
#include "platform/bytes/ByteArray.h"

namespace battle::proto {

// The client's buff object, as the battle's buff icons and tips take it.
struct PlayerBuff {
    struct Effect {
        int t = 0;
        double c = 0;
    };
    int id = 0;
    std::string name;
    std::string tips;
    int icon = 0;
    int ip = 0;
    int m = 0;
    int type = 0;
    int time = 0;
    bool dbc = false;
    int at = 0;
    int cm = 0;
    std::vector<Effect> ep;
    int t = 0;
    int level = 0;
    bool isshow = false;
    int buffAbleType = 0;
    std::string buffAbleName;
    bool isFightBuff = false;

    static PlayerBuff fromBattleBuff(const BattleBuffData& buff);
};

struct SkillInfo {
    int ID = 0;
    bool isZhuanjing = false;
    bool isTianfu = false;
};

struct PlayerBuffInfo {
    struct Property {
        int type = 0;
        double value = 0;
    };
    explicit PlayerBuffInfo(platform::ByteArray& bytes);
    PlayerBuff parsePlayerBuff() const;

    int id = 0, t = 0, icon = 0, ip = 0, m = 0, level = 0, type = 0, time = 0, cm = 0;
    bool dbc = false;
    int at = 0, af = 0;
    std::string afn;
    bool isshow = false;
    std::vector<Property> propertyList;
};

struct PlayerInfo {
    explicit PlayerInfo(platform::ByteArray& bytes);
    std::string guid;
    bool isRed = false;
    std::string name;
    int appr = 0;
    int level = 0;
    std::vector<PlayerBuffInfo> buffInfoList;
};

// A fighter of the start record's lineups.
struct FighterInfo {
    // A record with every field at its default.
    explicit FighterInfo(bool isRed) : isRedTeam(isRed) {}
    FighterInfo(platform::ByteArray& bytes, bool isRed);

    int fighterID = 0;
    int zhengwei = 0;
    std::string name;
    int appr = 0;
    int HP = 0;
    int HPMAX = 0;
    int level = 0;
    int speed = 0;
    int energy = 0;
    int minAttack = 0, maxAttack = 0;
    int minFangyu = 0, maxFangyu = 0;
    int baoji = 0, rengxing = 0, mingzhong = 0, duobi = 0, poji = 0;
    int fantan = 0, mianshang = 0, xuanyun = 0;
    // feng, lei, shui, huo, tu, ti, zhou, jin
    int elementAttack[8] = {};
    int elementFangyu[8] = {};
    int xingyun = 0;
    std::vector<SkillInfo> skillList;
    bool hasPet = false;
    int petId = 0;
    std::string petName;
    int petLevel = 0;
    int petAppr = 0;
    std::vector<int> petSkillList;
    // Added by the reader and the client.
    bool isRedTeam = false;
    bool isKO = false;
    bool isComeOut = false;
};

using FighterPtr = std::shared_ptr<FighterInfo>;

class BattleStartInfo {
public:
    BattleStartInfo(platform::ByteArray& bytes, const ReadContext& ctx);

    // The first fighter of that side's list with the id, or nullptr.
    FighterPtr getFighterInfoById(int id, bool red) const;

    std::vector<FighterPtr> redFighterList;
    std::vector<FighterPtr> blueFighterList;
    std::vector<PlayerInfo> playerList;
    std::vector<int> effectList;
    int bgID = 0;
    bool isFirstTimeBattle = false;
    int battleType = 0;
    std::string battleID;
    // Added by the reader.
    std::vector<FighterPtr> allFighterList;
    bool selfIsRed = true;
};

struct BattleChangeFighterInfo {
    explicit BattleChangeFighterInfo(platform::ByteArray& bytes);
    int redFighterID = 0;
    int redEnergy = 0;
    bool redDeath = false;
    int blueFighterID = 0;
    int blueEnergy = 0;
    bool blueDeath = false;
};

struct BattleRoundTimesInfo {
    explicit BattleRoundTimesInfo(platform::ByteArray& bytes);
    int redScore = 0;
    int blueScore = 0;
};

struct BattleResultInfo {
    static constexpr int RESULT_RED_WIN = 0;
    static constexpr int RESULT_BLUE_WIN = 1;
    static constexpr int RESULT_DRAW = 2;
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_USER_REQUEST = 1;
    explicit BattleResultInfo(platform::ByteArray& bytes);
    int result = 0;
    int type = 0;
};

// One entry of a read record: one slot per record kind.
struct BattleDataSrvPtl {
    std::shared_ptr<BattleStartInfo> startInfo;
    std::shared_ptr<BattleChangeFighterInfo> changeFighterInfo;
    std::shared_ptr<BattleRoundDataInfo> roundDataInfo;
    std::shared_ptr<BattleRoundTimesInfo> roundTimesInfo;
    std::shared_ptr<BattleResultInfo> resultInfo;

    bool empty() const { return !startInfo && !changeFighterInfo && !roundDataInfo && !roundTimesInfo && !resultInfo; }
    void destroy() { *this = BattleDataSrvPtl{}; }
};

using EntryPtr = std::shared_ptr<BattleDataSrvPtl>;
using EntryList = std::vector<EntryPtr>;

// Event types of the record.
enum RecordEvent : int { START = 0, CHANGE = 1, ROUND = 2, RESULT = 3, SCORE = 6 };

// Reads a whole record into its entries: the first holds everything up to and
// including the first change event, every later event makes an entry of its
// own, and a record without a change event gives no entries. Throws
// platform::RangeError on a body that ends early or carries an impossible count.
EntryList parserBattleData(platform::ByteArray& bytes, const ReadContext& ctx);

// The checked road into a battle: the entries, or a clear reason why the record
// cannot be played (unreadable, no change of fighters, no start record first).
struct RecordReadResult {
    EntryList entries;
    std::string error;
    bool ok() const { return error.empty(); }
};
RecordReadResult readBattleRecord(platform::ByteArray& bytes, const ReadContext& ctx);

// The award of the last battle (message 4391).
class NormalAwardSrvPtl {
public:
    static constexpr int COMMAND_ID = 4391;
    explicit NormalAwardSrvPtl(platform::ByteArray& bytes);
    void destroy();

    utils::CommonAward award;
    int mode = 0;
    int starNum = 0;
    utils::CommonAward randAward;
};

// The battle record (message 4387): its body, handed whole to the battle
// flow, which reads it under its own budget once a battle was asked for.
struct ZhandouDataSrvPtl {
    static constexpr int COMMAND_ID = 4387;
    explicit ZhandouDataSrvPtl(platform::ByteArray& bytes) : body(bytes) { bytes.setPosition(bytes.length()); }
    platform::ByteArray body;
};

// The server's word that the other side has loaded the battle (7945, no body).
struct BattlePreloadDoneSrvPtl {
    static constexpr int COMMAND_ID = 7945;
    explicit BattlePreloadDoneSrvPtl(platform::ByteArray&) {}
};

}  // namespace battle::proto
