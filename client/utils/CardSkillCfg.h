#pragma once
// Rows of the card and skill tables: card advance ("Cardjinjie.xml"), arena
// titles ("jingjie.xml"), card levels ("card.xml"), skills ("skill.xml"), the
// skill guide ("skilltutorial.xml") and recommendations ("tuijian.xml").
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/xml/Xml.h"

namespace utils {

// One advance grade of one fighter ("Sheet1" of "Cardjinjie.xml").
class CardJinjieCfg {
public:
    CardJinjieCfg() = default;
    explicit CardJinjieCfg(platform::XmlNode row);

    int fighterId = 0;
    int pinjie = 0;
    int silver = 0;
    int strengthLv = 0;
    int matralCardCount = 0;
    int deflationCost = 0;
    std::array<int, 4> jinjiePros{};
    std::array<int, 4> jinjiePCounts{};
    std::array<int, 5> jinjieMats{};
    std::array<int, 5> jinjieMCounts{};
};

// Where a material can be obtained ("材料链接").
class CardMatLinkCfg {
public:
    CardMatLinkCfg() = default;
    explicit CardMatLinkCfg(platform::XmlNode row);

    int matId = 0;
    int type = 0;
    std::string tips;
    std::vector<std::string> linkTips;
    std::vector<std::string> linkUis;
};

// One arena title level ("Sheet1" of "jingjie.xml").
class UpgradeLevelVO {
public:
    void parse(platform::XmlNode row);

    int lv = 0;
    std::string name;
    int starlv = 0;
    int attr1 = 0, attr2 = 0, attr3 = 0;
    double attr1Value = 0, attr2Value = 0, attr3Value = 0;
    int attr4 = 0, attr5 = 0;
    int attr4Value = 0, attr5Value = 0;
    int blessBound = 0;
    int blessValue = 0;
    int netOfPrestige = 0;
};

// One card level at one star level (a row of "card.xml").
class CardCfg {
public:
    CardCfg() = default;
    explicit CardCfg(platform::XmlNode row);

    int starLv = 0;
    int maxLv = 0;
    int strengthenLv = 0;
    int needLv = 0;
    int costType = 0;
    int costNum = 0;
};

// One skill ("技能" of "skill.xml").
class SkillCfg {
public:
    explicit SkillCfg(platform::XmlNode row);

    int id = 0;
    std::string name;
    int icon = 0;
    int effectId = 0;
    int bufferId = 0;
    std::string shanghai;
    std::string xiaoguo;
    std::string chixu;
    std::string fadongshiji;
    std::string fadonggailv;
    std::string xiaohao;
    std::string zhuanjing;
    std::string tianfu;
    std::optional<std::string> limit;  // none when the row has no "发动限制"
    int gaiLvType = 0;
    int sortIndex = 0;
    int type = 0;
    std::vector<std::string> beidongUp;  // kind 12 only
    std::vector<std::string> zhudongUp;  // kind 11 only
};

// The combinations of one skill ("skill" of "skilltutorial.xml").
class TuijianSkillCfg {
public:
    struct Group {
        std::string content;
        std::string name;
        std::vector<int> skills;
    };

    explicit TuijianSkillCfg(platform::XmlNode row);

    int skillId = 0;
    std::map<int, Group> tuijianDict;  // numbered 1, 2, ... over the groups present
};

// The recommended skills of one fighter ("ninja" of "skilltutorial.xml").
class SkillTuijianItem {
public:
    void parse(platform::XmlNode row);
    void clear();

    int fighterId = 0;
    std::string commonTips;
    std::string attackTips;
    std::string fangyuTips;
    std::string suduTips;
    std::vector<int> commonList;  // 4 after a parse
    std::vector<int> attackList;  // 3
    std::vector<int> fangyuList;  // 3
    std::vector<int> suduList;    // 3
};

// The recommended attributes and skills of one fighter (a row of "tuijian.xml").
class RecommendCfg {
public:
    struct Ability {
        std::string name;
        int type = 0;
        int value = 0;
    };

    RecommendCfg() = default;
    explicit RecommendCfg(platform::XmlNode row);

    int fightId = 0;
    std::string type;
    std::string recommendAbl;
    std::vector<Ability> abilitys;    // numbered from 0
    std::vector<std::string> skills;  // numbered from 1
    std::string name;
};

}  // namespace utils
