/*
 * Checks reading of XML tables: picking rows out of a parsed document, reading their columns by
 * name, and turning the text into numbers. Most row tests share one small table whose rows hold
 * the awkward cases: a nested row, a repeated column, empty columns and a row without a number.
 * Nodes are handles into their document, so each test keeps the document alive while it uses them.
 * XmlRow is pointed at one node at a time and is moved on with reset.
 */
#include "platform/xml/Xml.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <武将><编号>1</编号><名字>秋原</名字><奖励1>5</奖励1><奖励2></奖励2><奖励3>7</奖励3></武将>
  <!-- a comment between rows -->
  <怪物><编号>2</编号><group><武将><编号>99</编号></武将></group></怪物>
  <武将><编号>3</编号><名字/><变量1基础值>1.5</变量1基础值><名字>second</名字></武将>
  <Sheet1><index>4</index></Sheet1>
</root>)";

// Sums up a selection by each node's 编号 text, so that one comparison checks both content and
// order. A node without that child adds an empty string, as Sheet1 does.
std::vector<std::string> names(const std::vector<XmlNode>& nodes) {
    std::vector<std::string> out;
    for (XmlNode n : nodes) out.emplace_back(xml::childTextOr(n, "编号"));
    return out;
}

TEST(XmlTest, SelectsRowsInDocumentOrder) {
    auto doc = XmlDocument::parse(kTable);
    XmlNode root = doc->root();
    EXPECT_EQ(xml::name(root), "root");
    EXPECT_EQ(names(xml::children(root)), (std::vector<std::string>{"1", "2", "3", ""}));
    EXPECT_EQ(names(xml::children(root, "武将")), (std::vector<std::string>{"1", "3"}));
    // At any depth: the nested row comes after its enclosing row's siblings before it.
    EXPECT_EQ(names(xml::descendants(root, "武将")), (std::vector<std::string>{"1", "99", "3"}));
    EXPECT_TRUE(xml::children(root, "missing").empty());
    // The first match only, by name or among every child.
    int visited = 0;
    XmlNode found = xml::findChild(root, "武将", [&](XmlNode n) {
        // Counts the calls to show that the search stops at the first match: the second 武将 row is
        // not tested.
        ++visited;
        return xml::childTextOr(n, "编号") == "1";
    });
    EXPECT_EQ(xml::childTextOr(found, "名字"), "秋原");
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(xml::name(xml::findChild(root, {}, [](XmlNode n) { return xml::childTextOr(n, "编号") == "2"; })),
              "怪物");
    EXPECT_FALSE(xml::findChild(root, "武将", [](XmlNode) { return false; }));
    EXPECT_EQ(xml::descendants(root, "index").size(), 1u);
}

TEST(XmlTest, ChildTextTellsMissingFromEmpty) {
    auto doc = XmlDocument::parse(kTable);
    XmlNode first = xml::child(doc->root(), "武将");
    XmlNode third = xml::children(doc->root(), "武将")[1];
    EXPECT_EQ(xml::childText(first, "名字"), std::optional<std::string_view>("秋原"));
    EXPECT_EQ(xml::childText(first, "奖励2"), std::optional<std::string_view>(""));
    EXPECT_EQ(xml::childText(first, "奖励9"), std::nullopt);
    EXPECT_EQ(xml::childTextOr(first, "奖励9"), "");
    // The first child of a name counts, also when it is empty.
    EXPECT_EQ(xml::childText(third, "名字"), std::optional<std::string_view>(""));

    XmlRow row(third);
    EXPECT_EQ(row.get("名字"), std::optional<std::string_view>(""));
    EXPECT_EQ(row.get("nothing"), std::nullopt);
    EXPECT_TRUE(row.has("名字"));
    // The column name is put together from prefix, number and suffix, here 变量1基础值.
    EXPECT_DOUBLE_EQ(row.toReal("变量", 1, "基础值"), 1.5);
    row.reset(first);
    EXPECT_EQ(row.text("名字"), "秋原");
    // Only the third row has this column, so finding it now would mean that reset kept the old
    // row's index.
    EXPECT_FALSE(row.has("变量1基础值"));
    EXPECT_EQ(row.toInt("奖励", 1), 5);
    EXPECT_TRUE(row.blank("奖励", 2));
    EXPECT_FALSE(row.blank("奖励", 3));
}

TEST(XmlTest, RowIndexHandlesManyColumnsAndReuse) {
    std::string text = "<r><row>";
    // Column i holds i * 3, so 列5 holds 15 and a lookup that lands on a neighbouring column shows
    // up as a wrong number.
    for (int i = 0; i < 300; ++i)
        text += "<列" + std::to_string(i) + ">" + std::to_string(i * 3) + "</列" + std::to_string(i) + ">";
    text += "</row><row><a>1</a></row></r>";
    auto doc = XmlDocument::parse(text);
    auto rows = xml::children(doc->root(), "row");
    XmlRow row(rows[0]);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(row.toInt("列", i), i * 3) << i;
    row.reset(rows[1]);
    EXPECT_EQ(row.toInt("a"), 1);
    EXPECT_FALSE(row.has("列5"));
    XmlRow none;
    EXPECT_FALSE(none.has("a"));
}

TEST(XmlTest, NumberConversions) {
    struct Case {
        const char* text;
        std::int32_t asInt;
        double asReal;
    };
    // The whole text must be a number, apart from spaces around it, so 12abc gives 0. The integer
    // is the real value cut towards zero and wrapped to 32 bits: 4294967297 is 2^32 + 1 and gives
    // 1, and 2147483648 becomes the lowest value.
    const Case cases[] = {
        {"", 0, 0},
        {"42", 42, 42},
        {" 7 ", 7, 7},
        {"350.9", 350, 350.9},
        {"-350.9", -350, -350.9},
        {"abc", 0, 0},
        {"12abc", 0, 0},
        {".5", 0, 0.5},
        {"1e3", 1000, 1000},
        {"0x1A", 26, 26},
        {"+3", 3, 3},
        {"-", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"4294967297", 1, 4294967297.0},
        {"2147483648", -2147483647 - 1, 2147483648.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xml::toInt(c.text), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(xml::toReal(c.text), c.asReal) << c.text;
    }
    EXPECT_TRUE(std::isinf(xml::toReal("1e400")));
    EXPECT_EQ(xml::toInt("1e400"), 0);
    EXPECT_EQ(xml::leadingInt("123abc"), 123);
    EXPECT_EQ(xml::leadingInt("abc"), 0);
    EXPECT_EQ(xml::leadingInt(""), 0);
    // Unlike toInt, leadingInt reads digits only: a sign stops it at once, while text after the
    // digits is ignored.
    EXPECT_EQ(xml::leadingInt("-5"), 0);
    EXPECT_EQ(xml::leadingInt("07"), 7);
}

TEST(XmlTest, ParseErrorsAndRelease) {
    EXPECT_THROW(XmlDocument::parse("<a><b></a>"), FormatError);
    EXPECT_THROW(XmlDocument::parse(""), FormatError);
    EXPECT_THROW(XmlDocument::parse("just text"), FormatError);
    // A byte-order mark and entities are handled; CDATA is text too.
    auto doc = XmlDocument::parse("\xEF\xBB\xBF<r><t>&lt;b&gt;x</t><c><![CDATA[<font>y</font>]]></c></r>");
    EXPECT_EQ(xml::childTextOr(doc->root(), "t"), "<b>x");
    EXPECT_EQ(xml::childTextOr(doc->root(), "c"), "<font>y</font>");
    EXPECT_FALSE(doc->empty());
    auto html = XmlDocument::parse("<r><n>a <font color=\"#fff\">b</font> c</n><m>plain &amp; text</m></r>");
    // Child elements come back as markup with their attributes, while entities in plain text are
    // decoded.
    EXPECT_EQ(xml::innerText(xml::child(html->root(), "n")), "a <font color=\"#fff\">b</font> c");
    EXPECT_EQ(xml::innerText(xml::child(html->root(), "m")), "plain & text");
    doc->release();
    EXPECT_TRUE(doc->empty());
    // After release, root still answers, with a node that has no children.
    EXPECT_TRUE(xml::children(doc->root()).empty());
}

TEST(XmlTest, NumberedNames) {
    // Both calls use the same buffer, so the second also shows that nothing of the first name is
    // left in it.
    std::string buf;
    EXPECT_EQ(xml::numbered(buf, "奖励", 12), "奖励12");
    EXPECT_EQ(xml::numbered(buf, "第", 2, "位开启道具ID"), "第2位开启道具ID");
}

}  // namespace
}  // namespace platform
