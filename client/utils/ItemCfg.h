#pragma once
// ItemCfg: the item template, one row of "item.xml", with its computed
// attribute lists.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/Item/property/PlusProperty.h"
#include "platform/xml/Xml.h"

namespace utils {

class RecuritInfo;

class ItemCfg {
public:
    // An empty template: every field 0, empty or none.
    ItemCfg() = default;
    // Reads every column of the row and computes baseProps, strengthprops,
    // specialProps, fighter (looked up in the fighter table) and enhanceType.
    explicit ItemCfg(platform::XmlNode row);
    // The same over an already indexed row (the whole-table read reuses one index).
    explicit ItemCfg(const platform::XmlRow& row) { read(row); }

    int sortId = 0;
    int id = 0;
    std::string name;
    int type = 0;
    int level = 0;
    int useLv = 0;
    int icon = 0;
    std::string color;
    std::string tips;
    int sellType = 0;
    int price = 0;
    int dropDupID = 0;
    int overLap = 0;
    int equipType = 0;
    int weaponType = 0;
    std::vector<std::string> useHeros;
    int strengthLevelLimit = 0;
    std::vector<GameLogic::PlusProperty> baseProps;
    std::vector<GameLogic::PlusProperty> strengthprops;
    int inlay = 0;
    int inlayLimit = 0;
    int needLv = 0;
    int baptizeId = 0;
    std::array<int, 4> costBaptizes{};
    int decompose = 0;
    int decomposeNum = 0;
    int costType = 0;
    int costNum = 0;
    double ckl = 0;
    double attack = 0;
    double def = 0;
    double hp = 0;
    double speed = 0;
    double hit = 0;
    double rxClass = 0;
    double crush = 0;
    double miss = 0;
    double critical = 0;
    int buyType = 0;
    int buyPrice = 0;
    int buyTitle = 0;
    int fighterId = 0;
    int suitId = 0;
    int excluciveType = 0;
    int excluciveProp1 = 0;
    int excluciveProp2 = 0;
    int excluciveValue1 = 0;
    int excluciveValue2 = 0;
    std::optional<std::vector<int>> enhanceType;
    int enhanceProp1 = 0;
    int enhanceProp2 = 0;
    int enhanceValue1 = 0;
    int enhanceValue2 = 0;
    std::shared_ptr<RecuritInfo> fighter;
    int expendItemId = 0;
    int composeItemId = 0;
    int iconDiType = 0;
    int productId = 0;
    int productNumber = 0;
    int splitId = 0;
    int splitNumber = 0;
    int resolvesoul = 0;
    int cost = 0;
    int exp = 0;
    int gemType1 = 0;
    int gemValue1 = 0;
    int gemLevel = 0;
    int lifeSoulValue = 0;
    int upValue = 0;
    int quValue = 0;
    int isEqValue = 0;
    int punchIdSec = 0;
    int punchIdSecNum = 0;
    int punchIdSecCost = 0;
    int punchIdTrd = 0;
    int punchIdTrdNum = 0;
    int punchIdTrdCost = 0;
    int godCastLimit = 0;
    int baptizeLv = 0;
    std::vector<GameLogic::PlusProperty> specialProps;
    int giveExp = 0;

private:
    void read(const platform::XmlRow& row);
};

}  // namespace utils
