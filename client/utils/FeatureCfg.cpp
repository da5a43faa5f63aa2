/*
 * Turns single rows of XML tables into plain records. Each constructor or parse method wraps its
 * node in an XmlRow and copies cells into fields by cell name, so a column renamed in a table must
 * be renamed here as well. Numbered cells go either into fixed arrays, whose loop bounds must
 * match the sizes in the header, or into lists that grow until a blank or zero cell. Types with a
 * constructor read their row on creation; the pet, recharge and rebate records hold their defaults
 * until their parse method is called.
 */
#include "client/utils/FeatureCfg.h"

namespace utils {

using platform::XmlRow;

// Shared by the world boss and guild raid rows. Only a blank id ends the list: with ids in cells
// 1, 2 and 4 the result has two entries and cell 4 is not reached. A blank count does not stop the
// loop, repeated ids stay separate entries, and a blank first id gives an empty list.
std::vector<AwardEntry> readCountedAwards(const XmlRow& r, std::string_view idStem, std::string_view numStem) {
    std::vector<AwardEntry> out;
    for (int i = 1; !r.blank(idStem, i); ++i)
        out.push_back(AwardEntry{std::string(r.text(idStem, i)), r.toInt(numStem, i)});
    return out;
}

TeamRaidCfg::TeamRaidCfg(platform::XmlNode node) {
    const XmlRow r(node);
    sectionID = r.toInt("sectionID");
    sectionName = r.str("sectionName");
    appr = r.toInt("appr");
    type = r.toInt("type");
    needLevel = r.toInt("level");
    costvigour = r.toInt("挑战消耗");
    conditionID = r.str("copy_conditionID");
    frontID = r.str("frontID");
    frontSectionID = r.str("section_frontID");
    for (int i = 1; i <= 3; ++i) monsters[i - 1] = r.toInt("monster", i);
}

TeamRaidDropCfg::TeamRaidDropCfg(platform::XmlNode node) {
    const XmlRow r(node);
    chapterID = r.toInt("chapterID");
    chapterName = r.str("chapterName");
    details = r.str("copy_details");
    // Both prize sets are filled by position from the same k, so "prizetype2" and "bossprizetype2"
    // land in slot 1 of their arrays. There are always three slots, and a gap in the row is not
    // closed up as it would be in a counted list.
    for (int k = 1; k <= 3; ++k) {
        prizes[k - 1] = Prize{r.toInt("prizetype", k), r.toInt("number", k)};
        bossprizes[k - 1] = Prize{r.toInt("bossprizetype", k), r.toInt("bossnumber", k)};
    }
}

WorldBossRankAwardCfg::WorldBossRankAwardCfg(platform::XmlNode node) {
    const XmlRow r(node);
    awardId = r.toInt("奖励编号");
    rank = r.str("排名");
    // Read from its own cell, not parsed out of the rank text above.
    ranking = r.toInt("名次");
    awards = readCountedAwards(r, "物品编号", "数量");
}

WorldBossKillCfg::WorldBossKillCfg(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("奖励编号");
    name = r.str("怪物名");
    awards = readCountedAwards(r, "物品编号", "数量");
}

GuildRaidCfg::GuildRaidCfg(platform::XmlNode node) {
    const XmlRow r(node);
    chapterId = r.toInt("章节ID");
    chapterName = r.str("章节名");
    pointId = r.toInt("关卡ID");
    pointName = r.str("关卡名");
    for (int i = 1; i <= 3; ++i) monsters[i - 1] = r.toInt("怪物", i);
    // The id stem differs from the one in the boss tables, while the count stem is the same.
    awards = readCountedAwards(r, "奖励", "数量");
    unlockPoint = r.toInt("解锁关卡");
    resetCost = r.toInt("重置消耗");
    monsterAppr = r.toInt("忍卡appr");
    descStr = r.str("故事描述");
}

GuildSkillCfg::GuildSkillCfg(platform::XmlNode node) {
    const XmlRow r(node);
    type = r.toInt("技能类型");
    skillId = r.toInt("技能ID");
    skillName = r.str("技能名");
    level = r.toInt("技能等级");
    upProp = r.toReal("提升属性");
    upRes = r.toReal("提升效果");
    needLv = r.toInt("所需等级");
    needContribute = r.toInt("所需贡献");
    notice = r.str("技能描述");
    jinengIcon = r.toInt("技能ICON");
}

StoryCfg::StoryCfg(platform::XmlNode node) {
    const XmlRow r(node);
    dramaID = r.toInt("剧情编号");
    // A blank "Step" cell ends the story, whatever the other cells of that index hold. The cell's
    // value becomes stepId; the loop index only selects the cells and is not stored.
    for (int i = 1; !r.blank("Step", i); ++i) {
        steps.push_back(StoryStepInfo{r.toInt("Step", i), r.toInt("人物ID", i), std::string(r.text("人物名字", i)),
                                      r.toInt("位置", i), std::string(r.text("内容", i))});
    }
}

ArenaExchangeCfg::ArenaExchangeCfg(platform::XmlNode node) {
    const XmlRow r(node);
    uid = r.toInt("排序ID");
    itemId = r.toInt("道具id");
    num = r.toInt("数量");
    name = r.str("道具名");
    price = r.toInt("价格");
    off = r.toInt("道具折扣");
    buyType = r.toInt("购买货币类型");
    needLv = r.toInt("需要等级");
    buyLimit = r.toInt("购买上限");
}

TeamCopyCfg::TeamCopyCfg(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("关卡编号");
    name = r.str("关卡名");
    desc = r.str("关卡介绍");
    openLevel = r.toInt("开放等级");
    bossDesc = r.str("BOSS介绍");
    for (int i = 1;; ++i) {
        const int drop = r.toInt("关卡掉落", i);
        // The list ends at the first drop that reads as 0, so a literal 0 also cuts off what
        // follows: 501, 502, 0, 504 gives two ids.
        if (drop == 0) break;
        dropItemIds.push_back(drop);
    }
}

TeamBuffCfg::TeamBuffCfg(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("BUFF编号");
    name = r.str("BUFF名称");
    type = r.str("类别");
    funId = r.toInt("功能编号");
    attr = r.toReal("属性值");
    desc = r.str("BUFF介绍");
}

// Assigns every field, so a second call on the same object fully replaces the earlier row.
void PetElementCfg::parseXML(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("宠物编号");
    name = r.str("宠物名");
    appr = r.toInt("appr");
    icon = r.toInt("icon编号");
    openLevel = r.toInt("开启等级");
    lv = r.toInt("宠物等级");
    exp = r.toInt("经验");
    levelUpDuration = r.toInt("升级时间");
    chipNum = r.toInt("碎片数量");
    eff1 = r.toInt("效果类型1");
    eff1Value = r.toInt("效果数值1");
    eff2 = r.toInt("效果类型2");
    eff2Value = r.toInt("效果数值2");
    skillid = r.toInt("技能编号");
}

void PetSkillItem::analysis(platform::XmlNode node) {
    const XmlRow r(node);
    petskillId = r.toInt("编号");
    petskillName = r.str("技能名称");
    petskillIcon = r.toInt("技能ICON");
    petskillType = r.toInt("技能类型");
    petadd = r.toInt("加成属性");
    petaddNum = r.toReal("加成值");
    petTips = r.str("TIPS");
    petskillk = r.toInt("技能库");
    activitytime = r.str("发动时机");
}

// Assigns every field except chakraMax, which keeps its previous value when an object is parsed
// again.
void PetCompose::analysisxml(platform::XmlNode node) {
    const XmlRow r(node);
    strengthLevel = r.toInt("强化等级");
    needLevel = r.toInt("需求等级");
    consumeType = r.toInt("消耗类型");
    consumeNum = r.toInt("消耗数值");
    probability = r.toInt("概率");
    unstood = r.toInt("领悟");
    chakra = r.toInt("查克拉上限");
    sellType = r.toInt("出售类型");
    sellNum = r.toInt("出售价格");
    transCost = r.toInt("转换消耗");
}

void PetContract::analysisxml(platform::XmlNode node) {
    const XmlRow r(node);
    seq = r.toInt("编号");
    contracetName = r.str("契约名称");
    for (int i = 1; i <= 4; ++i) chakraVec[i - 1] = r.toInt("查克拉", i);
    sellType = r.toInt("价格类型");
    freshPrice = r.toInt("刷新价格");
    addPrice = r.toInt("递增价格");
    freshprobability = r.toInt("刷新概率");
    levelDownPb = r.toInt("降级概率");
    keepprobability = r.toInt("不变概率");
}

void PetContractPlace::analysisxml(platform::XmlNode node) {
    const XmlRow r(node);
    seq = r.toInt("编号");
    open = r.toInt("开启");
    // The level stands inside the cell name, between stem and suffix: "冷却3级" fills coollingVec[2].
    for (int n = 1; n <= 4; ++n) coollingVec[n - 1] = r.toInt("冷却", n, "级");
    // Starts at level 2, so the offset is 2 and "消耗4级" goes to slot 2. Starting n at 1 would index
    // before the array.
    for (int n = 2; n <= 4; ++n) consumeLevelUpvec[n - 2] = r.toInt("消耗", n, "级");
    clearCd = r.toInt("冷却消耗");
}

// zuanshi holds a tenth of its cell. The cell is read as a real so that the fraction survives
// until the final conversion: 65 becomes 6.5 and is stored as 6.
void RechargeInfo::readRechargeInfo(platform::XmlNode node) {
    const XmlRow r(node);
    id = r.toInt("编号");
    // Truncated toward zero, like every integer of the tables.
    zuanshi = platform::xml::toInt32(r.toReal("钻石") / 10);
    dollar = r.toReal("美元");
    fanli = r.toInt("返利");
    dancifanli = r.toInt("单次返利");
    days = r.toInt("天数");
    icon = r.toInt("ICON编号");
    name = r.str("道具名");
    pid = r.str("ProductID_anzhuo");
    tips = r.str("描述");
}

// Number cells go through leadingInt rather than the toInt used by the other records here, while
// the player ID stays text.
void BenefitUserVo::pressXML(platform::XmlNode node) {
    const XmlRow r(node);
    uid = r.leadingInt("编号");
    ID = r.str("玩家ID");
    charge = r.leadingInt("累计充值钻石");
    cards = r.leadingInt("累计充值月卡次数");
    exp = r.leadingInt("累计获得VIP经验");
    getDiamonds = r.leadingInt("可领取钻石数");
    getCards = r.leadingInt("可领取月卡次数");
    getExp = r.leadingInt("可领取VIP经验");
}

}  // namespace utils
