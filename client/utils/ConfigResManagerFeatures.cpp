// The reader's look-ups over the tables of single features: forge, pets, life
// souls, guild, team dungeons, world boss, arena exchange, recharge, rebate,
// sign-in and seven-day login.
#include <charconv>
#include <cmath>

#include "client/Const.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"

namespace utils {

using platform::XmlDocument;
using platform::XmlNode;
using platform::XmlRow;
namespace xml = platform::xml;

namespace {

constexpr const char* kQianghua = "qianghua.xml";
constexpr const char* kXilian = "xilian.xml";
// Read by two look-ups: getEquipGodCast takes the 装备神铸 rows and getSuitList the 套装名称 rows.
constexpr const char* kZhuzao = "zhuzao.xml";
constexpr const char* kBaoshifumo = "baoshifumo.xml";
// Five pet tables come from this file, one for each row name, and each is loaded on its own first
// use.
constexpr const char* kPetcard = "petcard.xml";
constexpr const char* kMinghun = "minghun.xml";
// Raids, skills, icons and experience from this file are cached; sign-in, setting types, level
// limits and battle awards are read again on each call.
constexpr const char* kFamily = "family.xml";
constexpr const char* kZudui = "zudui.xml";
constexpr const char* kWordboss = "wordboss.xml";
constexpr const char* kArenaExchange = "jjcduihuan.xml";
constexpr const char* kRecharge = "recharge.xml";
constexpr const char* kBenefit = "fanli.xml";
constexpr const char* kQiandao = "qiandao.xml";
constexpr const char* kSevenDays = "sevendaysprize.xml";

// The colour of description texts in item tips.
constexpr const char* kTipTextColor = "#cca376";

// The shortest decimal form of a number, without exponent or trailing zeros.
std::string shortestDecimal(double v) {
    char buf[64];
    // The result has no terminating null, so the string is built from the range up to p. 12.50
    // gives "12.5" and 3.0 gives "3". A value that needs more than 64 characters, such as 1e100,
    // sets ec and ends as "0".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, p);
}

// Builds a map indexed by `key` of records read by `fill` (a record type with
// a parse operation that takes the row).
template <class T, class Fill, class Key>
ConfigResManager::IdMap<T> readIndexed(XmlNode root, const char* rowName, Fill fill, Key key) {
    ConfigResManager::IdMap<T> map;
    xml::forEachChild(root, rowName, [&](XmlNode n) {
        auto rec = std::make_shared<T>();
        // The record must be filled before key runs, because key reads a field that the parse
        // sets. Of rows with equal keys the last is kept.
        fill(*rec, n);
        map[key(*rec)] = std::move(rec);
    });
    return map;
}

template <class Map>
typename Map::mapped_type findOr(const Map& map, int id) {
    // A missing id gives a default-constructed value, which is nullptr for the maps of pointers
    // used here. Using find keeps the look-up from adding an entry.
    auto it = map.find(id);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

// --- strengthening ------------------------------------------------------------------------

void ConfigResManager::parserQianghuaConfig(const std::shared_ptr<XmlDocument>& doc) {
    // A null document leaves the present table as it is. Otherwise the whole table is replaced,
    // not merged with the rows read before.
    if (!doc) return;
    GroupMap<StrengthenCfg> map;
    xml::forEachChild(doc->root(), [&](XmlNode n) {
        auto cfg = std::make_shared<StrengthenCfg>(n);
        map[cfg->itemId].push_back(std::move(cfg));
    });
    qianghua_ = std::move(map);
    // Released last, since the scan above still reads nodes of this document.
    doc->release();
}

const ConfigResManager::GroupMap<StrengthenCfg>& ConfigResManager::qianghuaCfgMap() {
    // The parser leaves qianghua_ unset when it gets no document, which is why the next line tests
    // it again. A later call then retries.
    if (!qianghua_) parserQianghuaConfig(document(kQianghua));
    return qianghua_ ? *qianghua_ : emptyOf<GroupMap<StrengthenCfg>>();
}

ConfigResManager::Ptr<StrengthenCfg> ConfigResManager::getStrengthenCfg(int itemId, int level) {
    const auto& map = qianghuaCfgMap();
    auto it = map.find(itemId);
    if (it == map.end()) return nullptr;
    // Searching from the back lets the last of several rows with the same level win: with levels
    // 1, 2, 2 a request for level 2 returns the third row. This matches the tables where a later
    // row overwrites an earlier one.
    for (auto row = it->second.rbegin(); row != it->second.rend(); ++row) {
        if ((*row)->strengthenLv == level) return *row;
    }
    return nullptr;
}

// --- refining ------------------------------------------------------------------------------

const std::map<int, ConfigResManager::IdMap<BaptizeCfg>>& ConfigResManager::xilianMap() {
    if (xilian_) return *xilian_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kXilian, doc);
    if (!doc) return emptyOf<std::map<int, IdMap<BaptizeCfg>>>();
    std::map<int, IdMap<BaptizeCfg>> map;
    xml::forEachChild(r, [&](XmlNode n) {
        // The band is the number written after the first six characters of the
        // row's name (for example "洗练等级Lv40" gives 40).
        const std::string_view rowName = xml::name(n);
        // Counts characters, not bytes, in UTF-8. In "洗练等级Lv40" the four Chinese characters take 3
        // bytes each and L and v one each, so at ends at 14 and the rest is "40".
        std::size_t at = 0;
        for (int chars = 0; chars < 6 && at < rowName.size(); ++chars) {
            const unsigned char lead = static_cast<unsigned char>(rowName[at]);
            // The lead byte tells the length of the character: below 0x80 one byte, below 0xE0
            // two, below 0xF0 three, otherwise four.
            at += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        }
        // The test is needed because a cut-off character can push at beyond the end, and substr
        // throws for a start past the size.
        const int band = xml::toInt(at < rowName.size() ? rowName.substr(at) : std::string_view{});
        auto cfg = std::make_shared<BaptizeCfg>(n);
        // Rows are kept by band and then by type, so a repeated pair of both replaces the earlier
        // row.
        map[band][cfg->type] = std::move(cfg);
    });
    xilian_ = std::move(map);
    return *xilian_;
}

// Builds the tip text for the highest value of an attribute: pick the band for the level, take the
// row for the type, then format its limit. The result is an empty string when there is no such
// band or row.
std::string ConfigResManager::getAttrMaxValueAt(int type, int level, int /*base*/, bool isSuit, int itemId) {
    if (itemId == 4950) {
        // For this item the level it requires for use replaces the level passed in. If its record
        // is not found, the caller's level stays in force.
        if (Ptr<ItemCfg> cfg = getItemCfgById(4950)) level = cfg->useLv;
    }
    const auto& bands = xilianMap();
    int band = 0;
    bool found = false;
    for (const auto& [b, rows] : bands) {
        // The map runs in ascending order, so the last band that passes is the highest one not
        // above the level. With bands 20, 40 and 60, level 55 ends with band 40.
        if (b >= 1 && b <= level) {
            band = b;
            found = true;
        }
    }
    if (!found) band = 0;
    // When no band fits, band is 0, so the look-up succeeds only if the table itself has a band 0.
    auto byBand = bands.find(band);
    if (byBand == bands.end()) return {};
    auto rowIt = byBand->second.find(type);
    if (rowIt == byBand->second.end()) return {};
    const BaptizeCfg& row = *rowIt->second;

    const std::string caption = getUiTips(607);
    double value = row.max;
    if (isSuit) {
        value = row.max + row.best;
        // A suit's limit is max plus best, cut to three decimals and not rounded: 12.3456 becomes
        // 12.345. Whole sums skip the step.
        if (value != std::trunc(value)) value = std::trunc(value * 1000) / 1000;
    }
    const bool percent = CommonUtils::isNeedNumberToPercetn(type);
    // Turns a fraction into a percentage and cuts it to four decimals: 0.125 becomes 12.5, and
    // 0.123456789 becomes 12.3456.
    if (percent) value = std::trunc(value * 10000 / 100 * 10000) / 10000;
    // The bracket with the caption and the closing bracket are passed through the colour markup
    // one by one; the number and its percent sign stand between them without it.
    return CommonUtils::fontColorMarkup(" (" + caption + "+", kTipTextColor) + shortestDecimal(value) +
           (percent ? "%" : "") + CommonUtils::fontColorMarkup(")", kTipTextColor);
}

// --- god-casting, casting, suits, gem enchanting ----------------------------------------------

const std::vector<ConfigResManager::Ptr<GodCastCfg>>* ConfigResManager::getEquipGodCast(int equipmentId) {
    // The table is loaded on the first call. After a failed load godCast_ stays unset, so nullptr
    // here can mean no table as well as no rows for the equipment.
    if (!godCast_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kZhuzao, doc);
        if (!doc) return nullptr;
        GroupMap<GodCastCfg> map;
        xml::forEachChild(r, "装备神铸", [&](XmlNode n) {
            auto cfg = std::make_shared<GodCastCfg>(n);
            map[cfg->id].push_back(std::move(cfg));
        });
        godCast_ = std::move(map);
    }
    auto it = godCast_->find(equipmentId);
    // Points into the cached table, so the caller does not own the list and must not delete it.
    return it == godCast_->end() ? nullptr : &it->second;
}

const std::vector<ConfigResManager::SuitEntry>& ConfigResManager::getSuitList() {
    if (suits_) return *suits_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kZhuzao, doc);
    if (!doc) return emptyOf<std::vector<SuitEntry>>();
    std::vector<SuitEntry> list;
    xml::forEachChild(r, "套装名称", [&](XmlNode n) {
        // The entries stay in row order and duplicates are kept. The name is copied into its own
        // string.
        list.push_back(
            SuitEntry{xml::toInt(xml::childTextOr(n, "套装ID")), std::string(xml::childTextOr(n, "套装名称"))});
    });
    suits_ = std::move(list);
    return *suits_;
}

const ConfigResManager::IdMap<GemFumoVo>& ConfigResManager::genFumoDict() {
    if (fumo_) return *fumo_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kBaoshifumo, doc);
    if (!doc) return emptyOf<IdMap<GemFumoVo>>();
    IdMap<GemFumoVo> map;
    int number = 0;
    xml::forEachChild(r, [&](XmlNode n) {
        auto vo = std::make_shared<GemFumoVo>();
        vo->parse(n);
        // The key is the running number of the row from 0, not a field of the record: the third
        // row is found under 2. Inserting a row in the file therefore shifts the keys of those
        // after it.
        map[number++] = std::move(vo);
    });
    fumo_ = std::move(map);
    return *fumo_;
}

// --- pets ---------------------------------------------------------------------------------------

namespace {

// The integer a cell's text starts with ("3", "3级" give 3; "", "x" give 0).
int leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // One minus sign directly before the digits is accepted, so " -12级" gives -12. A plus sign is
    // not a digit and leads to 0.
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && v < 1000000000; ++i) v = v * 10 + (text[i] - '0');
    return static_cast<int>(negative ? -v : v);
}

}  // namespace

// The first call builds both the map by pet number and the list that getAllPet returns, so the two
// share the same objects.
ConfigResManager::Ptr<Petvo> ConfigResManager::getPetvo(int petNumber) {
    if (!pets_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kPetcard, doc);
        if (!doc) return nullptr;
        IdMap<Petvo> map;
        std::vector<int> order;  // the handbook lists pets in document order
        XmlRow row;
        xml::forEachChild(r, "通灵兽", [&](XmlNode n) {
            row.reset(n);
            auto vo = std::make_shared<Petvo>();
            vo->petSeq = row.toInt("编号");
            vo->petappr = row.toInt("appr");
            vo->petName = row.str("名字");
            vo->needLevel = row.toInt("需求等级");
            vo->maxstrengthlevel = row.toInt("强化上限");
            vo->actskillLibrary = row.toInt("主动技能库");
            vo->passskillLibrary = row.toInt("被动技能库");
            vo->desc = row.str("描述");
            // Only the number at the start of this cell is kept; text after it is dropped.
            vo->skill = leadingInt(row.str("S技能库"));
            // The test must come before the assignment below, which would make the number look
            // known. It keeps a repeated pet from being listed twice.
            if (!map.count(vo->petSeq)) order.push_back(vo->petSeq);
            map[vo->petSeq] = std::move(vo);
        });
        // The list is filled after the scan, when duplicates are settled, and before the map is
        // moved away. Rows 5, 3, 5 give the order 5, 3, and the entry for 5 holds the data of the
        // third row.
        for (int id : order) petOrder_.push_back(map[id]);
        pets_ = std::move(map);
    }
    return findOr(*pets_, petNumber);
}

std::vector<ConfigResManager::Ptr<Petvo>> ConfigResManager::getAllPet() {
    // Called for its side effect of loading the table; the result is ignored. If the load fails
    // the list is empty. The caller gets a copy of the list, but its pointers refer to the shared
    // records.
    getPetvo(0);
    return petOrder_;
}

ConfigResManager::Ptr<PetCompose> ConfigResManager::getPetCompose(int strengthLevel) {
    if (!petCompose_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kPetcard, doc);
        if (!doc) return nullptr;
        // Keyed by strengthLevel, which analysisxml has to set before readIndexed asks for the
        // key.
        petCompose_ = readIndexed<PetCompose>(
            r, "合成", [](PetCompose& p, XmlNode n) { p.analysisxml(n); },
            [](const PetCompose& p) { return p.strengthLevel; });
    }
    return findOr(*petCompose_, strengthLevel);
}

ConfigResManager::Ptr<PetContract> ConfigResManager::getPetContract(int contractNumber) {
    if (!petContracts_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kPetcard, doc);
        if (!doc) return nullptr;
        petContracts_ = readIndexed<PetContract>(
            r, "契约", [](PetContract& p, XmlNode n) { p.analysisxml(n); }, [](const PetContract& p) { return p.seq; });
    }
    return findOr(*petContracts_, contractNumber);
}

ConfigResManager::Ptr<PetContractPlace> ConfigResManager::getContractPlace(int placeNumber) {
    if (!petPlaces_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kPetcard, doc);
        if (!doc) return nullptr;
        // Places and contracts are both keyed by a field called seq, but they come from different
        // rows and live in separate maps, so equal numbers do not clash.
        petPlaces_ = readIndexed<PetContractPlace>(
            r, "契约位", [](PetContractPlace& p, XmlNode n) { p.analysisxml(n); },
            [](const PetContractPlace& p) { return p.seq; });
    }
    return findOr(*petPlaces_, placeNumber);
}

ConfigResManager::Ptr<PetSkillItem> ConfigResManager::getPetSkillIcon(int petSkillId) {
    if (!petSkills_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kPetcard, doc);
        if (!doc) return nullptr;
        IdMap<PetSkillItem> map;
        std::vector<int> order;
        xml::forEachChild(r, "技能", [&](XmlNode n) {
            auto item = std::make_shared<PetSkillItem>();
            item->analysis(n);
            // Same scheme as in getPetvo: a skill keeps the position of its first row and the data
            // of its last one.
            if (!map.count(item->petskillId)) order.push_back(item->petskillId);
            map[item->petskillId] = std::move(item);
        });
        for (int id : order) petSkillOrder_.push_back(map[id]);
        petSkills_ = std::move(map);
    }
    return findOr(*petSkills_, petSkillId);
}

std::vector<ConfigResManager::Ptr<PetSkillItem>> ConfigResManager::getPetallSkill() {
    // Id 0 serves only to trigger the load that fills petSkillOrder_.
    getPetSkillIcon(0);
    return petSkillOrder_;
}

// --- life souls -------------------------------------------------------------------------------

const ConfigResManager::MingHunDict& ConfigResManager::mingHunDict() {
    if (mingHun_) return *mingHun_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kMinghun, doc);
    if (!doc) return emptyOf<MingHunDict>();
    // Four kinds of rows are gathered in one record, each by its own pass, and stored together
    // once all passes are done. The lists keep row order and have no index, so a caller has to
    // search them by their first field.
    MingHunDict d;
    XmlRow row;
    xml::forEachChild(r, "命格开启", [&](XmlNode n) {
        row.reset(n);
        d.cellOpen.push_back({row.leadingInt("命格序号"), row.leadingInt("等级")});
    });
    xml::forEachChild(r, "命魂背包开启", [&](XmlNode n) {
        row.reset(n);
        d.packageOpen.push_back({row.leadingInt("背包行数"), row.leadingInt("消耗道具ID"), row.leadingInt("数量")});
    });
    xml::forEachChild(r, "命魂收集概率", [&](XmlNode n) {
        row.reset(n);
        d.costMoney.push_back({row.leadingInt("ID"), row.leadingInt("铜币消耗"), row.leadingInt("金币消耗")});
    });
    xml::forEachChild(r, "命魂升级", [&](XmlNode n) {
        row.reset(n);
        // A row holds a level followed by four experience columns, and the order of this braced
        // list must follow the member order of the entry.
        d.upExp.push_back({row.leadingInt("等级"), row.leadingInt("经验1"), row.leadingInt("经验2"),
                           row.leadingInt("经验3"), row.leadingInt("经验4")});
    });
    mingHun_ = std::move(d);
    return *mingHun_;
}

// --- guild ----------------------------------------------------------------------------------------

const std::vector<ConfigResManager::Ptr<GuildRaidCfg>>* ConfigResManager::getGuildChapterById(int chapterId) {
    if (!guildRaids_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kFamily, doc);
        if (!doc) return nullptr;
        GroupMap<GuildRaidCfg> map;
        xml::forEachChild(r, "团队副本", [&](XmlNode n) {
            auto cfg = std::make_shared<GuildRaidCfg>(n);
            // A chapter gathers several raids, so rows with the same chapterId are appended and
            // not overwritten.
            map[cfg->chapterId].push_back(std::move(cfg));
        });
        guildRaids_ = std::move(map);
    }
    auto it = guildRaids_->find(chapterId);
    return it == guildRaids_->end() ? nullptr : &it->second;
}

const ConfigResManager::GuildSkillMap* ConfigResManager::getGuildSkillByType(int type) {
    if (!guildSkills_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root(kFamily, doc);
        if (!doc) return nullptr;
        std::map<int, GuildSkillMap> map;
        xml::forEachChild(r, "家族技能", [&](XmlNode n) {
            auto cfg = std::make_shared<GuildSkillCfg>(n);
            // Rows are nested by type, then skillId, then kept in a list. Two rows with type 1 and
            // skill 7 both end up in the list at [1][7].
            map[cfg->type][cfg->skillId].push_back(std::move(cfg));
        });
        guildSkills_ = std::move(map);
    }
    auto it = guildSkills_->find(type);
    return it == guildSkills_->end() ? nullptr : &it->second;
}

const std::map<int, ConfigResManager::FamilyIcon>& ConfigResManager::familyIconDic() {
    if (familyIcons_) return *familyIcons_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kFamily, doc);
    if (!doc) return emptyOf<std::map<int, FamilyIcon>>();
    std::map<int, FamilyIcon> map;
    xml::forEachChild(r, "家族图标", [&](XmlNode n) {
        const FamilyIcon icon{xml::toInt(xml::childTextOr(n, "id")), xml::toInt(xml::childTextOr(n, "家族图标"))};
        // The record is copied whole, id included, and a repeated id takes the later icon.
        map[icon.id] = icon;
    });
    familyIcons_ = std::move(map);
    return *familyIcons_;
}

std::map<int, ConfigResManager::FamilySignIn> ConfigResManager::familySignInDic() {
    // Built anew on each call and returned by value, so the caller may change its copy freely.
    std::map<int, FamilySignIn> map;
    std::shared_ptr<XmlDocument> doc;
    XmlRow row;
    xml::forEachChild(root(kFamily, doc), "家族签到", [&](XmlNode n) {
        row.reset(n);
        FamilySignIn s;
        s.cost = row.toInt("钻石消耗");
        s.awards = readCountedAwards(row, "奖励", "数量");
        // The sign-in type is read as the key only and is not stored in the entry.
        map[row.toInt("签到类型")] = std::move(s);
    });
    return map;
}

const std::map<int, int>& ConfigResManager::familyExpDic() {
    if (familyExp_) return *familyExp_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kFamily, doc);
    if (!doc) return emptyOf<std::map<int, int>>();
    std::map<int, int> map;
    xml::forEachChild(r, "家族经验", [&](XmlNode n) {
        // Maps a level straight to its experience; a level without a row has no entry, so look it
        // up with find.
        map[xml::toInt(xml::childTextOr(n, "等级"))] = xml::toInt(xml::childTextOr(n, "经验"));
    });
    familyExp_ = std::move(map);
    return *familyExp_;
}

ConfigResManager::FamilyTypeDic ConfigResManager::familyTypeDic() {
    FamilyTypeDic d;
    std::shared_ptr<XmlDocument> doc;
    xml::forEachChild(root(kFamily, doc), "家族设置类型", [&](XmlNode n) {
        const int id = xml::toInt(xml::childTextOr(n, "类型ID"));
        d.types[id] = FamilyType{id, std::string(xml::childTextOr(n, "类型文本"))};
        // Counts rows, so with a repeated type id length is larger than the number of entries in
        // types.
        ++d.length;
    });
    return d;
}

std::map<std::string, int> ConfigResManager::familyLevelLimitDic() {
    std::map<std::string, int> map;
    std::shared_ptr<XmlDocument> doc;
    xml::forEachChild(root(kFamily, doc), "家族设置等级", [&](XmlNode n) {
        // The two keys are fixed, so with several rows the last one decides both limits. Without
        // such a row the map is empty, and a caller should check that the keys exist.
        map["lower"] = xml::toInt(xml::childTextOr(n, "等级下限"));
        map["limit"] = xml::toInt(xml::childTextOr(n, "等级上限"));
    });
    return map;
}

std::vector<ConfigResManager::Ptr<GuildBattleRankAward>> ConfigResManager::familyBattleAward() {
    std::vector<Ptr<GuildBattleRankAward>> list;
    std::shared_ptr<XmlDocument> doc;
    XmlRow row;
    xml::forEachChild(root(kFamily, doc), "家族奖励", [&](XmlNode n) {
        row.reset(n);
        auto award = std::make_shared<GuildBattleRankAward>();
        award->rank = row.toInt("排名");
        // Both award lists have a fixed length of two, with no test for blank columns, so a row
        // with one filled award still yields two entries.
        for (int i = 1; i <= 2; ++i) {
            award->personalAward.push_back({row.toInt("个人奖励", i), row.toInt("个人数量", i)});
        }
        for (int i = 1; i <= 2; ++i) {
            award->familyAward.push_back({row.toInt("家族奖励", i), row.toInt("家族数量", i)});
        }
        list.push_back(std::move(award));
    });
    return list;
}

// --- team dungeons, world boss, arena exchange --------------------------------------------------

const ConfigResManager::GroupMap<TeamRaidCfg>& ConfigResManager::teamRaid() {
    if (teamRaids_) return *teamRaids_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kZudui, doc);
    if (!doc) return emptyOf<GroupMap<TeamRaidCfg>>();
    GroupMap<TeamRaidCfg> map;
    xml::forEachChild(r, "组队副本", [&](XmlNode n) {
        auto cfg = std::make_shared<TeamRaidCfg>(n);
        // The chapter fields are set here after construction and must be in place before the next
        // line, which groups by chapterId.
        cfg->chapterId = xml::toInt(xml::childTextOr(n, "chapterID"));
        cfg->chapterName = std::string(xml::childTextOr(n, "chapterName"));
        map[cfg->chapterId].push_back(std::move(cfg));
    });
    teamRaids_ = std::move(map);
    return *teamRaids_;
}

const ConfigResManager::IdMap<TeamRaidDropCfg>& ConfigResManager::teamRaidDrop() {
    if (teamRaidDrops_) return *teamRaidDrops_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kZudui, doc);
    if (!doc) return emptyOf<IdMap<TeamRaidDropCfg>>();
    IdMap<TeamRaidDropCfg> map;
    xml::forEachChild(r, "副本掉落", [&](XmlNode n) {
        auto cfg = std::make_shared<TeamRaidDropCfg>(n);
        // One record is kept for each chapter, the last one read, whereas teamRaid keeps a list
        // for each chapter.
        map[cfg->chapterID] = std::move(cfg);
    });
    teamRaidDrops_ = std::move(map);
    return *teamRaidDrops_;
}

const std::vector<ConfigResManager::Ptr<WorldBossRankAwardCfg>>& ConfigResManager::getRankAwardCfg() {
    if (bossRankAwards_) return *bossRankAwards_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kWordboss, doc);
    if (!doc) return emptyOf<std::vector<Ptr<WorldBossRankAwardCfg>>>();
    std::vector<Ptr<WorldBossRankAwardCfg>> list;
    // Awards stay in row order with no index by rank, so a caller has to search the list.
    xml::forEachChild(r, "排名奖励", [&](XmlNode n) { list.push_back(std::make_shared<WorldBossRankAwardCfg>(n)); });
    bossRankAwards_ = std::move(list);
    return *bossRankAwards_;
}

void ConfigResManager::parserWorldBossKillDic() {
    // Loads at most once with success. After a failure bossKills_ stays unset, so
    // getWorldBossKillCfg must test it before looking up.
    if (bossKills_) return;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kWordboss, doc);
    if (!doc) return;
    IdMap<WorldBossKillCfg> map;
    xml::forEachChild(r, "击杀奖励", [&](XmlNode n) {
        auto cfg = std::make_shared<WorldBossKillCfg>(n);
        map[cfg->id] = std::move(cfg);
    });
    bossKills_ = std::move(map);
}

ConfigResManager::Ptr<WorldBossKillCfg> ConfigResManager::getWorldBossKillCfg(int id) {
    parserWorldBossKillDic();
    return bossKills_ ? findOr(*bossKills_, id) : nullptr;
}

void ConfigResManager::parserArenaExchangeDic() {
    if (arenaExchange_) return;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kArenaExchange, doc);
    if (!doc) return;
    IdMap<ArenaExchangeCfg> map;
    // Walks the descendants and not just the children, so Sheet1 rows nested deeper in the
    // document are found too.
    xml::forEachDescendant(r, "Sheet1", [&](XmlNode n) {
        auto cfg = std::make_shared<ArenaExchangeCfg>(n);
        map[cfg->uid] = std::move(cfg);
    });
    arenaExchange_ = std::move(map);
}

ConfigResManager::Ptr<ArenaExchangeCfg> ConfigResManager::getExchangeCfg(int uid) {
    parserArenaExchangeDic();
    // nullptr stands both for a table that could not be loaded and for an unknown uid.
    return arenaExchange_ ? findOr(*arenaExchange_, uid) : nullptr;
}

// --- recharge, rebate, sign-in, seven-day login ------------------------------------------------------

const ConfigResManager::IdMap<RechargeInfo>& ConfigResManager::rechargeMap() {
    if (recharge_) return *recharge_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kRecharge, doc);
    if (!doc) return emptyOf<IdMap<RechargeInfo>>();
    // The rows are indexed by the id that readRechargeInfo sets, and a later row with the same id
    // wins.
    recharge_ = readIndexed<RechargeInfo>(
        r, "充值", [](RechargeInfo& i, XmlNode n) { i.readRechargeInfo(n); },
        [](const RechargeInfo& i) { return i.id; });
    return *recharge_;
}

const std::vector<ConfigResManager::Ptr<BenefitUserVo>>& ConfigResManager::getBenefitConfig() {
    if (benefits_) return *benefits_;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode r = root(kBenefit, doc);
    if (!doc) return emptyOf<std::vector<Ptr<BenefitUserVo>>>();
    std::vector<Ptr<BenefitUserVo>> list;
    xml::forEachDescendant(r, "Sheet1", [&](XmlNode n) {
        auto vo = std::make_shared<BenefitUserVo>();
        vo->pressXML(n);
        // Rows are appended as they come, so a user id listed twice has two entries;
        // getBenefitByName returns the first.
        list.push_back(std::move(vo));
    });
    benefits_ = std::move(list);
    return *benefits_;
}

ConfigResManager::Ptr<BenefitUserVo> ConfigResManager::getBenefitByName() {
    const auto& list = getBenefitConfig();
    // Once the flag is set no record is returned, even if the user is in the list. The table has
    // been loaded by then, as the line above runs first.
    if (isBetaAwarded) return nullptr;
    for (const auto& vo : list) {
        // The look-up compares the ID with the current platform user id, not with a name.
        if (vo->ID == client::Const::platformUserId) return vo;
    }
    return nullptr;
}

const std::vector<ConfigResManager::DayAward>* ConfigResManager::getSignInConfig(int month) {
    auto it = signIn_.find(month);
    if (it != signIn_.end()) return &it->second;
    std::shared_ptr<XmlDocument> doc;
    // The empty row name lets children of the root match under different names; the 月份 column
    // alone decides.
    const XmlNode match = xml::findChild(root(kQiandao, doc), {},
                                         [&](XmlNode n) { return xml::toInt(xml::childTextOr(n, "月份")) == month; });
    if (!match) return nullptr;
    const XmlRow row(match);
    std::vector<DayAward> days;
    // Awards are numbered from 1 and end at the first blank one, so award 1 is at index 0. A gap
    // in the numbering hides the awards after it.
    for (int n = 1; !row.blank("奖励", n); ++n) {
        days.push_back(DayAward{std::string(row.text("奖励", n)), row.toInt("数量", n), row.toInt("VIP等级", n)});
    }
    // The assignment yields the stored list, so the address returned is that of the cache entry
    // and not of the local vector. A month without a row is not cached and is searched again next
    // time.
    return &(signIn_[month] = std::move(days));
}

const std::vector<ConfigResManager::SevenDayAward>* ConfigResManager::getSevendayConfig(int type) {
    auto it = sevenDay_.find(type);
    if (it != sevenDay_.end()) return &it->second;
    std::shared_ptr<XmlDocument> doc;
    const XmlNode match = xml::findChild(root(kSevenDays, doc), {},
                                         [&](XmlNode n) { return xml::toInt(xml::childTextOr(n, "类型")) == type; });
    if (!match) return nullptr;
    const XmlRow row(match);
    std::vector<SevenDayAward> awards;
    // The list ends at the first blank award, as in getSignInConfig, but the entries carry no VIP
    // level.
    for (int n = 1; !row.blank("奖励", n); ++n)
        awards.push_back(SevenDayAward{std::string(row.text("奖励", n)), row.toInt("数量", n)});
    // Awards are cached by type, and the pointer refers to the cached list, which the caller does
    // not own.
    return &(sevenDay_[type] = std::move(awards));
}

}  // namespace utils
