/*
 * Builds the fighter, bond, monster and level records from their table rows. The three
 * fighter-side constructors read cells by name through XmlRow, and the bond row also uses
 * splitText to break its partner cell into ids. The level row additionally walks the node's
 * children directly, because its interface and icon cells repeat under one name and are paired by
 * position.
 */
#include "client/utils/FighterCfg.h"

namespace utils {

using platform::XmlRow;

// Yields one part more than there are separators, keeping empty parts: "12||15" gives "12", "" and
// "15", and a trailing separator adds an empty last part.
std::vector<std::string> splitText(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

RecuritInfo::RecuritInfo(platform::XmlNode node) {
    const XmlRow r(node);
    fightid = r.toInt("编号");
    fightname = r.str("名字");
    color = r.toInt("颜色");
    appr = r.toInt("appr");
    bodyHeight = r.toInt("高度");
    starLv = r.toInt("品质");
    type = r.str("类型");
    hp = r.toInt("HP");
    chakera = r.toInt("CKL");
    attack = r.toInt("攻击");
    defense = r.toInt("防御");
    speed = r.toInt("速度");
    hit = r.toReal("命中");
    rxClass = r.toReal("韧性");
    miss = r.toReal("闪避");
    critical = r.toReal("暴击");
    crush = r.toReal("破防");
    itemId = r.toInt("武将卡");
    bao = r.toReal("暴资");
    baoMax = r.toInt("暴资max");
    gong = r.toReal("攻资");
    gongMax = r.toInt("攻资max");
    ti = r.toReal("体资");
    tiMax = r.toInt("体资max");
    su = r.toReal("速资");
    suMax = r.toInt("速资max");
    zhuanshuBdOpen = r.toInt("专属开启1");
    zhuanshuBdId = r.toInt("专属技能1");
    zhuanshuZdOpen = r.toInt("专属开启2");
    zhuanshuZdId = r.toInt("专属技能2");
    // Each talent is stored twice: the arrays count from 0 and the map from 1, so "天赋3" is
    // talentS[2] and talentDic[3]. The arrays are written first because the map entry copies from
    // them. All five map keys exist after this loop, whatever the cells hold.
    for (int k = 1; k <= 5; ++k) {
        talentS[k - 1] = r.toInt("天赋", k);
        openS[k - 1] = r.toInt("开启", k);
        talentDic[k] = Talent{k, talentS[k - 1], openS[k - 1]};
    }
    growProps = {GameLogic::PlusProperty(34, r.toReal("攻击成长")), GameLogic::PlusProperty(36, r.toReal("防御成长")),
                 GameLogic::PlusProperty(30, r.toReal("生命成长"))};
}

FettersInfo::FettersInfo(platform::XmlNode node) {
    const XmlRow r(node);
    fightId = r.toInt("fightID");
    // A blank type cell ends the bonds, so numbering must run from 1 without gaps.
    for (int i = 1; !r.blank("类型", i); ++i) {
        Fetter f;
        f.type = r.toInt("类型", i);
        f.name = std::string(r.text("名称", i));
        // useFight has at least one element even for an empty cell, so its size alone does not
        // show that a bond has partners.
        f.useFight = splitText(r.text("武将", i), '|');
        f.attrType = r.toInt("属性类型", i);
        f.attrNum = r.toReal("数值", i);
        f.quality = r.toReal("品阶", i);
        fetters.push_back(std::move(f));
    }
}

MonsterInfo::MonsterInfo(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("怪物编号");
    name = r.str("名字");
    type = r.str("类型");
    nameColor = r.toInt("颜色");
    level = r.toInt("怪物等级");
    appr = r.toInt("appr");
    hp = r.toInt("HP");
    chakera = r.toInt("CKL");
    minAttack = r.toInt("最小攻击");
    maxAttack = r.toInt("最大攻击");
    maxDef = r.toInt("最大防御");
    aspd = r.toInt("攻速");
    hit = r.toReal("命中");
    tenacity = r.toReal("韧性");
    dodge = r.toReal("闪避");
    crit = r.toReal("暴击");
    disrupting = r.toReal("破防");
    desc = r.str("介绍");
    bodyHeight = r.toInt("高度");
    for (int i = 1; i <= 6; ++i) skillS[i - 1] = r.toInt("技能", i);
}

void ExpConfigItemVO::pressXML(platform::XmlNode node) {
    const XmlRow r(node);
    exp = r.leadingInt("经验");
    lv = r.leadingInt("等级");
    // Creating the list only here lets callers tell a row without interface cells from one that
    // has them. It must precede the icon pass, which fills entries and adds none.
    if (r.has("UI编号")) {
        ui.emplace();
        platform::xml::forEachChild(node, "UI编号", [&](platform::XmlNode c) {
            ui->push_back(LvUpOpenUIConfigItemVO{platform::xml::toInt(platform::xml::text(c)), 0});
        });
    }
    std::size_t k = 0;
    platform::xml::forEachChild(node, "Icon编号", [&](platform::XmlNode c) {
        // An icon without a matching interface entry has nowhere to go.
        if (ui && k < ui->size()) (*ui)[k].icon = platform::xml::toInt(platform::xml::text(c));
        // Counts every icon, matched or not, to keep positions aligned. With two interfaces and
        // three icons the third is dropped; with one icon the second interface keeps icon 0.
        ++k;
    });
}

}  // namespace utils
