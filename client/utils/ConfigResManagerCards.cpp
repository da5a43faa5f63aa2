// The reader's look-ups over the skill, card, rank, card-advance,
// recommendation, story and team-copy tables.
#include "client/utils/ConfigResManager.h"

namespace utils {

using platform::XmlDocument;
using platform::XmlNode;
using platform::XmlRow;
namespace xml = platform::xml;

namespace {

// Three tables come from the skill file, each by its own scan: 技能 rows for skillCfgMap, 技能消耗 rows
// for skillCostMap and 技能升级 rows for skillUpgradeMap.
constexpr const char* kSkill = "skill.xml";
constexpr const char* kCard = "card.xml";
constexpr const char* kJingjie = "jingjie.xml";
// One file serves several look-ups, told apart by row name: Sheet1 for a fighter's grade, the
// starGroup names for card experience and 材料链接 for materials.
constexpr const char* kCardJinjie = "Cardjinjie.xml";
constexpr const char* kSkillTutorial = "skilltutorial.xml";
constexpr const char* kTuijian = "tuijian.xml";
constexpr const char* kStory = "juqiing.xml";
constexpr const char* kTeam = "team.xml";

// The rows of card experience per star: 1 "卡C" ... 6 "卡SSS"; nullptr otherwise.
const char* starGroup(int star) {
    static constexpr std::array<const char*, 6> groups = {"卡C", "卡B", "卡A", "卡S", "卡SS", "卡SSS"};
    // Star 4 reads index 3 and gives 卡S. The range test has to come first, since star 0 would wrap
    // to a huge unsigned index.
    return star >= 1 && star <= 6 ? groups[static_cast<std::size_t>(star) - 1] : nullptr;
}

// The first row named `rowName` (every child when empty) whose integer column
// equals `value`.
XmlNode firstRow(XmlNode root, const char* rowName, std::string_view column, int value) {
    // A null rowName is turned into an empty view here, because building a string_view from a null
    // pointer is undefined. With duplicate values the first row wins, whereas the loaders that
    // assign into a map by key keep the last.
    return xml::findChild(root, rowName ? std::string_view(rowName) : std::string_view{},
                          [&](XmlNode n) { return xml::toInt(xml::childTextOr(n, column)) == value; });
}

}  // namespace

// --- skills ----------------------------------------------------------------------------

const ConfigResManager::IdMap<SkillCfg>& ConfigResManager::skillCfgMap() {
    // Once filled, skills_ answers directly. If the document cannot be had, the shared empty map
    // is returned and skills_ stays unset, so the next call tries the load again. The other cached
    // tables follow the same pattern.
    if (skills_) return *skills_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kSkill, doc);
    if (!doc) return emptyOf<IdMap<SkillCfg>>();
    IdMap<SkillCfg> map;
    xml::forEachChild(r, "技能", [&](XmlNode n) {
        auto cfg = std::make_shared<SkillCfg>(n);
        // std::move is only a cast at this point, so cfg->id can still be read for the key. A
        // later row with the same id replaces the earlier one.
        map[cfg->id] = std::move(cfg);
    });
    skills_ = std::move(map);
    return *skills_;
}

ConfigResManager::Ptr<SkillCfg> ConfigResManager::getSkillCfgById(int id) {
    const auto& map = skillCfgMap();
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

const std::map<int, ConfigResManager::SkillCostEntry>& ConfigResManager::skillCostMap() {
    if (skillCosts_) return *skillCosts_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kSkill, doc);
    if (!doc) return emptyOf<std::map<int, SkillCostEntry>>();
    std::map<int, SkillCostEntry> map;
    XmlRow row;
    xml::forEachChild(r, "技能消耗", [&](XmlNode n) {
        // The XmlRow is shared by all rows of the scan, so it must be reset to the current node
        // before a column is read.
        row.reset(n);
        SkillCostEntry e;
        e.level = row.toInt("技能等级");
        // Cost columns are numbered from 1 and the first blank one ends the list: with 1 and 2
        // filled and 3 blank, two pairs are stored and a filled column 4 is not read.
        for (int i = 1; !row.blank("升级消耗", i); ++i)
            e.items.push_back({row.toInt("升级消耗", i), row.toInt("消耗数量", i)});
        map[e.level] = std::move(e);
    });
    skillCosts_ = std::move(map);
    return *skillCosts_;
}

const std::map<int, ConfigResManager::SkillUpgradeEntry>& ConfigResManager::skillUpgradeMap() {
    if (skillUpgrades_) return *skillUpgrades_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kSkill, doc);
    if (!doc) return emptyOf<std::map<int, SkillUpgradeEntry>>();
    std::map<int, SkillUpgradeEntry> map;
    XmlRow row;
    xml::forEachChild(r, "技能升级", [&](XmlNode n) {
        row.reset(n);
        SkillUpgradeEntry e;
        e.id = row.toInt("技能编号");
        e.name = row.str("技能名");
        e.content = row.str("升级提示");
        // The base value alone decides where the list ends, so a growth value beside a blank base
        // value is not read. Keys start at 1: props[2] holds variable 2.
        for (int i = 1; !row.blank("变量", i, "基础值"); ++i) {
            e.props[i] = SkillUpgradeProp{row.toReal("变量", i, "基础值"), row.toReal("变量", i, "成长值")};
        }
        map[e.id] = std::move(e);
    });
    skillUpgrades_ = std::move(map);
    return *skillUpgrades_;
}

// --- cards and ranks ---------------------------------------------------------------------

const ConfigResManager::GroupMap<CardCfg>& ConfigResManager::cardMap() {
    if (cards_) return *cards_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kCard, doc);
    if (!doc) return emptyOf<GroupMap<CardCfg>>();
    GroupMap<CardCfg> map;
    xml::forEachChild(r, [&](XmlNode n) {
        auto cfg = std::make_shared<CardCfg>(n);
        // Cards are grouped, not replaced: two rows with starLv 5 both stay in the list under key
        // 5, in the order they are read.
        map[cfg->starLv].push_back(std::move(cfg));
    });
    cards_ = std::move(map);
    return *cards_;
}

const ConfigResManager::IdMap<UpgradeLevelVO>& ConfigResManager::jingjieDict() {
    if (ranks_) return *ranks_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kJingjie, doc);
    if (!doc) return emptyOf<IdMap<UpgradeLevelVO>>();
    IdMap<UpgradeLevelVO> map;
    int count = 0;
    xml::forEachChild(r, "Sheet1", [&](XmlNode n) {
        auto vo = std::make_shared<UpgradeLevelVO>();
        vo->parse(n);
        map[vo->lv] = std::move(vo);
        // Counts rows, not distinct levels: if two rows share a level, the map keeps the later one
        // but the count still rises by two.
        ++count;
    });
    ranks_ = std::move(map);
    rankRowCount_ = count;
    return *ranks_;
}

ConfigResManager::Ptr<UpgradeLevelVO> ConfigResManager::getJinjieCfgByLv(int lv) {
    const auto& map = jingjieDict();
    auto it = map.find(lv);
    return it == map.end() ? nullptr : it->second;
}

ConfigResManager::Ptr<CardJinjieCfg> ConfigResManager::getCardJinjieInfoByIdAndLv(int fighterId, int grade) {
    auto byId = cardJinjie_.find(fighterId);
    if (byId != cardJinjie_.end()) {
        auto it = byId->second.find(grade);
        if (it != byId->second.end()) return it->second;
    }
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kCardJinjie, doc);
    // Both ID and 品阶 must match, which firstRow cannot test with its single column. A miss is not
    // cached, so asking again for a missing pair scans the rows again.
    const XmlNode match = xml::findChild(r, "Sheet1", [&](XmlNode n) {
        return xml::toInt(xml::childTextOr(n, "ID")) == fighterId && xml::toInt(xml::childTextOr(n, "品阶")) == grade;
    });
    if (!match) return nullptr;
    auto cfg = std::make_shared<CardJinjieCfg>(match);
    cardJinjie_[fighterId][grade] = cfg;
    return cfg;
}

// Returns 0 for a star outside 1 to 6 and for a level without a row, so the result alone does not
// tell these from a row whose experience is 0.
int ConfigResManager::getCardExpByStarlvAndLv(int star, int level) {
    auto byStar = cardExp_.find(star);
    if (byStar != cardExp_.end()) {
        auto it = byStar->second.find(level);
        if (it != byStar->second.end()) return it->second;
    }
    const char* group = starGroup(star);
    if (!group) return 0;
    std::shared_ptr<XmlDocument> doc;
    // Star 5 with level 10 looks for the first 卡SS row whose 等级 is 10. A value that is found, even
    // 0, is cached under star and level.
    const XmlNode match = firstRow(root(kCardJinjie, doc), group, "等级", level);
    if (!match) return 0;
    const int exp = xml::toInt(xml::childTextOr(match, "经验"));
    cardExp_[star][level] = exp;
    return exp;
}

std::shared_ptr<std::map<int, int>> ConfigResManager::getCardLevelsByStar(int star) {
    // The map handed out is the cached object itself, so a change made by one caller is seen by
    // the next. This cache is separate from cardExp_, which is neither read nor filled here.
    auto& levels = levelMap_[star];
    if (!levels) levels = std::make_shared<std::map<int, int>>();
    // An empty map counts as not loaded yet and is filled in place on a later call, so a caller
    // still holding the pointer sees the rows as well.
    if (!levels->empty()) return levels;
    // A star outside 1 to 6 has no group: its map stays empty, but the returned pointer is still
    // not null.
    if (const char* group = starGroup(star)) {
        std::shared_ptr<XmlDocument> doc;
        xml::forEachChild(root(kCardJinjie, doc), group, [&](XmlNode n) {
            (*levels)[xml::toInt(xml::childTextOr(n, "等级"))] = xml::toInt(xml::childTextOr(n, "经验"));
        });
    }
    return levels;
}

ConfigResManager::Ptr<CardMatLinkCfg> ConfigResManager::getMatLinkById(int materialId) {
    auto it = matLinks_.find(materialId);
    if (it != matLinks_.end()) return it->second;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode match = firstRow(root(kCardJinjie, doc), "材料链接", "材料ID", materialId);
    // Leaving before the cache is written keeps null pointers out of matLinks_, so a cache hit is
    // a real record.
    if (!match) return nullptr;
    auto cfg = std::make_shared<CardMatLinkCfg>(match);
    matLinks_[materialId] = cfg;
    return cfg;
}

// --- recommendations --------------------------------------------------------------------------

ConfigResManager::Ptr<SkillTuijianItem> ConfigResManager::getSkillTuijianInfoById(int fighterNumber) {
    auto it = skillTuijian_.find(fighterNumber);
    if (it != skillTuijian_.end()) return it->second;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode match = firstRow(root(kSkillTutorial, doc), "ninja", "武将编号", fighterNumber);
    if (!match) return nullptr;
    auto item = std::make_shared<SkillTuijianItem>();
    // The argument equals the row's 武将编号 as an integer, so the id is taken from it before parse
    // reads the row.
    item->fighterId = fighterNumber;
    item->parse(match);
    skillTuijian_[fighterNumber] = item;
    return item;
}

ConfigResManager::Ptr<TuijianSkillCfg> ConfigResManager::getTuijianSkillById(int skillId) {
    auto it = tuijianSkills_.find(skillId);
    if (it != tuijianSkills_.end()) return it->second;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode match = firstRow(root(kSkillTutorial, doc), "skill", "技能编号", skillId);
    if (!match) return nullptr;
    auto cfg = std::make_shared<TuijianSkillCfg>(match);
    tuijianSkills_[skillId] = cfg;
    return cfg;
}

ConfigResManager::Ptr<RecommendCfg> ConfigResManager::getRecommendCfgById(int fighterNumber) {
    auto it = recommends_.find(fighterNumber);
    if (it != recommends_.end()) return it->second;
    std::shared_ptr<XmlDocument> doc;
    // The null row name makes firstRow test the children of the root whatever they are called.
    const XmlNode match = firstRow(root(kTuijian, doc), nullptr, "武将编号", fighterNumber);
    if (!match) return nullptr;
    auto cfg = std::make_shared<RecommendCfg>(match);
    recommends_[fighterNumber] = cfg;
    return cfg;
}

// --- story and team copies --------------------------------------------------------------------

ConfigResManager::Ptr<StoryCfg> ConfigResManager::getStoryById(int id) {
    // Stories are not cached: each call scans the rows again and builds a new object, so two
    // callers asking for the same id do not share one.
    std::shared_ptr<XmlDocument> doc;
    const XmlNode match = firstRow(root(kStory, doc), nullptr, "剧情编号", id);
    return match ? std::make_shared<StoryCfg>(match) : nullptr;
}

const ConfigResManager::IdMap<TeamCopyCfg>& ConfigResManager::copyCfgMap() {
    if (teamCopies_) return *teamCopies_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kTeam, doc);
    if (!doc) return emptyOf<IdMap<TeamCopyCfg>>();
    IdMap<TeamCopyCfg> map;
    xml::forEachChild(r, "组队副本介绍", [&](XmlNode n) {
        auto cfg = std::make_shared<TeamCopyCfg>(n);
        map[cfg->id] = std::move(cfg);
    });
    // The member is set after the whole scan, so a table found in the cache is a finished one.
    teamCopies_ = std::move(map);
    return *teamCopies_;
}

}  // namespace utils
