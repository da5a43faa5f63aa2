// The table reader's frame (caching modes, missing tables), the text table
// with CommonUtils' text look-ups, the item template table and the fighter
// and level tables.
#include <gtest/gtest.h>

#include "TestTables.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "platform/core/Log.h"

using testing_tables::row;
using testing_tables::Tables;
using utils::CommonUtils;
using utils::ConfigResManager;

namespace {

// The reader is one shared instance, so what it caches outlives a single call. Each test builds
// its Tables before touching it; BodyHeightDependsOnWhatWasReadFirst gets two different answers
// from the same rows, which works only if a new Tables starts with nothing cached.
ConfigResManager& reader() { return ConfigResManager::instance(); }

// Builds one notice.xml row, with the section as the row's element name. The 1, 2 and 3 given to
// noagain, toui and icon are distinct so that a swapped column shows up; the confirm checks
// further down rely on them.
std::string notice(const std::string& section, int index, const std::string& text) {
    return row(section, {{"index", std::to_string(index)},
                         {"title", "t"},
                         {"notice", text},
                         {"noagain", "1"},
                         {"toui", "2"},
                         {"icon", "3"}});
}

// --- caching modes -------------------------------------------------------------

TEST(ConfigReaderTest, NothingIsStoredBeforeTheArchiveLoads) {
    Tables t;
    t.set("notice.xml", notice("loading", 1, "tip"));
    t.set("card.xml", row("c", {{"卡片星级", "1"}, {"最高等级", "20"}}));
    // The rows are already in place here, so the empty answers that follow come from the load
    // state and not from missing data.
    t.setLoaded(false);
    // The three calls signal "not loaded" differently: the text section is null, the card map is
    // an empty map, and GetLoading hands back a record with an empty notice that can be
    // dereferenced.
    EXPECT_EQ(reader().loading(), nullptr);
    EXPECT_TRUE(reader().cardMap().empty());
    EXPECT_EQ(CommonUtils::GetLoading(1)->notice, "");
    t.setLoaded(true);
    // The same calls now return data, so an answer given before loading must not be stored as
    // final.
    ASSERT_NE(reader().loading(), nullptr);
    EXPECT_EQ(reader().loading()->at(1)->notice, "tip");
    EXPECT_EQ(reader().cardMap().at(1).front()->maxLv, 20);
    EXPECT_EQ(CommonUtils::GetLoading(1)->notice, "tip");
}

TEST(ConfigReaderTest, WholeTableKeepsTheLaterDuplicateAndTheSameObject) {
    Tables t;
    // All three rows carry the number 5. The BUFF row belongs to another section, so a size of 1
    // shows both that it is skipped and that the duplicates collapse into one entry.
    t.set("team.xml", row("组队副本介绍", {{"关卡编号", "5"}, {"关卡名", "first"}}) +
                          row("组队副本介绍", {{"关卡编号", "5"}, {"关卡名", "second"}}) +
                          row("BUFF", {{"BUFF编号", "5"}}));
    const auto& a = reader().copyCfgMap();
    const auto& b = reader().copyCfgMap();
    EXPECT_EQ(&a, &b);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a.at(5)->name, "second");
    // Compares pointers, not contents: the look-up by id must hand out the record held in the map.
    EXPECT_EQ(CommonUtils::getTeamCopyCfgById(5), a.at(5));
    EXPECT_EQ(CommonUtils::getTeamCopyCfgById(6), nullptr);
    // Read once: later calls never ask for the document again.
    const int before = t.requests("team.xml");
    reader().copyCfgMap();
    EXPECT_EQ(t.requests("team.xml"), before);
}

TEST(ConfigReaderTest, OnDemandMissesWalkAgainAndHitsAreKept) {
    Tables t;
    t.set("tuijian.xml",
          row("r", {{"武将编号", "7"}, {"武将名", "a"}}) + row("r", {{"武将编号", "7"}, {"武将名", "b"}}));
    // A miss is not remembered. The second look-up for 9 requests the document again, which is why
    // the request count has to grow.
    EXPECT_EQ(reader().getRecommendCfgById(9), nullptr);
    const int afterMiss = t.requests("tuijian.xml");
    EXPECT_EQ(reader().getRecommendCfgById(9), nullptr);
    EXPECT_GT(t.requests("tuijian.xml"), afterMiss);
    // Here the first of two rows with id 7 wins, the opposite of the whole-table read, where the
    // later one replaces it. Changing a table from one mode to the other changes which duplicate
    // is seen.
    auto first = reader().getRecommendCfgById(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "a");  // the first matching row
    const int afterHit = t.requests("tuijian.xml");
    // The hit comes back as the same object without another request for the document.
    EXPECT_EQ(reader().getRecommendCfgById(7), first);
    EXPECT_EQ(t.requests("tuijian.xml"), afterHit);
}

TEST(ConfigReaderTest, FreshAccessorsBuildNewRecords) {
    Tables t;
    t.set("juqiing.xml", row("s", {{"剧情编号", "3"},
                                   {"Step1", "1"},
                                   {"人物ID1", "9"},
                                   {"人物名字1", "110"},
                                   {"位置1", "1"},
                                   {"内容1", "hi param"},
                                   {"Step2", "2"},
                                   {"Step3", ""},
                                   {"Step4", "4"}}));
    auto a = reader().getStoryById(3);
    auto b = reader().getStoryById(3);
    ASSERT_NE(a, nullptr);
    // Different pointers for the same id: the story is built anew on each call, so a caller
    // holding one record does not share it with the next caller.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->steps.size(), 2u);  // the empty third step ends the list
    // The name column holds digits but stays text, and the word "param" in the content is passed
    // through unfilled.
    EXPECT_EQ(a->steps[0].fightName, "110");
    EXPECT_EQ(a->steps[0].content, "hi param");
    EXPECT_EQ(b->steps.size(), 2u);
    EXPECT_EQ(reader().getStoryById(4), nullptr);
}

TEST(ConfigReaderTest, MissingTableReadsAsEmptyAndIsReadLater) {
    Tables t;
    // With no document set, the map is empty and the look-up null. Neither result may be kept,
    // because the table added afterwards has to be found by the same calls.
    EXPECT_TRUE(reader().skillCfgMap().empty());
    EXPECT_EQ(reader().getSkillCfgById(1), nullptr);
    t.set("skill.xml", row("技能", {{"技能编号", "1"}, {"技能名", "火术"}}));
    ASSERT_NE(reader().getSkillCfgById(1), nullptr);
    EXPECT_EQ(reader().getSkillCfgById(1), reader().skillCfgMap().at(1));
}

TEST(ConfigReaderTest, MalformedTableReadsAsMissingAndIsReportedOnce) {
    Tables t;
    // The outer 技能 element is never closed before </root>, so the document cannot be parsed. It
    // goes in through setRaw as literal text instead of through row().
    t.setRaw("skill.xml", "<root><技能><技能编号>1</技能编号></root>");
    std::vector<std::string> errors;
    // The sink captures errors by reference and keeps only Error messages, so other log levels do
    // not disturb the count.
    platform::setLogSink([&](platform::LogLevel level, std::string_view m) {
        if (level == platform::LogLevel::Error) errors.emplace_back(m);
    });
    EXPECT_TRUE(reader().skillCfgMap().empty());
    EXPECT_EQ(reader().getSkillCfgById(1), nullptr);
    // Must come before the ASSERT below: a failing ASSERT returns from the test at once and would
    // leave a sink that refers to the destroyed vector.
    platform::setLogSink(nullptr);
    // Two look-ups were made on the broken table, yet only one error is logged.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("skill.xml"), std::string::npos);
    t.set("skill.xml", row("技能", {{"技能编号", "1"}}));
    EXPECT_NE(reader().getSkillCfgById(1), nullptr);
}

// --- text table -------------------------------------------------------------------

TEST(ConfigReaderTest, TextMarkersAreFilledAtTheirFirstOccurrence) {
    Tables t;
    // Index 1 appears twice in UiTips with the same text, and once in a section named "other"
    // whose text must not leak in. Index 102 serves the money name look-up for type 2.
    t.set("notice.xml", notice("UiTips", 1, "a|param1|b|param1|") + notice("UiTips", 2, "only |param2| here") +
                            notice("UiTips", 3, "<font color='#fff'>|param1|</font> |param0|") +
                            notice("UiTips", 102, "铜币") + notice("UiTips", 1, "a|param1|b|param1|") +
                            notice("attribute", 34, "攻击+") + notice("attribute", 36, "防御") +
                            notice("confirm", 501, "exit?") + notice("other", 1, "ignored"));
    struct Case {
        std::string got;
        std::string want;
    };
    // Argument n fills |paramn|, counted from 1, and only its first occurrence. So text 1 with 7
    // gives "a7b|param1|", text 2 needs a second argument before anything changes, and |param0| is
    // never filled. A vector counts as one argument joined by commas: {5, 6} gives "5,6". Text 3
    // also has its single-quoted colour turned into double quotes. An unknown index gives a
    // placeholder naming the id, except through getUiTips and the money name, which give an empty
    // string.
    const Case cases[] = {
        {CommonUtils::GetUiTipsText(1, 7), "a7b|param1|"},
        {CommonUtils::GetUiTipsText(2, 3), "only |param2| here"},
        {CommonUtils::GetUiTipsText(2, 3, 4), "only 4 here"},
        {CommonUtils::GetUiTipsText(1, std::vector<int>{5}), "a5b|param1|"},
        {CommonUtils::GetUiTipsText(1, std::vector<int>{5, 6}), "a5,6b|param1|"},
        {CommonUtils::GetUiTipsText(1, "x", "unused"), "axb|param1|"},
        {CommonUtils::GetUiTipsText(1, 2.5), "a2.5b|param1|"},
        {CommonUtils::GetUiTipsText(3, "<b>n</b>"), "<font color=\"#fff\"><b>n</b></font> |param0|"},
        {CommonUtils::GetUiTipsText(1), "a|param1|b|param1|"},
        {CommonUtils::GetUiTipsText(404, 1, 2), "没有配置数据 ID=>404"},
        {CommonUtils::GetAttributesText(999), "没有配置数据ID=>999  - "},
        {CommonUtils::GetAttributesText(36), "防御"},
        {CommonUtils::getMoneyNameByType(2), "铜币"},
        {CommonUtils::getMoneyNameByType(9), ""},
        {CommonUtils::getWanStr(123456789), "123456789"},
        {CommonUtils::changeNumber(-5), "-5"},
        {reader().getUiTips(404), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    // A trailing plus is split off: "攻击+" becomes "攻击" and "+". Text without one leaves the second
    // part empty, and an unknown index leaves both empty.
    EXPECT_EQ(reader().getUnsignedAttributes(34), (std::array<std::string, 2>{"攻击", "+"}));
    EXPECT_EQ(reader().getUnsignedAttributes(36), (std::array<std::string, 2>{"防御", ""}));
    EXPECT_EQ(reader().getUnsignedAttributes(1), (std::array<std::string, 2>{"", ""}));
    auto box = reader().confirm()->at(501);
    EXPECT_EQ(box->notice, "exit?");
    EXPECT_EQ(box->noagain, 1);
    EXPECT_EQ(box->toui, 2);
    EXPECT_EQ(box->icon, 3);
    EXPECT_EQ(CommonUtils::GetUiTips(404), nullptr);
    // The table is loaded but has no warning rows, so the section is an empty map. Null is
    // reserved for a table that is not loaded, as the next test checks for confirm().
    EXPECT_EQ(reader().warning()->size(), 0u);
}

TEST(ConfigReaderTest, TextLookupsBeforeTheTableLoadsGivePlaceholders) {
    Tables t;
    t.setLoaded(false);
    // Text look-ups give the same placeholders as for an unknown index, so a caller cannot tell
    // the two cases apart from the text; the record and section look-ups below return null.
    EXPECT_EQ(CommonUtils::GetUiTipsText(5, 1), "没有配置数据 ID=>5");
    EXPECT_EQ(CommonUtils::GetAttributesText(34), "没有配置数据ID=>34  - ");
    EXPECT_EQ(CommonUtils::GetUiTips(5), nullptr);
    EXPECT_EQ(reader().confirm(), nullptr);
}

// --- item templates ------------------------------------------------------------------

TEST(ConfigReaderTest, ItemBaseAttributesThreeWays) {
    Tables t;
    t.set("fightconfig.xml", row("武将", {{"编号", "50"}, {"名字", "岳川"}, {"攻击", "50"}, {"速度", "20"}}));
    // The item type decides where base attributes come from: type 1 reads the item's own columns,
    // type 16 copies them from the fighter named by 武将编号, and type 9 reads numbered type and value
    // pairs.
    t.set("item.xml", row("i", {{"编号", "1"}, {"道具类型", "1"}, {"攻击", "120"}, {"暴击", "15"}, {"防御", ""}}) +
                          row("i", {{"编号", "2"}, {"道具类型", "16"}, {"武将编号", "50"}}) +
                          row("i", {{"编号", "3"},
                                    {"道具类型", "9"},
                                    {"属性类型1", "34"},
                                    {"数值1", "12.5"},
                                    {"属性类型2", "36"},
                                    {"数值2", "3"}}) +
                          row("i", {{"编号", "4"}, {"道具类型", "9"}, {"属性类型1", "84"}, {"数值1", "1"}}) +
                          row("i", {{"编号", "5"}, {"道具类型", "16"}, {"武将编号", "77"}}) +
                          row("i", {{"编号", "6"},
                                    {"道具类型", "9"},
                                    {"属性类型1", "34"},
                                    {"数值1", "2"},
                                    {"属性类型2", "34"},
                                    {"数值2", "3"}}));
    bool called = false;
    reader().preLoadItemXml([&] { called = true; });
    // Checked straight after the call, so the callback has to run before preLoadItemXml returns.
    EXPECT_TRUE(called);
    using P = std::vector<std::pair<int, double>>;
    // Dereferences the look-up without a null check, so it may only be used with ids that are in
    // the table.
    auto props = [](int id) {
        P out;
        for (const auto& p : ConfigResManager::instance().getItemCfgById(id)->baseProps)
            out.emplace_back(p.type, p.base);
        return out;
    };
    // Attack 120 becomes {34, 120} and crit 15 becomes {98, 15}; the empty defence column adds no
    // entry instead of a zero.
    EXPECT_EQ(props(1), (P{{34, 120}, {98, 15}}));
    EXPECT_EQ(props(2), (P{{34, 50}, {88, 20}}));
    // The value keeps its fraction. Of the numbered pairs, type 34 is listed, while the 36 pair
    // here and the 84 pair of item 4 are not.
    EXPECT_EQ(props(3), (P{{34, 12.5}}));
    EXPECT_EQ(props(4), P{});
    // Two pairs of the same type stay separate entries, 2 and 3, and are not added up to 5.
    EXPECT_EQ(props(6), (P{{34, 2}, {34, 3}}));
    EXPECT_EQ(reader().getItemCfgById(2)->fighter->fightname, "岳川");
    // Fighter 77 does not exist. The item is still returned, with a null fighter and no base
    // attributes, so callers must check the fighter first.
    EXPECT_EQ(reader().getItemCfgById(5)->fighter, nullptr);
    EXPECT_TRUE(props(5).empty());
}

TEST(ConfigReaderTest, ItemColumnsGroupsAndComputedLists) {
    Tables t;
    t.set("item.xml", row("i", {{"编号", "10"},
                                {"专属类型", ""},
                                {"专属忍卡", "12|15|x"},
                                {"使用武将", "1|2"},
                                {"特殊属性类型1", "48"},
                                {"特殊数值1", "7.9"},
                                {"特殊属性类型2", ""},
                                {"特殊属性类型3", "30"},
                                {"攻击成长", "1.5"},
                                {"合成后ID", "99"},
                                {"合成数量", "3"},
                                {"一条消耗", "1"},
                                {"四条消耗", "4"}}) +
                          row("i", {{"编号", "11"}, {"专属类型", "2"}, {"合成数量", "3"}}) +
                          row("i", {{"编号", "12"}}) + row("i", {{"编号", "12"}, {"道具名", "later"}}));
    // A null callback is accepted.
    reader().preLoadItemXml(nullptr);
    auto a = reader().getItemCfgById(10);
    ASSERT_TRUE(a->enhanceType);
    // The list is present although 专属类型 is empty, and the non-numeric "x" reads as 0. Item 11 has
    // that column but no card list and gets a single 0; item 12 has neither and holds no value at
    // all.
    EXPECT_EQ(*a->enhanceType, (std::vector<int>{12, 15, 0}));
    EXPECT_EQ(a->useHeros, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(a->specialProps.size(), 1u);  // the empty second entry ends the run
    EXPECT_EQ(a->specialProps[0].type, 48);
    // The special value is cut to a whole number, 7.9 to 7, while the growth value below keeps
    // 1.5.
    EXPECT_EQ(a->specialProps[0].base, 7);
    ASSERT_EQ(a->strengthprops.size(), 3u);
    EXPECT_EQ(a->strengthprops[0].base, 1.5);
    EXPECT_EQ(a->strengthprops[2].type, 30);
    EXPECT_EQ(a->productId, 99);
    // Slots are fixed by position: the one-line and four-line costs land in the first and last,
    // and the absent ones between them read as 0.
    EXPECT_EQ(a->costBaptizes, (std::array<int, 4>{1, 0, 0, 4}));
    auto b = reader().getItemCfgById(11);
    EXPECT_EQ(*b->enhanceType, std::vector<int>{0});
    EXPECT_EQ(b->productNumber, 0);  // no "合成后ID" column: the group is not read
    auto c = reader().getItemCfgById(12);
    EXPECT_FALSE(c->enhanceType.has_value());
    // The start-up read lets the later duplicate win.
    EXPECT_EQ(c->name, "later");
    // The growth list has three entries even when the row has no growth column; the missing values
    // are 0.
    EXPECT_EQ(c->strengthprops.size(), 3u);
    EXPECT_EQ(c->strengthprops[1].base, 0);
}

TEST(ConfigReaderTest, ItemLookupsOnDemandThenFromTheStartupRead) {
    Tables t;
    t.set("item.xml", row("i", {{"编号", "1"}, {"道具名", "a"}}) + row("i", {{"编号", "2"}, {"道具名", "b"}}));
    // Looked up before the start-up read, so this record comes from the on-demand path, and
    // GetItemCfg returns the same one.
    auto early = reader().getItemCfgById(2);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(CommonUtils::GetItemCfg(2), early);
    reader().preLoadItemXml([] {});
    // The document is released: the archive's copy is empty from now on.
    EXPECT_TRUE(t.doc("item.xml")->empty());
    auto later = reader().getItemCfgById(2);
    ASSERT_NE(later, nullptr);
    EXPECT_NE(later, early);  // the start-up read replaced the on-demand map
    // Misses must stay null, also when repeated, now that the document has been emptied.
    EXPECT_EQ(reader().getItemCfgById(3), nullptr);
    EXPECT_EQ(reader().getItemCfgById(3), nullptr);
}

TEST(ConfigReaderTest, StartupGoesOnWithoutAnItemTable) {
    Tables t;
    int calls = 0;
    reader().preLoadItemXml([&] { ++calls; });
    // The callback still runs, exactly once, when item.xml is missing; anything waiting on it
    // would otherwise never continue.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reader().getItemCfgById(1), nullptr);
}

// --- fighter and level tables ----------------------------------------------------------

TEST(ConfigReaderTest, FighterTemplateFields) {
    Tables t;
    t.set("fightconfig.xml", row("武将", {{"编号", "1"},
                                          {"攻击", "350.9"},
                                          {"攻资", "2.5"},
                                          {"天赋1", "11"},
                                          {"开启1", "1"},
                                          {"天赋2", "12"},
                                          {"开启2", "3"},
                                          {"攻击成长", "4"},
                                          {"生命成长", "6"},
                                          {"类型", "2"}}) +
                                 row("羁绊", {{"fightID", "1"},
                                              {"类型1", "1"},
                                              {"名称1", "a"},
                                              {"武将1", "12|15|0"},
                                              {"类型2", "0"},
                                              {"武将2", "9"},
                                              {"类型3", "2"}}) +
                                 row("羁绊", {{"fightID", "2"}, {"类型1", "1"}, {"类型2", ""}, {"类型3", "2"}}));
    auto f = reader().getFighterInfoById(1);
    ASSERT_NE(f, nullptr);
    // Attack is a whole number, so 350.9 is cut to 350, while 攻资 keeps its fraction and 类型 stays
    // text.
    EXPECT_EQ(f->attack, 350);
    EXPECT_EQ(f->bao, 0);
    EXPECT_EQ(f->gong, 2.5);
    EXPECT_EQ(f->type, "2");
    EXPECT_EQ(f->talentS, (std::array<int, 5>{11, 12, 0, 0, 0}));
    EXPECT_EQ(f->openS, (std::array<int, 5>{1, 3, 0, 0, 0}));
    // All five slots are entered, even the empty ones, under keys counted from 1: key 2 holds what
    // talentS[1] and openS[1] hold, 12 and 3.
    ASSERT_EQ(f->talentDic.size(), 5u);
    EXPECT_EQ(f->talentDic.at(2).talents, 12);
    EXPECT_EQ(f->talentDic.at(2).openLevel, 3);
    // Three growth entries exist although the row gives only two; attack comes first and life
    // last.
    ASSERT_EQ(f->growProps.size(), 3u);
    EXPECT_EQ(f->growProps[0].type, 34);
    EXPECT_EQ(f->growProps[2].base, 6);
    EXPECT_EQ(reader().getFighterInfoById(9), nullptr);
    EXPECT_EQ(reader().getFighterInfoById(9), nullptr);

    auto bonds = reader().getFetterAt(1);
    ASSERT_EQ(bonds->fetters.size(), 3u);  // a kind of 0 is not empty
    EXPECT_EQ(bonds->fetters[0].useFight, (std::vector<std::string>{"12", "15", "0"}));
    EXPECT_EQ(bonds->fetters[1].useFight, std::vector<std::string>{"9"});
    // The second kind is empty here, which ends the list, so the third bond is not reached.
    EXPECT_EQ(reader().getFetterAt(2)->fetters.size(), 1u);
    // Bonds are built anew on each call, unlike records that are kept after a hit.
    EXPECT_NE(reader().getFetterAt(1), bonds);
    EXPECT_EQ(reader().getFetterAt(3), nullptr);
    // The two bond rows share the document but are not counted as fighters.
    EXPECT_EQ(reader().parserFightersXml().size(), 1u);
}

TEST(ConfigReaderTest, BodyHeightDependsOnWhatWasReadFirst) {
    // The monster and fighter 1 share appearance 300 with different heights, 120 and 150, so the
    // result shows which row supplied it.
    const std::string rows = row("怪物", {{"appr", "300"}, {"高度", "120"}}) +
                             row("武将", {{"编号", "1"}, {"appr", "300"}, {"高度", "150"}}) +
                             row("武将", {{"编号", "2"}, {"appr", "301"}, {"高度", "90"}});
    {
        Tables t;
        t.set("fightconfig.xml", rows);
        // No fighter has been read yet, so the first matching row in the document, the monster's,
        // supplies 120. That answer stands even after fighter 1 is loaded.
        EXPECT_EQ(reader().getBodyHeightByAppr(300), 120);
        reader().getFighterInfoById(1);
        EXPECT_EQ(reader().getBodyHeightByAppr(300), 120);
        // Fighter 2 was never looked up, yet its height is found in the document; an unknown
        // appearance gives 0.
        EXPECT_EQ(reader().getBodyHeightByAppr(301), 90);
        EXPECT_EQ(reader().getBodyHeightByAppr(999), 0);
    }
    {
        Tables t;
        t.set("fightconfig.xml", rows);
        // With fighter 1 read first, its own height of 150 is used and the monster row above it no
        // longer counts.
        reader().getFighterInfoById(1);
        EXPECT_EQ(reader().getBodyHeightByAppr(300), 150);
    }
}

TEST(ConfigReaderTest, ExpValuesAndLevelRows) {
    Tables t;
    t.set("exp.xml", row("武将经验",
                         {{"等级", "1"}, {"经验1星", "100"}, {"经验2星", "200"}, {"经验3星", ""}, {"经验4星", "400"}}));
    EXPECT_EQ(reader().getExpValueAt(1, 2), 200);
    // An empty third star reads as 0, and so does the fourth although its column holds 400: values
    // after a gap are not reached. A level without a row gives -1, which keeps it distinct from an
    // empty value.
    EXPECT_EQ(reader().getExpValueAt(1, 3), 0);
    EXPECT_EQ(reader().getExpValueAt(1, 4), 0);
    EXPECT_EQ(reader().getExpValueAt(2, 1), -1);

    auto doc = platform::XmlDocument::parse(
        "<r><a><等级>12级</等级><经验>x</经验><UI编号>5</UI编号><Icon编号>50</Icon编号><UI编号>6</UI编号>"
        "<Icon编号>60</Icon编号></a><b><等级>3</等级></b></r>");
    utils::ExpConfigItemVO withUi(platform::xml::child(doc->root(), "a"));
    // Leading digits are enough for a number, so "12级" gives 12, while "x" has none and gives 0.
    EXPECT_EQ(withUi.lv, 12);
    EXPECT_EQ(withUi.exp, 0);
    ASSERT_TRUE(withUi.ui);
    // The repeated UI编号 and Icon编号 elements are paired in order, 5 with 50 and 6 with 60.
    ASSERT_EQ(withUi.ui->size(), 2u);
    EXPECT_EQ((*withUi.ui)[1].ui, 6);
    EXPECT_EQ((*withUi.ui)[1].icon, 60);
    utils::ExpConfigItemVO without(platform::xml::child(doc->root(), "b"));
    // A row without these elements holds no list at all, not an empty one, so callers must test
    // for it before reading.
    EXPECT_FALSE(without.ui.has_value());
}

}  // namespace
