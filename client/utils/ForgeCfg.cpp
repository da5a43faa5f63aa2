/*
 * Reads the equipment upgrade rows: strengthening, random attribute bands, god casting and gem
 * enchanting. Plain cells are copied by name, some stats are also wrapped as PlusProperty entries,
 * and attribute limits are rounded according to their property type.
 */
#include "client/utils/ForgeCfg.h"

#include <cmath>

namespace utils {

using GameLogic::PlusProperty;
using platform::XmlRow;

StrengthenCfg::StrengthenCfg(platform::XmlNode node) {
    const XmlRow r(node);
    itemId = r.toInt("item编号");
    hp = r.toInt("生命");
    strengthenLv = r.toInt("强化等级");
    attack = r.toReal("攻击");
    def = r.toReal("防御");
    strengthenCost = r.toInt("强化费用");
    strengthenRate = r.toInt("强化成功率");
    lowRate = r.toInt("降级概率");
    // Built from the fields read above, so it has to stay after them.
    baseProps = {PlusProperty(30, hp), PlusProperty(34, attack), PlusProperty(36, def)};
}

// Type 38 keeps one decimal (12.34 gives 12.3), types 80, 82 and 84 keep three (0.1238 gives
// 0.124), and the others drop the fraction (7.9 gives 7).
double BaptizeCfg::roundFor(int type, double value) {
    if (type == 38) return std::round(value * 10) / 10;
    if (type == 80 || type == 82 || type == 84) return std::round(value * 1000) / 1000;
    return std::trunc(value);
}

BaptizeCfg::BaptizeCfg(platform::XmlNode node) {
    const XmlRow r(node);
    type = r.toInt("类型");
    probability = r.toInt("概率");
    // Needs type to be read already, since it selects the rounding.
    max = roundFor(type, r.toReal("max"));
    for (int n = 1; !r.blank("等级", n); ++n) {
        propertys.push_back(Band{r.toInt("等级", n), r.toInt("概率", n), roundFor(type, r.toReal("最小值", n)),
                                 roundFor(type, r.toReal("最大值", n))});
    }
    // Stored as read, without roundFor.
    best = r.toReal("极品值");
}

GodCastCfg::GodCastCfg(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("装备ID");
    name = r.str("装备名称");
    castNum = r.toInt("神铸次数");
    costType = r.toInt("消耗类型1");
    costNum = r.toInt("消耗数量1");
    baseprops = {PlusProperty(34, r.toReal("攻击成长")), PlusProperty(36, r.toReal("防御成长")),
                 PlusProperty(30, r.toReal("生命成长"))};
    // Starts at 2 because the first cost is held in costType and costNum.
    for (int n = 2; !r.blank("消耗类型", n); ++n)
        costData.push_back(IdNum{r.toInt("消耗类型", n), r.toInt("消耗数量", n)});
    for (int n = 1; !r.blank("分解材料", n, "ID"); ++n) {
        decomposeData.push_back(Material{r.toInt("分解材料", n, "ID"), std::string(r.text("分解数量", n))});
    }
}

void GemFumoVo::parse(platform::XmlNode node) {
    const XmlRow r(node);
    index = r.toInt("附魔次数");
    fmType = r.toInt("附魔类型");
    atType = r.toInt("属性类型");
    atAdd = r.toInt("基础属性增加");
    atFumo = r.toInt("附魔属性");
    costTy1 = r.toInt("消耗类型1");
    costNum1 = r.toInt("消耗数量1");
    costTy2 = r.toInt("消耗类型2");
    costNum2 = r.toInt("消耗数量2");
    costTy3 = r.toInt("消耗类型3");
    costNum3 = r.toInt("消耗数量3");
}

}  // namespace utils
