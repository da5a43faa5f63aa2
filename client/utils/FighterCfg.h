#pragma once
// Rows of the fighter table "fightconfig.xml" and the level table "exp.xml":
// the fighter template RecuritInfo, the bonds FettersInfo, the monster row
// MonsterInfo and the level row ExpConfigItemVO.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/Item/property/PlusProperty.h"
#include "platform/xml/Xml.h"

namespace utils {

// The fighter template of one "武将" row.
class RecuritInfo {
public:
    struct Talent {
        int key = 0;
        int talents = 0;
        int openLevel = 0;
    };

    RecuritInfo() = default;
    explicit RecuritInfo(platform::XmlNode row);

    int fightid = 0;
    std::string fightname;
    int color = 0;
    int appr = 0;
    int bodyHeight = 0;
    int starLv = 0;
    std::string type;
    int hp = 0;
    int chakera = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;
    double hit = 0;
    double rxClass = 0;
    double miss = 0;
    double critical = 0;
    double crush = 0;
    int itemId = 0;
    double bao = 0;
    int baoMax = 0;
    double gong = 0;
    int gongMax = 0;
    double ti = 0;
    int tiMax = 0;
    double su = 0;
    int suMax = 0;
    int zhuanshuBdOpen = 0;
    int zhuanshuBdId = 0;
    int zhuanshuZdOpen = 0;
    int zhuanshuZdId = 0;

    std::array<int, 5> talentS{};                    // "天赋1".."天赋5"
    std::array<int, 5> openS{};                      // "开启1".."开启5"
    std::map<int, Talent> talentDic;                 // keys 1..5
    std::vector<GameLogic::PlusProperty> growProps;  // (34 攻击成长), (36 防御成长), (30 生命成长)
};

// The bonds of one fighter ("羁绊" row).
class FettersInfo {
public:
    struct Fetter {
        int type = 0;
        std::string name;
        std::vector<std::string> useFight;  // partner fighter ids
        int attrType = 0;
        double attrNum = 0;
        double quality = 0;
    };

    FettersInfo() = default;
    explicit FettersInfo(platform::XmlNode row);

    int fightId = 0;
    std::vector<Fetter> fetters;
};

// One "怪物" row.
class MonsterInfo {
public:
    MonsterInfo() = default;
    explicit MonsterInfo(platform::XmlNode row);

    int id = 0;
    std::string name;
    std::string type;
    int nameColor = 0;
    int level = 0;
    int appr = 0;
    int hp = 0;
    int chakera = 0;
    int minAttack = 0;
    int maxAttack = 0;
    int maxDef = 0;
    int aspd = 0;
    double hit = 0;
    double tenacity = 0;
    double dodge = 0;
    double crit = 0;
    double disrupting = 0;
    std::string desc;
    int bodyHeight = 0;
    std::array<int, 6> skillS{};
};

struct LvUpOpenUIConfigItemVO {
    int ui = 0;
    int icon = 0;
};

// One level row of "exp.xml" with the interfaces that the level unlocks.
class ExpConfigItemVO {
public:
    ExpConfigItemVO() = default;
    explicit ExpConfigItemVO(platform::XmlNode row) { pressXML(row); }
    void pressXML(platform::XmlNode row);

    int lv = 0;
    int exp = 0;
    // Present only when the row has at least one "UI编号" child.
    std::optional<std::vector<LvUpOpenUIConfigItemVO>> ui;
};

// Splits at every `sep` ("" gives one empty part).
std::vector<std::string> splitText(std::string_view text, char sep);

}  // namespace utils
