#pragma once
// Rows of the forge tables: strengthening ("qianghua.xml"), refining
// ("xilian.xml"), god-casting and casting ("zhuzao.xml") and gem enchanting
// ("baoshifumo.xml").
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/property/PlusProperty.h"
#include "platform/xml/Xml.h"

namespace GameLogic {
class Item;
}

namespace utils {

struct IdNum {
    int id = 0;
    int num = 0;
};

// One strengthening level of one equipment.
class StrengthenCfg {
public:
    StrengthenCfg() = default;
    explicit StrengthenCfg(platform::XmlNode row);

    int itemId = 0;
    int hp = 0;
    int strengthenLv = 0;
    double attack = 0;
    double def = 0;
    int strengthenCost = 0;
    int strengthenRate = 0;
    int lowRate = 0;
    std::vector<GameLogic::PlusProperty> baseProps;  // (30 hp), (34 attack), (36 def)
};

// The refining rule of one attribute within one refining band.
class BaptizeCfg {
public:
    struct Band {
        int type = 0;
        int propertys = 0;
        double min = 0;
        double max = 0;
    };

    BaptizeCfg() = default;
    explicit BaptizeCfg(platform::XmlNode row);

    // Rounding of refining values by attribute code: 38 one decimal, 80/82/84
    // three decimals, every other code cut to an integer.
    static double roundFor(int type, double value);

    int type = 0;
    int probability = 0;
    double max = 0;
    std::vector<Band> propertys;
    double best = 0;
};

// One god-cast step of one equipment ("装备神铸").
class GodCastCfg {
public:
    struct Material {
        int id = 0;
        std::string num;  // kept as read
    };

    explicit GodCastCfg(platform::XmlNode row);

    int id = 0;
    std::string name;
    int castNum = 0;
    int costType = 0;
    int costNum = 0;
    std::vector<GameLogic::PlusProperty> baseprops;  // (34), (36), (30) growth
    std::vector<IdNum> costData;                     // from number 2 on
    std::vector<Material> decomposeData;
};

// One craftable equipment of a suit ("装备打造").
class CastingCfg {
public:
    explicit CastingCfg(platform::XmlNode row);

    int suitId = 0;
    int id = 0;
    std::string name;
    std::vector<IdNum> costData;  // from number 1 on, through 4
    int costType = 0;
    int costNum = 0;
    std::shared_ptr<GameLogic::Item> item;  // built from `id`
};

// One enchant level of one enchant type of gem.
class GemFumoVo {
public:
    void parse(platform::XmlNode row);

    int index = 0;
    int fmType = 0;
    int atType = 0;
    int atAdd = 0;
    int atFumo = 0;
    int costTy1 = 0, costNum1 = 0;
    int costTy2 = 0, costNum2 = 0;
    int costTy3 = 0, costNum3 = 0;
};

}  // namespace utils
