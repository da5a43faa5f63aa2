#pragma once
// Row records of the single-feature tables: team dungeons ("zudui.xml"), world
// boss ("wordboss.xml"), guild ("family.xml"), life souls ("minghun.xml"),
// story ("juqiing.xml"), arena exchange ("jjcduihuan.xml"), team copies
// ("team.xml") and pets ("pet.xml"); and the records that the reader builds for
// the pet, recharge, guild-war and rebate screens.
#include <array>
#include <string>
#include <vector>

#include "platform/xml/Xml.h"

namespace utils {

// A reward entry of a table row: the item id as text and a count.
struct AwardEntry {
    std::string id;
    int num = 0;
};

// Pairs of children "idStem" + i and "numStem" + i from i = 1 until the id
// child is missing or empty.
std::vector<AwardEntry> readCountedAwards(const platform::XmlRow& row, std::string_view idStem,
                                          std::string_view numStem);

class TeamRaidCfg {
public:
    explicit TeamRaidCfg(platform::XmlNode row);

    int sectionID = 0;
    std::string sectionName;
    int appr = 0;
    int type = 0;
    int needLevel = 0;
    int costvigour = 0;
    std::string conditionID;
    std::string frontID;
    std::string frontSectionID;
    std::array<int, 3> monsters{};
    int chapterId = 0;        // set by the table reader
    std::string chapterName;  // set by the table reader
};

class TeamRaidDropCfg {
public:
    struct Prize {
        int id = 0;
        int num = 0;
    };
    explicit TeamRaidDropCfg(platform::XmlNode row);

    int chapterID = 0;
    std::string chapterName;
    std::string details;
    std::array<Prize, 3> prizes{};
    std::array<Prize, 3> bossprizes{};
};

class WorldBossRankAwardCfg {
public:
    explicit WorldBossRankAwardCfg(platform::XmlNode row);

    int awardId = 0;
    std::string rank;
    int ranking = 0;
    std::vector<AwardEntry> awards;
};

class WorldBossKillCfg {
public:
    explicit WorldBossKillCfg(platform::XmlNode row);

    int id = 0;
    std::string name;
    std::vector<AwardEntry> awards;
};

class GuildRaidCfg {
public:
    explicit GuildRaidCfg(platform::XmlNode row);

    int chapterId = 0;
    std::string chapterName;
    int pointId = 0;
    std::string pointName;
    std::array<int, 3> monsters{};
    std::vector<AwardEntry> awards;
    int unlockPoint = 0;
    int resetCost = 0;
    int monsterAppr = 0;
    std::string descStr;
};

class GuildSkillCfg {
public:
    explicit GuildSkillCfg(platform::XmlNode row);

    int type = 0;
    int skillId = 0;
    std::string skillName;
    int level = 0;
    double upProp = 0;
    double upRes = 0;
    int needLv = 0;
    int needContribute = 0;
    std::string notice;
    int jinengIcon = 0;
    bool hasLearn = false;  // set by the guild screens on the cached rows
};

struct LifeCellOpenVo {
    int index = 0;
    int level = 0;
};
struct LifeSoulPackageOpenVo {
    int index = 0;
    int id = 0;
    int num = 0;
};
struct LifeSoulCostMoneyVo {
    int id = 0;
    int copMoney = 0;
    int goldMoney = 0;
};
struct LifeSoulUpExp {
    int level = 0;
    int greenExp = 0;
    int buleExp = 0;
    int purpleExp = 0;
    int orangeExp = 0;
};

struct StoryStepInfo {
    int stepId = 0;
    int fightId = 0;
    std::string fightName;
    int pos = 0;
    std::string content;
};

class StoryCfg {
public:
    explicit StoryCfg(platform::XmlNode row);

    int dramaID = 0;
    std::vector<StoryStepInfo> steps;
};

class ArenaExchangeCfg {
public:
    explicit ArenaExchangeCfg(platform::XmlNode row);

    int uid = 0;
    int itemId = 0;
    int num = 0;
    std::string name;
    int price = 0;
    int off = 0;
    int buyType = 0;
    int needLv = 0;
    int buyLimit = 0;
};

class TeamCopyCfg {
public:
    TeamCopyCfg() = default;
    explicit TeamCopyCfg(platform::XmlNode row);

    int id = 0;
    std::string name;
    std::string desc;
    int openLevel = 0;
    std::string bossDesc;
    std::vector<int> dropItemIds;
};

class TeamBuffCfg {
public:
    TeamBuffCfg() = default;
    explicit TeamBuffCfg(platform::XmlNode row);

    int id = 0;
    std::string name;
    std::string type;
    int funId = 0;
    double attr = 0;
    std::string desc;
};

class PetElementCfg {
public:
    void parseXML(platform::XmlNode row);

    int id = 0;
    std::string name;
    int appr = 0;
    int icon = 0;
    int openLevel = 0;
    int lv = 0;
    int exp = 0;
    int levelUpDuration = 0;
    int chipNum = 0;
    int eff1 = 0, eff1Value = 0;
    int eff2 = 0, eff2Value = 0;
    int skillid = 0;
};

// --- records of the pet, shop, guild and welfare screens --------------------

// One pet template ("通灵兽" of "petcard.xml"); the reader fills it.
struct Petvo {
    int petSeq = 0;
    int petappr = 0;
    std::string petName;
    int needLevel = 0;
    int maxstrengthlevel = 0;
    int actskillLibrary = 0;
    int passskillLibrary = 0;
    std::string desc;
    int skill = 0;  // "S技能库": the leading integer of the cell (0 without one)
};

class PetSkillItem {
public:
    void analysis(platform::XmlNode row);

    int petskillId = 0;
    std::string petskillName;
    int petskillIcon = 0;
    int petskillType = 0;
    int petadd = 0;
    double petaddNum = 0;
    std::string petTips;
    int petskillk = 0;
    std::string activitytime;
};

class PetCompose {
public:
    void analysisxml(platform::XmlNode row);

    int strengthLevel = 0;
    int needLevel = 0;
    int consumeType = 0;
    int consumeNum = 0;
    int probability = 0;
    int unstood = 0;
    int chakra = 0;
    int sellType = 0;
    int sellNum = 0;
    int transCost = 0;
    int chakraMax = 0;  // not filled by the row
};

class PetContract {
public:
    void analysisxml(platform::XmlNode row);

    int seq = 0;
    std::string contracetName;
    std::array<int, 4> chakraVec{};
    int sellType = 0;
    int freshPrice = 0;
    int addPrice = 0;
    int freshprobability = 0;
    int levelDownPb = 0;
    int keepprobability = 0;
};

class PetContractPlace {
public:
    void analysisxml(platform::XmlNode row);

    int seq = 0;
    int open = 0;
    std::array<int, 4> coollingVec{};        // "冷却N级", N = 1..4
    std::array<int, 3> consumeLevelUpvec{};  // "消耗N级", N = 2..4
    int clearCd = 0;
};

// One recharge package ("充值" of "recharge.xml").
class RechargeInfo {
public:
    void readRechargeInfo(platform::XmlNode row);

    int id = 0;
    int zuanshi = 0;
    double dollar = 0;
    int fanli = 0;
    int dancifanli = 0;
    int days = 0;
    int icon = 0;
    std::string name;
    std::string pid;
    std::string tips;
};

// One guild-war rank reward ("家族奖励" of "family.xml"); the reader fills it.
struct GuildBattleRankAward {
    struct Award {
        int awardId = 0;
        int count = 0;
    };
    int rank = 0;
    std::vector<Award> personalAward;
    std::vector<Award> familyAward;
};

// One recharge-rebate row ("Sheet1" of "fanli.xml").
class BenefitUserVo {
public:
    void pressXML(platform::XmlNode row);

    int uid = 0;
    std::string ID;
    int charge = 0;
    int cards = 0;
    int exp = 0;
    int getDiamonds = 0;
    int getCards = 0;
    int getExp = 0;
};

}  // namespace utils
