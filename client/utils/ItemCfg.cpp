/*
 * Builds one item template from one row of the item table. The read method first copies the plain
 * columns into fields, then derives the attribute lists from them, so fighterId, type and the
 * plain stats have to be read before baseProps is filled. Cards take their stats from a fighter
 * template looked up through ConfigResManager, and other kinds take them from the row itself. The
 * base and special lists are only appended to, so read expects a freshly constructed object.
 */
#include "client/utils/ItemCfg.h"

#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"

namespace utils {

using GameLogic::PlusProperty;

ItemCfg::ItemCfg(platform::XmlNode node) {
    const platform::XmlRow row(node);
    read(row);
}

void ItemCfg::read(const platform::XmlRow& r) {
    sortId = r.toInt("排序编号");
    id = r.toInt("编号");
    name = r.str("道具名");
    type = r.toInt("道具类型");
    level = r.toInt("等级");
    useLv = r.toInt("使用等级");
    icon = r.toInt("Icon编号");
    color = r.str("名字颜色");
    tips = r.str("Tips");
    sellType = r.toInt("出售类型");
    price = r.toInt("道具价格");
    dropDupID = r.toInt("产出副本ID");
    overLap = r.toInt("可叠加上限");
    equipType = r.toInt("装备类型");
    weaponType = r.toInt("武器类型");
    useHeros = splitText(r.text("使用武将"), '|');
    strengthLevelLimit = r.toInt("强化上限");
    inlay = r.toInt("镶嵌位");
    inlayLimit = r.toInt("镶嵌位上限");
    needLv = r.toInt("需求等级");
    baptizeId = r.toInt("洗练石");
    // Indexed from zero: the cost for n lines sits at costBaptizes[n - 1].
    costBaptizes = {r.toInt("一条消耗"), r.toInt("二条消耗"), r.toInt("三条消耗"), r.toInt("四条消耗")};
    decompose = r.toInt("拆卸石");
    decomposeNum = r.toInt("拆卸石数量");
    costType = r.toInt("分解消耗类型");
    costNum = r.toInt("消耗数值");
    ckl = r.toReal("CKL");
    attack = r.toReal("攻击");
    def = r.toReal("防御");
    hp = r.toReal("生命");
    speed = r.toReal("速度");
    hit = r.toReal("命中");
    rxClass = r.toReal("韧性");
    crush = r.toReal("破防");
    miss = r.toReal("闪避");
    critical = r.toReal("暴击");
    buyType = r.toInt("购买类型");
    buyPrice = r.toInt("购买价格");
    buyTitle = r.toInt("购买称号");
    fighterId = r.toInt("武将编号");
    suitId = r.toInt("套装编号");
    // The exclusive group is read only when the row has its column, even empty.
    if (r.has("专属类型")) {
        excluciveType = r.toInt("专属类型");
        excluciveProp1 = r.toInt("专属属性1");
        excluciveProp2 = r.toInt("专属属性2");
        excluciveValue1 = r.toInt("专属数值1");
        excluciveValue2 = r.toInt("专属数值2");
        // Engaging the optional here lets has_value() tell a row that has the exclusive column
        // from one that lacks it.
        enhanceType.emplace();
        for (const std::string& part : splitText(r.text("专属忍卡"), '|')) {
            enhanceType->push_back(platform::xml::toInt(part));
        }
        enhanceProp1 = r.toInt("忍卡属性1");
        enhanceProp2 = r.toInt("忍卡属性2");
        enhanceValue1 = r.toInt("忍卡数值1");
        enhanceValue2 = r.toInt("忍卡数值2");
    }
    expendItemId = r.toInt("消耗道具");
    composeItemId = r.toInt("生成道具");
    iconDiType = r.toInt("icon底");
    if (r.has("合成后ID")) {
        productId = r.toInt("合成后ID");
        productNumber = r.toInt("合成数量");
        splitId = r.toInt("拆分后ID");
        splitNumber = r.toInt("拆分数量");
    }
    resolvesoul = r.toInt("分解忍魂");
    cost = r.toInt("消耗");
    exp = r.toInt("经验");
    gemType1 = r.toInt("属性类型1");
    gemValue1 = r.toInt("数值1");
    // Same column as level, so the two fields hold equal values.
    gemLevel = r.toInt("等级");
    lifeSoulValue = r.toInt("数值");
    upValue = r.toInt("成长值");
    quValue = r.toInt("道具品质");
    isEqValue = r.toInt("属性类型");
    punchIdSec = r.toInt("第2位开启道具ID");
    punchIdSecNum = r.toInt("第2位消耗数量");
    punchIdSecCost = r.toInt("第2位铜币消耗");
    punchIdTrd = r.toInt("第3位开启道具ID");
    punchIdTrdNum = r.toInt("第3位消耗数量");
    punchIdTrdCost = r.toInt("第3位铜币消耗");
    godCastLimit = r.toInt("神铸次数");
    baptizeLv = r.toInt("洗练等级");
    giveExp = r.toInt("提供经验");

    // Base attributes: from the fighter template for cards, from the row's own
    // columns for other kinds, from the leading same-code run for gems.
    auto add = [this](int code, double value) {
        // Zero stats are dropped, so a code absent from baseProps means zero.
        if (value != 0) baseProps.emplace_back(code, value);
    };
    // A positive fighterId wins over type. If the lookup finds no fighter, baseProps stays empty
    // and the row's own stats are not used instead.
    if (fighterId > 0) {
        fighter = ConfigResManager::instance().getFighterInfoById(fighterId);
        if (fighter) {
            const RecuritInfo& f = *fighter;
            add(32, f.chakera);
            add(34, f.attack);
            add(36, f.defense);
            add(88, f.speed);
            add(90, f.hit);
            add(92, f.crush);
            add(94, f.rxClass);
            add(96, f.miss);
            add(98, f.critical);
            add(30, f.hp);
        }
    } else if (type != 9) {
        // The order differs from the card branch (hp is fourth here, last there), so find entries
        // by code, not by position.
        add(32, ckl);
        add(34, attack);
        add(36, def);
        add(30, hp);
        add(88, speed);
        add(90, hit);
        add(94, rxClass);
        add(96, miss);
        add(98, critical);
        add(92, crush);
    } else {
        // Each code restarts at number 1, so only the code found there can match. Types 34, 34, 36
        // give two entries of code 34 and none of 36. Zero values are kept here.
        for (int code : {30, 34, 36, 38, 40, 42, 44, 46, 48}) {
            for (int n = 1; !r.blank("属性类型", n) && r.toInt("属性类型", n) == code; ++n) {
                baseProps.emplace_back(code, r.toReal("数值", n));
            }
        }
    }

    // Holds three entries in this order, zero growth included.
    strengthprops = {PlusProperty(34, r.toReal("攻击成长")), PlusProperty(36, r.toReal("防御成长")),
                     PlusProperty(30, r.toReal("生命成长"))};

    // Stops at the first blank type: with numbers 1 and 3 filled and 2 blank, only number 1 is
    // read.
    for (int n = 1; !r.blank("特殊属性类型", n); ++n) {
        specialProps.emplace_back(r.toInt("特殊属性类型", n), static_cast<double>(r.toInt("特殊数值", n)));
    }
}

}  // namespace utils
