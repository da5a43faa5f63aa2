/*
 * Turns single rows of the card and skill tables into plain records. Each constructor or parse
 * wraps its node in an XmlRow, fetches columns by name and copies the values into its own fields.
 * Numbered columns are read in two ways: loops with a fixed count fill lists of known length,
 * while loops that test blank stop at the first empty column. The caller finds the right row and
 * stores the record.
 */
#include "client/utils/CardSkillCfg.h"

#include "client/utils/FighterCfg.h"

namespace utils {

using platform::XmlRow;

CardJinjieCfg::CardJinjieCfg(platform::XmlNode node) {
    const XmlRow r(node);
    fighterId = r.toInt("ID");
    pinjie = r.toInt("品阶");
    silver = r.toInt("铜钱消耗");
    strengthLv = r.toInt("强化等级");
    matralCardCount = r.toInt("材料卡数量");
    deflationCost = r.toInt("降阶消耗");
    // Columns count from 1 and slots from 0, so property 3 and its amount both land in slot 2. The
    // limits 4 and 5 must match the array sizes in the class.
    for (int i = 1; i <= 4; ++i) {
        jinjiePros[i - 1] = r.toInt("进阶属性", i);
        jinjiePCounts[i - 1] = r.toInt("数值", i);
    }
    for (int i = 1; i <= 5; ++i) {
        jinjieMats[i - 1] = r.toInt("进阶材料", i);
        jinjieMCounts[i - 1] = r.toInt("数量", i);
    }
}

CardMatLinkCfg::CardMatLinkCfg(platform::XmlNode node) {
    const XmlRow r(node);
    matId = r.toInt("材料ID");
    type = r.toInt("类型");
    tips = r.str("描述");
    // A gap ends the list: with entries 1, 2 and 4 filled, only two are kept. Both lists are read
    // independently, so their lengths may differ.
    for (int n = 1; !r.blank("途径", n, "tips"); ++n) linkTips.emplace_back(r.text("途径", n, "tips"));
    for (int n = 1; !r.blank("链接UI", n); ++n) linkUis.emplace_back(r.text("链接UI", n));
}

void UpgradeLevelVO::parse(platform::XmlNode node) {
    const XmlRow r(node);
    lv = r.toInt("index");
    name = r.str("境界名称");
    starlv = r.toInt("index");
    attr1 = r.toInt("属性类型1");
    attr2 = r.toInt("属性类型2");
    attr3 = r.toInt("属性类型3");
    attr1Value = r.toReal("属性1");
    attr2Value = r.toReal("属性2");
    attr3Value = r.toReal("属性3");
    attr4 = r.toInt("属性类型4");
    attr5 = r.toInt("属性类型5");
    attr4Value = r.toInt("属性4");
    attr5Value = r.toInt("属性5");
    blessBound = r.toInt("进阶条件数值");
    blessValue = r.toInt("进阶条件");
    netOfPrestige = r.toInt("扣除声望");
}

CardCfg::CardCfg(platform::XmlNode node) {
    const XmlRow r(node);
    starLv = r.toInt("卡片星级");
    maxLv = r.toInt("最高等级");
    strengthenLv = r.toInt("强化等级");
    needLv = r.toInt("需求等级");
    costType = r.toInt("消耗类型");
    costNum = r.toInt("消耗数值");
}

SkillCfg::SkillCfg(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("技能编号");
    name = r.str("技能名");
    icon = r.toInt("icon");
    effectId = r.toInt("特效编号");
    bufferId = r.toInt("buff编号");
    shanghai = r.str("伤害");
    xiaoguo = r.str("技能效果");
    chixu = r.str("持续时间");
    fadongshiji = r.str("发动时机");
    fadonggailv = r.str("发动概率");
    xiaohao = r.str("CKL消耗");
    zhuanjing = r.str("专精效果");
    tianfu = r.str("天赋效果");
    if (auto l = r.get("发动限制")) limit = std::string(*l);
    gaiLvType = r.toInt("概率类型");
    sortIndex = r.toInt("排序编号");
    type = r.toInt("类型");
    // Both lists come from the same column, and the type read just above decides which one is
    // filled. For other types both stay empty.
    if (type == 12) beidongUp = splitText(r.text("专属条件"), '|');
    if (type == 11) zhudongUp = splitText(r.text("专属条件"), '|');
}

TuijianSkillCfg::TuijianSkillCfg(platform::XmlNode node) {
    const XmlRow r(node);
    skillId = r.toInt("技能编号");
    int number = 0;
    for (const char* prefix : {"配合1", "配合2", "克制", "被克制", "相冲"}) {
        const std::string p(prefix);
        const std::string_view content = r.text(p + "描述");
        // A group without a description is dropped along with its title and skills, and it uses up
        // no number. If only the second of the five is missing, the third gets key 2, so a key
        // does not tell which prefix the group came from.
        if (content.empty()) continue;
        Group g;
        g.content = std::string(content);
        g.name = r.str(p + "技能标题");
        for (int n = 1; !r.blank(p + "技能", n); ++n) g.skills.push_back(r.toInt(p + "技能", n));
        tuijianDict[++number] = std::move(g);
    }
}

void SkillTuijianItem::parse(platform::XmlNode node) {
    const XmlRow r(node);
    commonTips = r.str("常用描述");
    attackTips = r.str("攻击描述");
    fangyuTips = r.str("防御描述");
    suduTips = r.str("速度描述");
    // Values are appended, so parsing twice without clear() in between would leave 8 common
    // entries instead of 4. Neither method touches fighterId.
    for (int i = 1; i <= 4; ++i) commonList.push_back(r.toInt("常用", i));
    for (int i = 1; i <= 3; ++i) attackList.push_back(r.toInt("攻击", i));
    for (int i = 1; i <= 3; ++i) fangyuList.push_back(r.toInt("防御", i));
    for (int i = 1; i <= 3; ++i) suduList.push_back(r.toInt("速度", i));
}

// Empties just the lists, because parse appends to them; the four tips are overwritten by the next
// parse.
void SkillTuijianItem::clear() {
    commonList.clear();
    attackList.clear();
    fangyuList.clear();
    suduList.clear();
}

RecommendCfg::RecommendCfg(platform::XmlNode node) {
    const XmlRow r(node);
    fightId = r.toInt("武将编号");
    type = r.str("类别");
    recommendAbl = r.str("推荐属性");
    // Attributes count from 0 but skills from 1. Starting at 1 here would lose the first
    // attribute, and a blank column 0 leaves the list empty.
    for (int n = 0; !r.blank("属性", n); ++n) {
        abilitys.push_back(Ability{std::string(r.text("属性", n)), r.toInt("类型", n), r.toInt("描述", n)});
    }
    for (int n = 1; !r.blank("技能", n); ++n) skills.emplace_back(r.text("技能", n));
    name = r.str("武将名");
}

}  // namespace utils
