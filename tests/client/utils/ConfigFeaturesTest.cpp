// Look-ups over the card, skill and feature tables: numbered runs, groupings,
// on-demand pairs, the refining cap text and the fresh guild accessors.
#include <gtest/gtest.h>

#include "TestTables.h"
#include "client/Const.h"
#include "client/GameLogic/Item/Item.h"
#include "client/utils/ConfigResManager.h"

using testing_tables::row;
using testing_tables::Tables;
using utils::ConfigResManager;

namespace {

// Feeds small hand-written XML tables to the client's config reader and checks what its look-ups
// return. Each test makes its own Tables and sets its rows under the file names the reader asks
// for, before the first look-up that needs them. All look-ups then go to the one shared reader
// returned here, which parses tables into maps and lists. The rows hold just the cells a rule
// turns on: empty or missing columns, repeated keys, gaps in numbered columns and unknown keys.
// Pointer comparisons tell look-ups that share an object from those that build a new one.
ConfigResManager& reader() { return ConfigResManager::instance(); }

TEST(ConfigFeaturesTest, SkillRowsCostsAndUpgrades) {
    Tables t;
    // The type decides where the condition list goes: 11 fills zhudongUp and 12 fills beidongUp.
    // The third skill, of type 4, has a condition too but leaves zhudongUp empty.
    t.set("skill.xml", row("技能", {{"技能编号", "1"}, {"类型", "11"}, {"专属条件", "1|3|5"}, {"发动限制", ""}}) +
                           row("技能", {{"技能编号", "2"}, {"类型", "12"}, {"专属条件", "2|4"}}) +
                           row("技能", {{"技能编号", "3"}, {"类型", "4"}, {"专属条件", "9"}}) +
                           row("技能消耗", {{"技能等级", "2"},
                                            {"升级消耗1", "-2"},
                                            {"消耗数量1", "100"},
                                            {"升级消耗2", "5001"},
                                            {"消耗数量2", "3"},
                                            {"升级消耗3", ""},
                                            {"升级消耗4", "7"}}) +
                           row("技能升级", {{"技能编号", "1"},
                                            {"技能名", "n"},
                                            {"升级提示", "c"},
                                            {"变量1基础值", "1.5"},
                                            {"变量1成长值", "0.5"},
                                            {"变量2基础值", "2"},
                                            {"变量3基础值", ""}}));
    auto s1 = reader().getSkillCfgById(1);
    EXPECT_EQ(s1->zhudongUp, (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_TRUE(s1->beidongUp.empty());
    ASSERT_TRUE(s1->limit.has_value());
    // A column that is present but empty gives an empty string, while a missing column, as for
    // skill 2, gives no value at all.
    EXPECT_EQ(*s1->limit, "");
    auto s2 = reader().getSkillCfgById(2);
    EXPECT_EQ(s2->beidongUp.size(), 2u);
    EXPECT_FALSE(s2->limit.has_value());
    EXPECT_TRUE(reader().getSkillCfgById(3)->zhudongUp.empty());
    // The map and the look-up by id hand out the same object.
    EXPECT_EQ(reader().skillCfgMap().at(1), s1);
    const auto& cost = reader().skillCostMap().at(2);
    // The numbered costs are read as a run that ends at the first empty one. Number 3 is empty, so
    // number 4 is never reached and two items remain.
    ASSERT_EQ(cost.items.size(), 2u);
    EXPECT_EQ(cost.items[1].upCost, 5001);
    EXPECT_EQ(cost.items[1].costNum, 3);
    const auto& up = reader().skillUpgradeMap().at(1);
    // Keyed by the variable's number. Variable 1 has base and growth, variable 2 has no growth
    // column and gets 0, and variable 3 has an empty base and makes no entry.
    ASSERT_EQ(up.props.size(), 2u);
    EXPECT_EQ(up.props.at(1).base, 1.5);
    EXPECT_EQ(up.props.at(1).upValue, 0.5);
    EXPECT_EQ(up.props.at(2).upValue, 0);
}

TEST(ConfigFeaturesTest, CardAdvanceLevelsAndMaterialLinks) {
    Tables t;
    t.set("Cardjinjie.xml", row("Sheet1", {{"ID", "50"},
                                           {"品阶", "1"},
                                           {"铜钱消耗", "100"},
                                           {"进阶属性1", "34"},
                                           {"数值1", "5"},
                                           {"进阶材料5", "-11"},
                                           {"数量5", "9"}}) +
                                row("卡A", {{"等级", "1"}, {"经验", "10"}}) +
                                row("卡A", {{"等级", "2"}, {"经验", "30"}}) +
                                row("卡A", {{"等级", "2"}, {"经验", "35"}}) +
                                row("材料链接", {{"材料ID", "7001"},
                                                 {"途径1tips", "a"},
                                                 {"途径2tips", "b"},
                                                 {"链接UI1", "0"},
                                                 {"链接UI2", "101|3"},
                                                 {"链接UI3", "5"}}));
    auto adv = reader().getCardJinjieInfoByIdAndLv(50, 1);
    ASSERT_NE(adv, nullptr);
    EXPECT_EQ(adv->silver, 100);
    EXPECT_EQ(adv->jinjiePros[0], 34);
    // Numbered columns fill fixed slots counted from 0, so material 5 lands in slot 4 even though
    // materials 1 to 4 are missing.
    EXPECT_EQ(adv->jinjieMats[4], -11);
    EXPECT_EQ(adv->jinjieMCounts[4], 9);
    // A second look-up returns the same object, and a level without a row gives null.
    EXPECT_EQ(reader().getCardJinjieInfoByIdAndLv(50, 1), adv);
    EXPECT_EQ(reader().getCardJinjieInfoByIdAndLv(50, 2), nullptr);

    // Star 3 reads the sheet 卡A, which holds level 2 twice. The single look-up stops at the first
    // row and gives 30, while the map built below keeps the last one, 35.
    EXPECT_EQ(reader().getCardExpByStarlvAndLv(3, 2), 30);  // the first matching row
    EXPECT_EQ(reader().getCardExpByStarlvAndLv(3, 3), 0);
    // A star without a sheet gives 0, just as an unknown level does.
    EXPECT_EQ(reader().getCardExpByStarlvAndLv(7, 1), 0);
    auto levels = reader().getCardLevelsByStar(3);
    EXPECT_EQ(*levels, (std::map<int, int>{{1, 10}, {2, 35}}));  // a repeated level overwrites
    EXPECT_EQ(reader().getCardLevelsByStar(3), levels);
    // Emptying the map shows that it is shared and refilled: the next look-up returns the same
    // object with both levels back. A caller that holds it will see it change.
    levels->clear();
    EXPECT_EQ(reader().getCardLevelsByStar(3), levels);
    EXPECT_EQ(levels->size(), 2u);
    EXPECT_TRUE(reader().getCardLevelsByStar(0)->empty());

    auto link = reader().getMatLinkById(7001);
    // Tips and links are separate lists of different lengths. The row has two tips but three
    // links, and the link "0" counts as an entry.
    EXPECT_EQ(link->linkTips.size(), 2u);
    EXPECT_EQ(link->linkUis, (std::vector<std::string>{"0", "101|3", "5"}));
    EXPECT_EQ(reader().getMatLinkById(1), nullptr);
}

TEST(ConfigFeaturesTest, RanksCardsAndRecommendations) {
    Tables t;
    std::string ranks;
    // Rows 0 to 30, so the highest level is 30 although there are 31 rows.
    for (int i = 0; i <= 30; ++i) ranks += row("Sheet1", {{"index", std::to_string(i)}, {"境界名称", "r"}});
    t.set("jingjie.xml", ranks);
    t.set("card.xml", row("c", {{"卡片星级", "2"}, {"最高等级", "40"}, {"强化等级", "1"}}) +
                          row("c", {{"卡片星级", "2"}, {"最高等级", "41"}, {"强化等级", "2"}}));
    t.set("skilltutorial.xml",
          row("ninja", {{"武将编号", "300"}, {"常用1", "5"}, {"攻击2", "6"}}) + row("skill", {{"技能编号", "9"},
                                                                                              {"配合1描述", ""},
                                                                                              {"配合1技能1", "4"},
                                                                                              {"克制描述", "counters"},
                                                                                              {"克制技能标题", "title"},
                                                                                              {"克制技能1", "11"},
                                                                                              {"克制技能2", "12"},
                                                                                              {"相冲描述", "x"}}));
    t.set(
        "tuijian.xml",
        row("r", {{"武将编号", "300"}, {"属性1", "a"}, {"属性2", "b"}, {"技能1", "s"}}) +
            row("r",
                {{"武将编号", "301"}, {"属性0", "a"}, {"类型0", "2"}, {"描述0", "3"}, {"属性1", "b"}, {"属性2", "c"}}));
    // The highest level is unknown, -1, until the rank table has been read. The look-up on the
    // next line reads it, so the order of these three checks matters.
    EXPECT_EQ(reader().getMaxUpgradeLevel(), -1);
    EXPECT_NE(reader().getJinjieCfgByLv(30), nullptr);
    EXPECT_EQ(reader().getMaxUpgradeLevel(), 30);
    // Grouped by star, with the rows of one star in document order.
    EXPECT_EQ(reader().cardMap().at(2).size(), 2u);
    EXPECT_EQ(reader().cardMap().at(2)[0]->maxLv, 40);

    auto ninja = reader().getSkillTuijianInfoById(300);
    EXPECT_EQ(ninja->fighterId, 300);
    // These lists have a fixed length, and a missing column leaves 0 in its own slot. 攻击2
    // therefore stands second, between two zeros, and does not move to the front.
    EXPECT_EQ(ninja->commonList, (std::vector<int>{5, 0, 0, 0}));
    EXPECT_EQ(ninja->attackList, (std::vector<int>{0, 6, 0}));
    EXPECT_EQ(ninja->suduList.size(), 3u);
    auto combos = reader().getTuijianSkillById(9);
    // An entry needs a description. 配合1 has a skill but an empty description and is left out, so
    // two entries remain: 1 from 克制 and 2 from 相冲.
    ASSERT_EQ(combos->tuijianDict.size(), 2u);
    EXPECT_EQ(combos->tuijianDict.at(1).content, "counters");
    EXPECT_EQ(combos->tuijianDict.at(1).name, "title");
    EXPECT_EQ(combos->tuijianDict.at(1).skills, (std::vector<int>{11, 12}));
    EXPECT_EQ(combos->tuijianDict.at(2).content, "x");

    // The abilities are a run that starts at number 0. Row 300 has numbers 1 and 2 only, so its
    // list is empty, while row 301 starts at 0 and gives all three.
    EXPECT_TRUE(reader().getRecommendCfgById(300)->abilitys.empty());
    EXPECT_EQ(reader().getRecommendCfgById(300)->skills, std::vector<std::string>{"s"});
    auto rec = reader().getRecommendCfgById(301);
    ASSERT_EQ(rec->abilitys.size(), 3u);
    EXPECT_EQ(rec->abilitys[0].type, 2);
    EXPECT_EQ(rec->abilitys[0].value, 3);
}

TEST(ConfigFeaturesTest, StrengtheningAndRefiningCaps) {
    Tables t;
    t.set("notice.xml", row("UiTips", {{"index", "607"}, {"notice", "最大"}}));
    t.set("item.xml", row("i", {{"编号", "4950"}, {"使用等级", "45"}}));
    t.set("qianghua.xml", row("r", {{"item编号", "2001"}, {"强化等级", "1"}, {"强化费用", "10"}, {"生命", "30"}}) +
                              row("r", {{"item编号", "2001"}, {"强化等级", "1"}, {"强化费用", "20"}}) +
                              row("r", {{"item编号", "2001"}, {"强化等级", "2"}, {"强化费用", "30"}}));
    t.set("xilian.xml",
          row("洗练等级Lv1", {{"类型", "34"}, {"max", "120"}, {"极品值", "2"}}) +
              row("洗练等级Lv40", {{"类型", "34"}, {"max", "10.5"}, {"极品值", "2.25"}}) +
              row("洗练等级Lv40", {{"类型", "84"}, {"max", "0.05"}}) +
              row("洗练等级Lv40", {{"类型", "38"}, {"max", "10.5"}, {"极品值", "2.25"}}) +
              row("洗练等级Lv60", {{"类型", "34"}, {"max", "300"}}) +
              row("洗练等级Lv60",
                  {{"类型", "38"}, {"max", "12.345"}, {"等级1", "1"}, {"最小值1", "1.26"}, {"最大值1", "3.33"}}));
    // Parsing uses the document up: it is empty afterwards, and from here on the rows live only in
    // the reader's maps.
    reader().parserQianghuaConfig(t.doc("qianghua.xml"));
    EXPECT_TRUE(t.doc("qianghua.xml")->empty());
    // Level 1 of item 2001 has two rows. The look-up gives the later one with cost 20, while the
    // list per item still holds the earlier row in front, as checked below.
    EXPECT_EQ(reader().getStrengthenCfg(2001, 1)->strengthenCost, 20);
    EXPECT_EQ(reader().getStrengthenCfg(2001, 3), nullptr);
    EXPECT_EQ(reader().getStrengthenCfg(2002, 1), nullptr);
    const auto& first = *reader().qianghuaCfgMap().at(2001)[0];
    ASSERT_EQ(first.baseProps.size(), 3u);
    // The row names a single property but baseProps has three, so they do not depend on which
    // columns are there. In the first, the type 30 and the value 30 are separate numbers that
    // happen to be equal.
    EXPECT_EQ(first.baseProps[0].type, 30);
    EXPECT_EQ(first.baseProps[0].base, 30);
    EXPECT_EQ(first.baseProps[2].type, 36);

    const std::string open = "<font color=\"#cca376\"> (最大+</font>";
    const std::string close = "<font color=\"#cca376\">)</font>";
    // The band is the highest 洗练等级Lv sheet not above the level: 45 falls in 40, 100 falls in 60,
    // and 0 lies below the lowest, 1.
    EXPECT_EQ(reader().getAttrMaxValueAt(34, 45), open + "10" + close);  // band 40, value cut to an integer
    // The last flag adds 极品值 to the cap. Type 34 is cut first, so 10.5 becomes 10 and 10 + 2.25
    // gives 12.25, while type 38 keeps its fraction and gives 12.75.
    EXPECT_EQ(reader().getAttrMaxValueAt(34, 45, 0, true), open + "12.25" + close);
    EXPECT_EQ(reader().getAttrMaxValueAt(38, 45, 0, true), open + "12.75" + close);
    EXPECT_EQ(reader().getAttrMaxValueAt(34, 100), open + "300" + close);
    // Type 84 is shown as a percentage: 0.05 becomes 5%.
    EXPECT_EQ(reader().getAttrMaxValueAt(84, 40), open + "5%" + close);
    EXPECT_EQ(reader().getAttrMaxValueAt(34, 0), "");  // no band 0
    // A type that the band has no row for gives an empty text, without the brackets.
    EXPECT_EQ(reader().getAttrMaxValueAt(36, 45), "");
    // The item's use level takes the place of the level passed in. Level 1 on its own would fall
    // in band 1, whose cap is 120.
    EXPECT_EQ(reader().getAttrMaxValueAt(34, 1, 0, false, 4950), open + "10" + close);  // band of use level 45
    const auto& speed = *reader().xilianMap().at(60).at(38);
    // Type 38 is rounded to one decimal when the table is read: 12.345 becomes 12.3 and 1.26
    // becomes 1.3. The cut of type 34 is stored as well, so the map holds 10 and not 10.5.
    EXPECT_DOUBLE_EQ(speed.max, 12.3);
    EXPECT_DOUBLE_EQ(speed.propertys.at(0).min, 1.3);
    EXPECT_EQ(reader().xilianMap().at(40).at(34)->max, 10);
}

TEST(ConfigFeaturesTest, ForgeRowsOfCastingAndEnchanting) {
    Tables t;
    // The casting row below finds its item through this one.
    t.set("item.xml", row("i", {{"编号", "2001"}, {"道具类型", "1"}}));
    t.set("zhuzao.xml", row("装备神铸", {{"装备ID", "2001"},
                                         {"消耗类型1", "-2"},
                                         {"消耗数量1", "500"},
                                         {"消耗类型2", "7001"},
                                         {"消耗数量2", "3"},
                                         {"消耗类型4", "7003"},
                                         {"分解材料1ID", "7001"},
                                         {"分解数量1", "2"}}) +
                            row("装备神铸", {{"装备ID", "2001"}, {"攻击成长", "3"}}) +
                            row("装备打造", {{"套装ID", "9"},
                                             {"装备ID", "2001"},
                                             {"消耗材料1ID", "1"},
                                             {"消耗数量1", "1"},
                                             {"消耗材料2ID", "2"},
                                             {"消耗材料3ID", "3"},
                                             {"消耗材料4ID", "-2"},
                                             {"消耗数量4", "900"}}) +
                            row("套装名称", {{"套装ID", "9"}, {"套装名称", "风"}}));
    t.set("baoshifumo.xml", row("r", {{"附魔次数", "1"}, {"附魔属性", ""}, {"消耗数量3", "4"}}) +
                                row("r", {{"附魔次数", "1"}, {"附魔属性", "5"}}));
    const auto* casts = reader().getEquipGodCast(2001);
    ASSERT_NE(casts, nullptr);
    ASSERT_EQ(casts->size(), 2u);
    // Cost 1 is held apart, as costNum shows, so number 2 is the single entry here. Number 4 is in
    // the row but lies behind the gap.
    EXPECT_EQ((*casts)[0]->costData.size(), 1u);  // number 3 missing ends the list
    EXPECT_EQ((*casts)[0]->costNum, 500);
    // The decompose count is kept as text, unlike the costs.
    EXPECT_EQ((*casts)[0]->decomposeData.at(0).num, "2");
    // Rows of one item keep their order. The second has no costs, only a growth value, which
    // becomes the base of its first property.
    EXPECT_EQ((*casts)[1]->baseprops[0].base, 3);
    EXPECT_EQ(reader().getEquipGodCast(1), nullptr);
    const auto* list = reader().getCastList(9);
    ASSERT_NE(list, nullptr);
    const auto& cast = *(*list)[0];
    // All four materials are kept, though 2 and 3 have no count. The fourth is also the price: its
    // id and count are the same as costType and costNum.
    ASSERT_EQ(cast.costData.size(), 4u);
    EXPECT_EQ(cast.costData[3].id, cast.costType);
    EXPECT_EQ(cast.costData[3].num, cast.costNum);
    ASSERT_NE(cast.item, nullptr);
    EXPECT_EQ(cast.item->ItemID(), 2001);
    EXPECT_EQ(reader().getSuitList().at(0).name, "风");
    // Both rows carry the count 1 yet get keys 0 and 1, so the key is the row's position. The
    // empty property cell of the first reads as 0.
    const auto& fumo = reader().genFumoDict();
    ASSERT_EQ(fumo.size(), 2u);
    EXPECT_EQ(fumo.at(0)->atFumo, 0);
    EXPECT_EQ(fumo.at(0)->costNum3, 4);
    EXPECT_EQ(fumo.at(1)->atFumo, 5);
}

TEST(ConfigFeaturesTest, GuildTables) {
    Tables t;
    t.set("family.xml",
          row("家族技能", {{"技能类型", "1"}, {"技能ID", "10"}, {"技能等级", "1"}}) +
              row("家族技能", {{"技能类型", "1"}, {"技能ID", "10"}, {"技能等级", "2"}}) +
              row("家族技能", {{"技能类型", "2"}, {"技能ID", "20"}}) +
              row("家族设置类型", {{"类型ID", "1"}, {"类型文本", "a"}}) +
              row("家族设置类型", {{"类型ID", "2"}, {"类型文本", "b"}}) +
              row("家族设置类型", {{"类型ID", "3"}, {"类型文本", "c"}}) +
              row("家族设置等级", {{"等级下限", "1"}, {"等级上限", "10"}}) +
              row("家族设置等级", {{"等级下限", "5"}, {"等级上限", "50"}}) +
              row("家族奖励", {{"排名", "1"}, {"个人奖励1", "7001"}, {"个人数量1", "2"}, {"个人奖励2", ""}}) +
              row("家族签到", {{"签到类型", "1"},
                               {"钻石消耗", "10"},
                               {"奖励1", "-2"},
                               {"数量1", "100"},
                               {"奖励2", ""},
                               {"奖励3", "5"}}) +
              row("团队副本", {{"章节ID", "3"}, {"关卡ID", "1"}, {"奖励1", "0"}, {"数量1", "1"}, {"奖励2", "7"}}) +
              row("家族图标", {{"id", "4"}, {"家族图标", "400"}}) + row("家族经验", {{"等级", "2"}, {"经验", "900"}}));
    const auto* skills = reader().getGuildSkillByType(1);
    ASSERT_NE(skills, nullptr);
    // Grouped by type, then by skill id, with the levels of a skill in row order.
    ASSERT_EQ(skills->at(10).size(), 2u);
    EXPECT_EQ(skills->at(10)[1]->level, 2);
    // The mark set here is still there on the next look-up: guild skills are shared objects, so a
    // change by one caller is seen by all.
    skills->at(10)[0]->hasLearn = true;
    EXPECT_TRUE(reader().getGuildSkillByType(1)->at(10)[0]->hasLearn);
    EXPECT_EQ(reader().getGuildSkillByType(9), nullptr);

    const auto types = reader().familyTypeDic();
    EXPECT_EQ(types.length, 3);
    EXPECT_EQ(types.types.at(2).context, "b");
    // This sheet gives one pair of limits. Of its two rows the later one stands, so the result is
    // 5 and 50, and the 1 and 10 are gone.
    const auto limit = reader().familyLevelLimitDic();
    EXPECT_EQ(limit.at("lower"), 5);
    EXPECT_EQ(limit.at("limit"), 50);
    const auto awards = reader().familyBattleAward();
    ASSERT_EQ(awards.size(), 1u);
    // Both award lists have two slots whatever the row holds. The empty 个人奖励2 gives an award with
    // id 0, and familyAward has its two entries without a single column.
    ASSERT_EQ(awards[0]->personalAward.size(), 2u);
    ASSERT_EQ(awards[0]->familyAward.size(), 2u);
    EXPECT_EQ(awards[0]->personalAward[0].awardId, 7001);
    EXPECT_EQ(awards[0]->personalAward[1].awardId, 0);
    // These accessors build new objects on each call, so a mark set on an award would be lost,
    // unlike the one on a guild skill above.
    EXPECT_NE(reader().familyBattleAward()[0], awards[0]);  // fresh
    const auto signIn = reader().familySignInDic();
    // The awards end at the first empty number. 奖励2 is empty, so 奖励3 is not read and one award
    // remains.
    ASSERT_EQ(signIn.at(1).awards.size(), 1u);
    EXPECT_EQ(signIn.at(1).awards[0].id, "-2");
    EXPECT_EQ(signIn.at(1).cost, 10);
    const auto* raid = reader().getGuildChapterById(3);
    ASSERT_NE(raid, nullptr);
    ASSERT_EQ((*raid)[0]->awards.size(), 2u);  // an id of "0" is an entry
    EXPECT_EQ(reader().familyIconDic().at(4).appr, 400);
    EXPECT_EQ(reader().familyExpDic().at(2), 900);
    EXPECT_TRUE(ConfigResManager::instance().familyLevelLimitDic().size() == 2);
}

TEST(ConfigFeaturesTest, TeamDungeonWorldBossArenaAndPets) {
    Tables t;
    t.set("zudui.xml",
          row("组队副本", {{"sectionID", "1"}, {"chapterID", "2"}, {"chapterName", "c"}, {"monster1", "9"}}) +
              row("组队副本", {{"sectionID", "2"}, {"chapterID", "2"}}) +
              row("副本掉落", {{"chapterID", "2"},
                               {"prizetype1", "7001"},
                               {"number1", "1"},
                               {"prizetype2", "7002"},
                               {"number2", "2"}}));
    t.set("wordboss.xml", row("排名奖励", {{"奖励编号", "1"},
                                           {"名次", "10"},
                                           {"物品编号1", "0"},
                                           {"数量1", "1"},
                                           {"物品编号2", "7"},
                                           {"数量2", "2"}}) +
                              row("击杀奖励", {{"奖励编号", "88"}, {"怪物名", "boss"}}));
    // One row is nested in a group element and the other stands at the top level. Both are found,
    // so the depth of a row does not matter.
    t.set("jjcduihuan.xml",
          "<group>" + row("Sheet1", {{"排序ID", "3"}, {"价格", "50"}}) + "</group>" + row("Sheet1", {{"排序ID", "4"}}));
    t.set("petcard.xml",
          row("通灵兽", {{"编号", "2"}, {"名字", "b"}}) + row("通灵兽", {{"编号", "1"}, {"名字", "a"}}) +
              row("技能", {{"编号", "5"}, {"加成值", "0.5"}}) +
              row("契约", {{"编号", "1"}, {"查克拉1", "1"}, {"查克拉4", "4"}}) +
              row("契约位", {{"编号", "1"}, {"冷却1级", "10"}, {"冷却4级", "40"}, {"消耗2级", "2"}, {"消耗4级", "4"}}) +
              row("合成", {{"强化等级", "3"}, {"概率", "50"}}));
    const auto& raids = reader().teamRaid();
    // Grouped by chapterID, so two sections of chapter 2 share one list.
    ASSERT_EQ(raids.at(2).size(), 2u);
    EXPECT_EQ(raids.at(2)[0]->chapterName, "c");
    EXPECT_EQ(raids.at(2)[0]->monsters[0], 9);
    const auto& drop = *reader().teamRaidDrop().at(2);
    // Prizes fill fixed slots. The row gives two, so the third reads as id 0, and the boss prizes,
    // which have no columns here, read as 0 as well.
    EXPECT_EQ(drop.prizes[1].id, 7002);
    EXPECT_EQ(drop.prizes[2].id, 0);
    EXPECT_EQ(drop.bossprizes[0].num, 0);
    // Found at 0 although its number is 1, so rank awards go by position. The item id "0" still
    // counts as an award, which makes two.
    EXPECT_EQ(reader().getRankAwardCfg().at(0)->awards.size(), 2u);
    EXPECT_EQ(reader().getWorldBossKillCfg(88)->name, "boss");
    EXPECT_EQ(reader().getWorldBossKillCfg(89), nullptr);
    EXPECT_EQ(reader().getExchangeCfg(3)->price, 50);
    // A row without a price is still a row and is found by its number.
    EXPECT_NE(reader().getExchangeCfg(4), nullptr);
    auto pets = reader().getAllPet();
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->petName, "b");  // document order
    // The look-up by number gives the same object as the list, though the list is not sorted by
    // number.
    EXPECT_EQ(reader().getPetvo(1), pets[1]);
    EXPECT_EQ(reader().getPetallSkill().size(), 1u);
    EXPECT_EQ(reader().getPetSkillIcon(5)->petaddNum, 0.5);
    // Gaps keep their place: chakra 1 and 4 are given, and the two between them read as 0.
    EXPECT_EQ(reader().getPetContract(1)->chakraVec, (std::array<int, 4>{1, 0, 0, 4}));
    EXPECT_EQ(reader().getContractPlace(1)->coollingVec, (std::array<int, 4>{10, 0, 0, 40}));
    // The upgrade costs begin at level 2, so the three slots stand for levels 2, 3 and 4. Only the
    // cooling times have a slot for level 1.
    EXPECT_EQ(reader().getContractPlace(1)->consumeLevelUpvec, (std::array<int, 3>{2, 0, 4}));
    EXPECT_EQ(reader().getPetCompose(3)->probability, 50);
    EXPECT_EQ(reader().getPetCompose(4), nullptr);
}

// The pet rows: a later row of a key wins, an empty key is found under 0, a
// missing column reads as 0 or empty, the S-skill library's leading integer.
TEST(ConfigFeaturesTest, PetRowsDuplicatesEmptyCellsAndMissingColumns) {
    Tables t;
    t.set("petcard.xml", row("通灵兽", {{"编号", "6001"}, {"名字", "a"}, {"S技能库", "3级"}}) +
                             row("通灵兽", {{"编号", "6002"}, {"名字", "b"}, {"S技能库", ""}}) +
                             row("通灵兽", {{"名字", "无号"}}) +
                             row("合成", {{"强化等级", "12"}, {"消耗数值", "100"}, {"转换消耗", "20"}}) +
                             row("合成", {{"强化等级", "12"}, {"消耗数值", "150"}}) +
                             row("契约位", {{"编号", "8"}, {"开启", "160"}, {"消耗2级", "5"}, {"消耗3级", "6"}}) +
                             row("技能", {{"编号", "504"}, {"加成值", "2.5"}, {"发动时机", ""}}) +
                             row("技能", {{"编号", "101"}, {"加成值", "0.05"}, {"技能库", "x"}}));
    // Only the leading digits count, so "3级" reads as 3. An empty cell reads as 0.
    EXPECT_EQ(reader().getPetvo(6001)->skill, 3);
    EXPECT_EQ(reader().getPetvo(6002)->skill, 0);
    ASSERT_TRUE(reader().getPetvo(0)) << "an empty key is found under 0";
    EXPECT_EQ(reader().getPetvo(0)->petName, "无号");
    EXPECT_EQ(reader().getPetCompose(12)->consumeNum, 150) << "the later row wins";
    // A later row replaces the earlier one whole. The 20 of the first row is not carried over,
    // because the second row has no such column.
    EXPECT_EQ(reader().getPetCompose(12)->transCost, 0) << "its own missing column";
    // Levels 2 and 3 are given, and level 4 falls back to 0.
    EXPECT_EQ(reader().getContractPlace(8)->consumeLevelUpvec, (std::array<int, 3>{5, 6, 0}));
    EXPECT_EQ(reader().getPetSkillIcon(504)->petaddNum, 2.5);
    EXPECT_EQ(reader().getPetSkillIcon(504)->activitytime, "");
    EXPECT_EQ(reader().getPetSkillIcon(101)->petskillk, 0) << "a non-numeric cell";
    EXPECT_EQ(reader().getPetContract(1), nullptr);
    EXPECT_EQ(reader().getPetallSkill().size(), 2u);
}

TEST(ConfigFeaturesTest, LifeSoulsRechargeRebateSignInAndSevenDays) {
    Tables t;
    t.set("minghun.xml",
          row("命格开启", {{"命格序号", "1"}, {"等级", "12级"}}) + row("命魂升级", {{"等级", "x"}, {"经验1", "5"}}));
    t.set("recharge.xml", row("充值", {{"编号", "1"}, {"钻石", "605"}, {"美元", "0.99"}, {"ProductID_anzhuo", "p1"}}));
    t.set("fanli.xml", "<s>" + row("Sheet1", {{"编号", "1"}, {"玩家ID", "alice"}, {"可领取钻石数", "300颗"}}) + "</s>");
    std::string month = row("m", {{"月份", "1"}});
    std::vector<std::pair<std::string, std::string>> cols = {{"月份", "2"}};
    std::string month2 = "<m><月份>2</月份>";
    // The sheet is written by hand with 30 days, of which day 29 is empty. Each award id is the
    // negative of its day and each count the day itself, so a shifted or swapped column would
    // show.
    for (int d = 1; d <= 30; ++d) {
        const std::string n = std::to_string(d);
        if (d == 29)
            month2 += "<奖励29></奖励29>";
        else
            month2 += "<奖励" + n + ">" + std::to_string(-d) + "</奖励" + n + "><数量" + n + ">" + n + "</数量" + n +
                      "><VIP等级" + n + ">1</VIP等级" + n + ">";
    }
    month2 += "</m>";
    t.set("qiandao.xml", month + month2);
    t.set("sevendaysprize.xml", row("s", {{"类型", "1"}, {"奖励1", "7001"}, {"数量1", "2"}}));

    const auto& souls = reader().mingHunDict();
    ASSERT_EQ(souls.cellOpen.size(), 1u);
    // "12级" reads as 12, and the "x" further down, with no leading digits, reads as 0.
    EXPECT_EQ(souls.cellOpen[0].level, 12);
    // Sheets that the table does not have give empty lists, not an error.
    EXPECT_TRUE(souls.packageOpen.empty());
    EXPECT_TRUE(souls.costMoney.empty());
    EXPECT_EQ(souls.upExp.at(0).level, 0);
    const auto& pack = *reader().rechargeMap().at(1);
    // The 605 in the table comes out as 60: a tenth, with the fraction cut off.
    EXPECT_EQ(pack.zuanshi, 60);
    EXPECT_EQ(pack.dollar, 0.99);
    EXPECT_EQ(pack.pid, "p1");

    // The rebate row is matched against the current platform user id, which is read anew at each
    // call: changing it further down makes the same look-up give null.
    client::Const::platformUserId = "alice";
    auto mine = reader().getBenefitByName();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getDiamonds, 300);
    // The flag hides the row without removing it. It sits on the shared reader, so it is set back,
    // after which the same object is returned again.
    reader().isBetaAwarded = true;
    EXPECT_EQ(reader().getBenefitByName(), nullptr);
    reader().isBetaAwarded = false;
    EXPECT_EQ(reader().getBenefitByName(), mine);
    client::Const::platformUserId = "bob";
    EXPECT_EQ(reader().getBenefitByName(), nullptr);

    const auto* days = reader().getSignInConfig(2);
    ASSERT_NE(days, nullptr);
    // The days are a run that stops at the first empty award. Day 29 is empty, so the list ends at
    // 28 and day 30 is not read, although it is filled in.
    ASSERT_EQ(days->size(), 28u);
    EXPECT_EQ((*days)[27].awardId, "-28");
    EXPECT_EQ((*days)[27].value, 28);
    EXPECT_EQ((*days)[0].vipLevel, 1);
    // Month 1 has a row but no days and gives an empty list. Month 3 has no row and gives null, so
    // a caller has to tell the two apart.
    ASSERT_NE(reader().getSignInConfig(1), nullptr);
    EXPECT_TRUE(reader().getSignInConfig(1)->empty());
    EXPECT_EQ(reader().getSignInConfig(3), nullptr);
    EXPECT_EQ(reader().getSevendayConfig(1)->at(0).value, 2);
    // Asked twice on purpose: a failed look-up must not leave an entry behind that the second one
    // would find.
    EXPECT_EQ(reader().getSevendayConfig(2), nullptr);
    EXPECT_EQ(reader().getSevendayConfig(2), nullptr);
}

}  // namespace
