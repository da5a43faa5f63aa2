/*
 * Builds XML documents in memory as strings whose cells come from fixed values and the row index,
 * so equal arguments give equal text. Each table function starts from head(), adds rows cell by
 * cell through col() and closes the root element on return. The functions share no state and can
 * be called in any order, but some numbers in one table point into another, so their row counts
 * belong together.
 */
#pragma once
// Production-sized configuration tables for the benchmarks: item.xml with
// 10,000 rows and every column the client reads, the fighter, strengthening
// and campaign tables scaled alike, and a plain table of a given size for the
// XML helpers.
#include <cstddef>
#include <string>

namespace benchtables {

// Appends "<name>value</name>".
inline void col(std::string& s, const char* name, const std::string& value) {
    // Name and value go in as they are, without XML escaping, so neither may hold markup
    // characters such as < or &.
    s += '<';
    s += name;
    s += '>';
    s += value;
    s += "</";
    s += name;
    s += '>';
}
// Integers, a literal 0 included, land here because int to long ranks above a conversion to
// std::string. A double would land here too and lose its fraction, 12.5 becoming 12, which is why
// fractions are passed as text.
inline void col(std::string& s, const char* name, long value) { col(s, name, std::to_string(value)); }

// Leaves the root element open; the caller has to append its closing tag.
inline const char* head() { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"; }

// Item ids: equipment 100000.., materials 200000.., gems 300000.., fighter cards 400000...
inline std::string itemTable(int rows = 10000, int fighters = 500) {
    std::string s = head();
    // The cast comes before the multiplication so that the product is not computed in int. The
    // default 10,000 rows reserve 24,000,000 bytes up front.
    s.reserve(static_cast<std::size_t>(rows) * 2400);
    for (int i = 0; i < rows; ++i) {
        // Ten rows in turn give five of kind 1, three of kind 2, one of kind 9 and one of kind 16.
        const int kind = i % 10 < 5 ? 1 : i % 10 < 8 ? 2 : i % 10 == 8 ? 9 : 16;
        // Row 7 is kind 2 and gets 200007. The last digit of i decides the kind and stays the last
        // digit of the id, so no two rows share an id.
        const long id = kind == 1 ? 100000 + i : kind == 2 ? 200000 + i : kind == 9 ? 300000 + i : 400000 + i;
        s += "<道具>";
        col(s, "排序编号", i);
        col(s, "编号", id);
        col(s, "道具名", "道具名称" + std::to_string(i));
        col(s, "道具类型", kind);
        col(s, "等级", i % 80);
        col(s, "使用等级", i % 80);
        col(s, "Icon编号", id);
        col(s, "名字颜色", 1 + i % 4);
        col(s, "Tips", "这是一件用于测试的道具，描述文字有一定的长度。");
        col(s, "出售类型", 2);
        col(s, "道具价格", 100 + i);
        // Runs from 101 to 150, which campaignTable() covers with its sectionID from 51 stages up.
        col(s, "产出副本ID", 101 + i % 50);
        col(s, "可叠加上限", kind == 1 ? 1 : 999);
        col(s, "装备类型", i % 6);
        col(s, "武器类型", i % 3);
        col(s, "使用武将", "1001|1002|1003");
        col(s, "强化上限", 60);
        col(s, "镶嵌位", 1);
        col(s, "镶嵌位上限", 3);
        col(s, "需求等级", i % 80);
        col(s, "洗练石", 200001);
        col(s, "一条消耗", 1);
        col(s, "二条消耗", 2);
        col(s, "三条消耗", 3);
        col(s, "四条消耗", 4);
        col(s, "拆卸石", 200002);
        col(s, "拆卸石数量", 2);
        col(s, "分解消耗类型", -2);
        col(s, "消耗数值", 1000);
        col(s, "CKL", "");
        // Every seventh row, row 0 included, has an empty cell: the element is still written, so
        // the rows keep the same columns.
        col(s, "攻击", i % 7 ? std::to_string(100 + i % 300) : "");
        col(s, "防御", i % 5 ? std::to_string(50 + i % 200) : "");
        col(s, "生命", std::to_string(300 + i % 900));
        col(s, "速度", "");
        col(s, "命中", "");
        col(s, "韧性", "");
        col(s, "破防", "");
        col(s, "闪避", "");
        col(s, "暴击", i % 3 ? "" : "15");
        col(s, "购买类型", -3);
        col(s, "购买价格", 100);
        col(s, "购买称号", 0);
        // Matches the ids 1000 and up of fighterTable() when both get the same fighter count. That
        // count must not be 0 once there are 10 rows, as row 9 is the first to divide by it.
        col(s, "武将编号", kind == 16 ? 1000 + i % fighters : 0);
        col(s, "套装编号", i % 20 == 0 ? 9 : 0);
        col(s, "专属类型", i % 4 == 0 ? 1 : 0);
        col(s, "专属属性1", 34);
        col(s, "专属属性2", 0);
        col(s, "专属数值1", 30);
        col(s, "专属数值2", 0);
        col(s, "专属忍卡", "1001|1002");
        col(s, "忍卡属性1", 84);
        col(s, "忍卡属性2", 0);
        col(s, "忍卡数值1", 5);
        col(s, "忍卡数值2", 0);
        col(s, "消耗道具", 0);
        col(s, "生成道具", 0);
        col(s, "icon底", i % 6);
        col(s, "合成后ID", 0);
        col(s, "合成数量", 0);
        col(s, "拆分后ID", 0);
        col(s, "拆分数量", 0);
        col(s, "分解忍魂", 10);
        col(s, "消耗", 20);
        col(s, "经验", 500);
        col(s, "属性类型1", kind == 9 ? 34 : 0);
        col(s, "数值1", kind == 9 ? "12.5" : "0");
        col(s, "属性类型2", kind == 9 ? 34 : 0);
        col(s, "数值2", "3");
        col(s, "数值", 20);
        col(s, "成长值", 5);
        col(s, "道具品质", 3);
        col(s, "属性类型", 34);
        col(s, "第2位开启道具ID", 200003);
        col(s, "第2位消耗数量", 1);
        col(s, "第2位铜币消耗", 5000);
        col(s, "第3位开启道具ID", 200003);
        col(s, "第3位消耗数量", 2);
        col(s, "第3位铜币消耗", 10000);
        col(s, "神铸次数", 5);
        col(s, "洗练等级", 45);
        col(s, "攻击成长", "12.5");
        col(s, "防御成长", "6");
        col(s, "生命成长", "40");
        col(s, "特殊属性类型1", i % 2 ? "48" : "");
        col(s, "特殊数值1", "7");
        col(s, "特殊属性类型2", "");
        col(s, "提供经验", 0);
        s += "</道具>\n";
    }
    return s + "</root>\n";
}

inline std::string fighterTable(int fighters = 500, int monsters = 1500) {
    std::string s = head();
    for (int i = 0; i < fighters; ++i) {
        s += "<武将>";
        col(s, "编号", 1000 + i);
        col(s, "名字", "忍者" + std::to_string(i));
        for (const char* c : {"颜色", "appr", "高度", "品质", "类型", "HP", "CKL", "攻击", "防御", "速度"})
            col(s, c, 10 + i);
        for (const char* c : {"命中", "韧性", "闪避", "暴击", "破防"}) col(s, c, "0.05");
        col(s, "武将卡", 400000 + i);
        for (const char* c : {"暴资",    "暴资max",   "攻资",      "攻资max",   "体资",      "体资max", "速资",
                              "速资max", "专属开启1", "专属技能1", "专属开启2", "专属技能2", "天赋1",   "开启1",
                              "天赋2",   "开启2",     "天赋3",     "开启3",     "天赋4",     "开启4",   "天赋5",
                              "开启5",   "攻击成长",  "防御成长",  "生命成长"}) {
            col(s, c, 3);
        }
        s += "</武将>\n";
    }
    for (int i = 0; i < monsters; ++i) {
        s += "<怪物>";
        // Monster ids start far above the fighters' and stay apart from them up to 89,000
        // fighters.
        col(s, "怪物编号", 90000 + i);
        col(s, "名字", "怪物" + std::to_string(i));
        for (const char* c : {"类型", "颜色", "怪物等级", "appr", "HP", "CKL", "最小攻击", "最大攻击", "最大防御",
                              "攻速", "命中", "韧性", "闪避", "暴击", "破防", "高度", "技能1", "技能2", "技能3"}) {
            col(s, c, i % 100);
        }
        col(s, "介绍", "森林中的怪物");
        s += "</怪物>\n";
    }
    return s + "</root>\n";
}

inline std::string strengthenTable(int equipments = 5000, int levels = 4) {
    std::string s = head();
    for (int e = 0; e < equipments; ++e) {
        // An item's levels follow one another under the same id, so only id and level together
        // identify a row; the defaults give 20,000 rows.
        for (int lv = 1; lv <= levels; ++lv) {
            s += "<强化>";
            col(s, "item编号", 100000 + e * 2);
            col(s, "生命", lv * 30);
            col(s, "强化等级", lv);
            // std::to_string writes a double with six decimals, so level 1 gives 12.500000.
            col(s, "攻击", std::to_string(lv * 12.5));
            col(s, "防御", lv * 5);
            col(s, "强化费用", lv * 1000);
            col(s, "强化成功率", 100 - lv);
            col(s, "降级概率", lv);
            s += "</强化>\n";
        }
    }
    return s + "</root>\n";
}

inline std::string campaignTable(int stages = 600) {
    std::string s = head();
    for (int i = 0; i < stages; ++i) {
        // Stages 3, 7, 11 and so on take the other tag. The closing tag below repeats this test,
        // and the two must agree for the XML to be well formed.
        s += i % 4 == 3 ? "<精英副本>" : "<副本>";
        // Twelve stages to a chapter by integer division: stage 11 is in chapter 1, stage 12 in
        // chapter 2.
        col(s, "chapterID", 1 + i / 12);
        col(s, "chapterName", "第" + std::to_string(1 + i / 12) + "章");
        col(s, "sectionID", 100 + i);
        col(s, "sectionName", "关卡" + std::to_string(i));
        for (const char* c : {"appr",         "dramabegin", "dramaend",  "fightbj",    "prizefighter", "fighttimes",
                              "挑战消耗",     "monster1",   "monster2",  "monster3",   "monster4",     "monster5",
                              "monster6",     "prizetype1", "number1",   "prizetype2", "number2",      "type",
                              "推荐武将星级", "推荐技能1",  "推荐技能2", "推荐技能3"}) {
            col(s, c, i % 9);
        }
        col(s, "storydes", "击败出现在村外的敌人");
        col(s, "推荐武将类型", "攻击型");
        s += i % 4 == 3 ? "</精英副本>\n" : "</副本>\n";
    }
    return s + "</root>\n";
}

// A plain table of about `bytes` bytes: rows "行" of 24 numbered columns.
inline std::string plainTable(std::size_t bytes) {
    std::string s = head();
    s.reserve(bytes + 4096);
    // The size is checked between rows, so the text passes the limit by less than a row plus the
    // closing tag. A limit no longer than the head gives no rows.
    for (int i = 0; s.size() < bytes; ++i) {
        s += "<行>";
        col(s, "编号", i);
        col(s, "名称", "名称" + std::to_string(i));
        for (int c = 1; c <= 22; ++c) {
            const std::string name = "属性" + std::to_string(c);
            // Every seventh row leaves columns 19 to 22 empty: row 7 has 187 in column 18 and
            // nothing after it, while row 8 has 198 in column 19.
            col(s, name.c_str(), i % 7 == 0 && c > 18 ? std::string() : std::to_string(c * 10 + i % 100));
        }
        s += "</行>\n";
    }
    return s + "</root>\n";
}

}  // namespace benchtables
