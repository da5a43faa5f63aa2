#pragma once
// ConfigResManager: the one reader of the configuration tables.
//
// The reader never loads a file: it asks its XML source (the archive manager
// in the running client, an in-memory table set in tests) for the parsed
// document of a table by file name, reads rows on first use and keeps what it
// reads for the rest of the run. The reader is the run's: kept by the run's
// services, so a second run reads its own tables. Every accessor works in one of four modes:
//   whole table - the first call reads every row of the group and stores the
//                 map or list (a later row with the same id replaces an earlier);
//   on demand   - the first request for an id stores the first matching row; an
//                 id that no row has is looked up again on every call;
//   fresh       - every call reads the rows again and stores nothing;
//   grouped     - whole table, with the list of all rows of each id.
// While a table cannot be had (the archive has not loaded, or lacks the file)
// look-ups give none and empty maps, and nothing is stored, so a later call
// reads again. Results are the cached records themselves; callers treat them
// as read-only (except the documented mutable parts: guild skill `hasLearn`
// and the level maps of getCardLevelsByStar).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/utils/CardSkillCfg.h"
#include "client/utils/FeatureCfg.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ForgeCfg.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/MessageBoxCfg.h"
#include "platform/xml/Xml.h"

namespace utils {

class ConfigResManager {
public:
    // The parsed document of a table of the configuration archive by its exact
    // file name ("item.xml"), or nullptr while the archive has not loaded or
    // when it holds no such file. The same name must give the same document.
    using XmlSource = std::function<std::shared_ptr<platform::XmlDocument>(const std::string& fileName)>;

    template <class T>
    using Ptr = std::shared_ptr<T>;
    template <class T>
    using IdMap = std::map<int, Ptr<T>>;
    template <class T>
    using GroupMap = std::map<int, std::vector<Ptr<T>>>;
    using MessageBoxMap = IdMap<MessageBoxCfg>;

    static constexpr std::string_view SERVICE_NAME = "configuration tables";

    // A reader of its own, without a source (tools and fuzz targets that read
    // tables outside a run).
    ConfigResManager() = default;

    // The current run's reader, created on first use and gone with the run's
    // loop. Outside a run, a reader without tables (no source can be set on
    // it), for message readers that look items up outside a run.
    static ConfigResManager& instance();
    // Drops the current run's reader with every cache and its source, so the
    // next use starts afresh (a table set in a test going away); nothing
    // outside a run. The running client never resets it.
    static void resetInstance();

    // Installs where documents come from (the archive manager wires itself here);
    // std::logic_error on the reader outside a run.
    void setXmlSource(XmlSource source);
    // The document of a table through the source, or nullptr (also when the
    // source reports the table as malformed XML, which is logged once).
    std::shared_ptr<platform::XmlDocument> document(const std::string& fileName) const;

    // True once the recharge-rebate reward has been given (set from the
    // server's beta recharge state).
    bool isBetaAwarded = false;

    // --- text table "notice.xml" ------------------------------------------------
    // The maps of the six sections; nullptr while "notice.xml" cannot be had.
    const MessageBoxMap* confirm() { return section(0); }
    const MessageBoxMap* warning() { return section(1); }
    const MessageBoxMap* announcement() { return section(2); }
    const MessageBoxMap* loading() { return section(3); }
    const MessageBoxMap* attribute() { return section(4); }
    const MessageBoxMap* uiTips() { return section(5); }
    // The notice text of a "UiTips" / "attribute" row; "" when there is none.
    std::string getUiTips(int id);
    std::string getAttributes(int code);
    // The attribute name without a trailing "+" or "-", and that sign ("" if none).
    std::array<std::string, 2> getUnsignedAttributes(int code);

    // --- item table "item.xml" ----------------------------------------------------
    // Reads the whole table into a new item map, releases the document and
    // calls `done` before returning (also when the archive lacks the table,
    // so that start-up goes on).
    void preLoadItemXml(const std::function<void()>& done);
    // The template of an item id, or nullptr; on demand until the start-up read.
    Ptr<ItemCfg> getItemCfgById(int id);

    // --- fighter table "fightconfig.xml" and level table "exp.xml" -------------
    Ptr<RecuritInfo> getFighterInfoById(int id);
    const IdMap<RecuritInfo>& parserFightersXml();
    // Body height of a creature appearance (monster rows before fighter rows,
    // unless an on-demand fighter read entered it first); 0 when none.
    int getBodyHeightByAppr(int appr);
    // A new record of the first "羁绊" row of the fighter; fresh.
    Ptr<FettersInfo> getFetterAt(int fighterId);
    // Experience for a level and star count; -1 without a level row, 0 when the
    // row has no value for the star count.
    int getExpValueAt(int level, int star);

    // --- skills, cards, ranks, card advance, recommendations ---------------------
    struct SkillCostItem {
        int upCost = 0;
        int costNum = 0;
    };
    struct SkillCostEntry {
        int level = 0;
        std::vector<SkillCostItem> items;
    };
    struct SkillUpgradeProp {
        double base = 0;
        double upValue = 0;
    };
    struct SkillUpgradeEntry {
        int id = 0;
        std::string name;
        std::string content;
        std::map<int, SkillUpgradeProp> props;
    };

    Ptr<SkillCfg> getSkillCfgById(int id);
    const IdMap<SkillCfg>& skillCfgMap();
    const std::map<int, SkillCostEntry>& skillCostMap();
    const std::map<int, SkillUpgradeEntry>& skillUpgradeMap();
    const GroupMap<CardCfg>& cardMap();
    const IdMap<UpgradeLevelVO>& jingjieDict();
    Ptr<UpgradeLevelVO> getJinjieCfgByLv(int lv);
    // Rank rows counted by the last read minus 1; -1 before any read.
    int getMaxUpgradeLevel() const { return rankRowCount_ - 1; }
    Ptr<CardJinjieCfg> getCardJinjieInfoByIdAndLv(int fighterId, int grade);
    int getCardExpByStarlvAndLv(int star, int level);
    // Card level -> experience over the star's group; the same map object on
    // every call for a star. A caller may empty it: the next call fills it again.
    std::shared_ptr<std::map<int, int>> getCardLevelsByStar(int star);
    Ptr<CardMatLinkCfg> getMatLinkById(int materialId);
    Ptr<SkillTuijianItem> getSkillTuijianInfoById(int fighterNumber);
    Ptr<TuijianSkillCfg> getTuijianSkillById(int skillId);
    Ptr<RecommendCfg> getRecommendCfgById(int fighterNumber);

    // --- story and team copies -------------------------------------------------
    // A new record of the first row whose "剧情编号" is the id; fresh.
    Ptr<StoryCfg> getStoryById(int id);
    const IdMap<TeamCopyCfg>& copyCfgMap();

    // --- forge ---------------------------------------------------------------------
    // Groups every row of the document by "item编号" (replacing any earlier
    // map), then releases the document.
    void parserQianghuaConfig(const std::shared_ptr<platform::XmlDocument>& doc);
    const GroupMap<StrengthenCfg>& qianghuaCfgMap();
    // The last row of the item's list with that level, or nullptr.
    Ptr<StrengthenCfg> getStrengthenCfg(int itemId, int level);
    // Band -> attribute type -> row.
    const std::map<int, IdMap<BaptizeCfg>>& xilianMap();
    // The text a tip writes after a refined attribute to show its maximum; ""
    // when no band or row fits. `base` is accepted and changes nothing.
    std::string getAttrMaxValueAt(int type, int level, int base = 0, bool isSuit = false, int itemId = 0);
    const std::vector<Ptr<GodCastCfg>>* getEquipGodCast(int equipmentId);
    // Built with the item model: each casting row makes its item.
    const std::vector<Ptr<CastingCfg>>* getCastList(int suitId);
    struct SuitEntry {
        int id = 0;
        std::string name;
    };
    const std::vector<SuitEntry>& getSuitList();
    // Running number 0, 1, ... in document order -> row.
    const IdMap<GemFumoVo>& genFumoDict();

    // --- pets ----------------------------------------------------------------------
    Ptr<Petvo> getPetvo(int petNumber);
    std::vector<Ptr<Petvo>> getAllPet();
    Ptr<PetCompose> getPetCompose(int strengthLevel);
    Ptr<PetContract> getPetContract(int contractNumber);
    Ptr<PetContractPlace> getContractPlace(int placeNumber);
    Ptr<PetSkillItem> getPetSkillIcon(int petSkillId);
    std::vector<Ptr<PetSkillItem>> getPetallSkill();

    // --- life souls (entries 0 to 3 of the original dictionary) -------------------
    struct MingHunDict {
        std::vector<LifeCellOpenVo> cellOpen;            // 0: "命格开启"
        std::vector<LifeSoulPackageOpenVo> packageOpen;  // 1: "命魂背包开启"
        std::vector<LifeSoulCostMoneyVo> costMoney;      // 2: "命魂收集概率"
        std::vector<LifeSoulUpExp> upExp;                // 3: "命魂升级"
    };
    const MingHunDict& mingHunDict();

    // --- guild ---------------------------------------------------------------------
    using GuildSkillMap = GroupMap<GuildSkillCfg>;  // skill id -> its rows
    struct FamilyIcon {
        int id = 0;
        int appr = 0;
    };
    struct FamilySignIn {
        int cost = 0;
        std::vector<AwardEntry> awards;
    };
    struct FamilyType {
        int id = 0;
        std::string context;
    };
    struct FamilyTypeDic {
        std::map<int, FamilyType> types;
        int length = 0;  // the number of type rows
    };

    const std::vector<Ptr<GuildRaidCfg>>* getGuildChapterById(int chapterId);
    const GuildSkillMap* getGuildSkillByType(int type);
    const std::map<int, FamilyIcon>& familyIconDic();
    std::map<int, FamilySignIn> familySignInDic();  // fresh
    const std::map<int, int>& familyExpDic();
    FamilyTypeDic familyTypeDic();  // fresh
    // "lower" and "limit" of the last "家族设置等级" row; empty without one. Fresh.
    std::map<std::string, int> familyLevelLimitDic();
    std::vector<Ptr<GuildBattleRankAward>> familyBattleAward();  // fresh

    // --- team dungeons, world boss, arena exchange ----------------------------------
    const GroupMap<TeamRaidCfg>& teamRaid();
    const IdMap<TeamRaidDropCfg>& teamRaidDrop();
    const std::vector<Ptr<WorldBossRankAwardCfg>>& getRankAwardCfg();
    Ptr<WorldBossKillCfg> getWorldBossKillCfg(int id);
    void parserWorldBossAwardDic() { getRankAwardCfg(); }
    void parserWorldBossKillDic();
    Ptr<ArenaExchangeCfg> getExchangeCfg(int uid);
    void parserArenaExchangeDic();

    // --- recharge, rebate, sign-in, seven-day login -----------------------------------
    const IdMap<RechargeInfo>& rechargeMap();
    const std::vector<Ptr<BenefitUserVo>>& getBenefitConfig();
    // The row of the logged-in platform user while the rebate is not awarded.
    Ptr<BenefitUserVo> getBenefitByName();
    struct DayAward {
        std::string awardId;
        int value = 0;
        int vipLevel = 0;
    };
    struct SevenDayAward {
        std::string awardId;
        int value = 0;
    };
    // On demand by month / type; nullptr when no row matches.
    const std::vector<DayAward>* getSignInConfig(int month);
    const std::vector<SevenDayAward>* getSevendayConfig(int type);

private:
    struct NoRun {};
    explicit ConfigResManager(NoRun) : noRun_(true) {}
    const MessageBoxMap* section(int index);
    platform::XmlNode root(const std::string& fileName, std::shared_ptr<platform::XmlDocument>& hold) const;
    // The empty table handed out while a table file is missing or broken.
    template <class Cache>
    static const Cache& emptyOf() {
        static const Cache empty{};
        return empty;
    }
    const std::map<int, std::vector<std::string>>& expTable();
    Ptr<ItemCfg> storeItem(const platform::XmlRow& row);

    XmlSource source_;
    bool noRun_ = false;
    mutable std::set<std::string> brokenTables_;

    std::optional<std::array<MessageBoxMap, 6>> notice_;
    std::optional<IdMap<ItemCfg>> items_;
    IdMap<RecuritInfo> fighters_;
    bool fightersFull_ = false;
    std::map<int, int> bodyHeights_;
    std::optional<std::map<int, std::vector<std::string>>> exp_;

    std::optional<IdMap<SkillCfg>> skills_;
    std::optional<std::map<int, SkillCostEntry>> skillCosts_;
    std::optional<std::map<int, SkillUpgradeEntry>> skillUpgrades_;
    std::optional<GroupMap<CardCfg>> cards_;
    std::optional<IdMap<UpgradeLevelVO>> ranks_;
    int rankRowCount_ = 0;
    std::map<int, IdMap<CardJinjieCfg>> cardJinjie_;
    std::map<int, std::map<int, int>> cardExp_;
    std::map<int, std::shared_ptr<std::map<int, int>>> levelMap_;
    IdMap<CardMatLinkCfg> matLinks_;
    IdMap<SkillTuijianItem> skillTuijian_;
    IdMap<TuijianSkillCfg> tuijianSkills_;
    IdMap<RecommendCfg> recommends_;
    std::optional<IdMap<TeamCopyCfg>> teamCopies_;

    std::optional<GroupMap<StrengthenCfg>> qianghua_;
    std::optional<std::map<int, IdMap<BaptizeCfg>>> xilian_;
    std::optional<GroupMap<GodCastCfg>> godCast_;
    std::optional<GroupMap<CastingCfg>> casting_;
    std::optional<std::vector<SuitEntry>> suits_;
    std::optional<IdMap<GemFumoVo>> fumo_;
    std::optional<IdMap<Petvo>> pets_;
    std::vector<Ptr<Petvo>> petOrder_;
    std::optional<IdMap<PetCompose>> petCompose_;
    std::optional<IdMap<PetContract>> petContracts_;
    std::optional<IdMap<PetContractPlace>> petPlaces_;
    std::optional<IdMap<PetSkillItem>> petSkills_;
    std::vector<Ptr<PetSkillItem>> petSkillOrder_;
    std::optional<MingHunDict> mingHun_;
    std::optional<GroupMap<GuildRaidCfg>> guildRaids_;
    std::optional<std::map<int, GuildSkillMap>> guildSkills_;
    std::optional<std::map<int, FamilyIcon>> familyIcons_;
    std::optional<std::map<int, int>> familyExp_;
    std::optional<GroupMap<TeamRaidCfg>> teamRaids_;
    std::optional<IdMap<TeamRaidDropCfg>> teamRaidDrops_;
    std::optional<std::vector<Ptr<WorldBossRankAwardCfg>>> bossRankAwards_;
    std::optional<IdMap<WorldBossKillCfg>> bossKills_;
    std::optional<IdMap<ArenaExchangeCfg>> arenaExchange_;
    std::optional<IdMap<RechargeInfo>> recharge_;
    std::optional<std::vector<Ptr<BenefitUserVo>>> benefits_;
    std::map<int, std::vector<DayAward>> signIn_;
    std::map<int, std::vector<SevenDayAward>> sevenDay_;
};

}  // namespace utils
