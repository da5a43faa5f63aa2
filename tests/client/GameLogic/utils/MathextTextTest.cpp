// Markup (escaping of untrusted names), strings, lists and number helpers.
#include <gtest/gtest.h>

#include <map>

#include "client/GameLogic/utils/MathextServices.h"
#include "client/GameLogic/utils/mathext.h"
#include "platform/loop/EventLoop.h"

namespace GameLogic {
namespace {

TEST(MathextMarkup, HostileNameCannotInjectMarkupOrLinks) {
    // Contains all five characters that have to be escaped: both angle brackets, both quotes and
    // the ampersand.
    const std::string hostile = "<a href='event:pay'>x</a>&\"";
    const HtmlText colored = mathext::addColorToName(hostile, "#ff8500");
    EXPECT_EQ(colored.html,
              "<font color=\"#ff8500\">&lt;a href=&apos;event:pay&apos;&gt;x&lt;/a&gt;&amp;&quot;</font>");
    // The round trip works because tags are removed before entities are decoded. In the other
    // order the escaped text would turn into a tag and be stripped as well.
    EXPECT_EQ(mathext::removeHtml(colored.html), hostile);
    // The link parameter cannot leave its attribute either.
    EXPECT_EQ(mathext::addLinkToName("n", "1'><b>").html, "<a href='event:1&apos;&gt;&lt;b&gt;'>n</a>");
}

TEST(MathextMarkup, ClientMarkupNestsUnchanged) {
    // addColorToName returns an HtmlText, which addBoldToName wraps as it is. A plain string would
    // be escaped, so the type decides whether text counts as markup; passing the html member on as
    // a string would escape it a second time.
    EXPECT_EQ(mathext::addBoldToName(mathext::addColorToName("名", "#00FF00")).html,
              "<b><font color=\"#00FF00\">名</font></b>");
    // HtmlText::raw takes the text as finished markup without escaping it, so it suits markup the
    // client wrote itself and not names typed by players.
    EXPECT_EQ(mathext::addUnderlineToName(HtmlText::raw("<i>a</i>")).html, "<u><i>a</i></u>");
    EXPECT_EQ(mathext::addLinkToName("Bob", "player_7").html, "<a href='event:player_7'>Bob</a>");
    EXPECT_EQ(mathext::makeChatText("a<b"), "<rtf><text>a&lt;b</text><sprites/></rtf>");
    EXPECT_EQ(mathext::removeHtml("<font color='#fff'>a&amp;b</font>"), "a&b");
}

TEST(MathextStrings, DisplayWidthAndFixedStr) {
    EXPECT_EQ(mathext::getStrCharLength("ab"), 2);
    EXPECT_EQ(mathext::getStrCharLength("金币"), 4);
    // The step lies between codes 130 and 131: up to 130 a character counts as one unit, from 131
    // on as two.
    EXPECT_EQ(mathext::getStrCharLength("\u0082"), 1);  // code 130
    EXPECT_EQ(mathext::getStrCharLength("\u0083"), 2);  // code 131
    // Nine units are kept whole. From ten the text is cut to at most six units and given three
    // dots. In the third case five letters are followed by a two-unit character that would end at
    // unit seven, so the cut falls after five.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"abcdefghi", "abcdefghi"},  {"abcdefghij", "abcdef..."},
        {"abcde金币银", "abcde..."},  // the first wide character straddles the sixth unit
        {"金币银两铜", "金币银..."}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(mathext::getFixedStr(c.in), c.out) << c.in;
}

TEST(MathextStrings, SmallStringAndListHelpers) {
    // Without the last argument just the first match is replaced.
    EXPECT_EQ(mathext::replaceStr2ByStr1("|param1| and |param1|", "|param1|", "7"), "7 and |param1|");
    // The search text is taken literally: as a pattern, the dot would match the letters too and
    // the result would be five dashes.
    EXPECT_EQ(mathext::replaceStr2ByStr1("a.a.a", ".", "-", true), "a-a-a");
    // Returns the first index at which the second string differs from the first or has already
    // ended. It is not symmetric: when the first string is a prefix of the second, the answer is
    // -1.
    EXPECT_EQ(mathext::getIdxFrom2Str("abc", "abd"), 2);
    EXPECT_EQ(mathext::getIdxFrom2Str("abc", "ab"), 2);
    EXPECT_EQ(mathext::getIdxFrom2Str("ab", "abc"), -1);
    // The entry with the empty key is not counted, so three entries give a length of 2.
    std::map<std::string, int> m{{"", 1}, {"a", 2}, {"b", 3}};
    EXPECT_EQ(mathext::getLenOfObject(&m), 2);
    // The extra parentheses keep the comma of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((mathext::getLenOfObject<std::map<std::string, int>>(nullptr)), 0);
    std::vector<int> a{1}, b{2, 3};
    EXPECT_EQ(mathext::merge(&a, &b), std::vector<int>({1, 2, 3}));
    // With a null second list the result is empty, not a copy of the first.
    EXPECT_TRUE((mathext::merge<int>(&a, nullptr).empty()));
    EXPECT_EQ(mathext::makeStrList(3), (std::vector<std::string>{"Lv1", "Lv2", "Lv3"}));
    EXPECT_EQ(mathext::getChineseById(31002), "加载战斗技能...");
    EXPECT_EQ(mathext::getChineseById(30000), "加载战斗资源 ...");
}

TEST(MathextNumbers, SplitInt) {
    // Splits a number into consecutive integers that add up to it, choosing the shortest run: 15
    // gives 7 + 8, not 4 + 5 + 6. Powers of two such as 4 and 8 have no such run and give a single
    // 0. For 2, 0 and -5 the answer is a fixed pair of ones, so the sum does not hold for the last
    // two.
    const std::map<int, std::vector<int>> cases = {
        {1, {1}},
        {2, {1, 1}},
        {0, {1, 1}},
        {-5, {1, 1}},
        {3, {1, 2}},
        {9, {4, 5}},
        {15, {7, 8}},
        {4, {0}},
        {8, {0}},
        {6, {1, 2, 3}},
        // 1 + ... + 15 = 120 has runs of 2 or more; the last found is 39+40+41 (shortest)
        {120, {39, 40, 41}},
    };
    for (const auto& [n, want] : cases) EXPECT_EQ(mathext::splitInt(n), want) << n;
    // A long run folds its low part into one entry: 1 + ... + 12 = 78 -> 11 entries.
    auto folded = mathext::splitInt(1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18 +
                                    19 + 20 + 21 + 22 + 23 + 24 + 25 + 26 + 27 + 28 + 29 + 30 + 31 + 32 + 33 + 34 + 35 +
                                    36 + 37 + 38 + 39 + 40 + 41 + 42 + 43 + 44 + 45 + 46 + 47 + 48 + 49 + 50 + 51 + 52 +
                                    53 + 54 + 55 + 56 + 57 + 58 + 59 + 60 + 61 + 62 + 63 + 64);  // 2080
    // Just the total is checked, because entries may be merged: whatever the grouping, it must
    // come to 64 * 65 / 2 = 2080.
    int sum = 0;
    for (int v : folded) sum += v;
    EXPECT_EQ(sum, 2080);
}

TEST(MathextNumbers, HashAndGameValues) {
    // Each step multiplies by 131 and adds the next code: 97, then 97 * 131 + 98 = 12805, then
    // 12805 * 131 + 99 = 1677554.
    EXPECT_EQ(mathext::BKDRHash("abc"), 1677554);
    EXPECT_EQ(mathext::BKDRHash(""), 0);
    // The hash wraps many times here, yet it must never come out negative.
    EXPECT_GE(mathext::BKDRHash("a much longer text that overflows 32 bits many times"), 0);
    // Directions run clockwise in eighths from 0, straight up, with y growing downwards: 3 is down
    // right, 5 down left, 7 up left. Two equal points have no direction and give 7, the same as up
    // left, so the caller has to tell them apart.
    EXPECT_EQ(mathext::getDirByTwoPoints({0, 0}, {0, 0}), 7);
    EXPECT_EQ(mathext::getDirByTwoPoints({0, 0}, {0, -3}), 0);
    EXPECT_EQ(mathext::getDirByTwoPoints({0, 0}, {2, 2}), 3);
    EXPECT_EQ(mathext::getDirByTwoPoints({0, 0}, {-1, -1}), 7);
    // 8 lies outside the directions 0 to 7 and leaves the position as it is.
    EXPECT_EQ(mathext::getNextPos({3, 3}, 8), platform::Point(3, 3));
    EXPECT_EQ(mathext::getNextPos({3, 3}, 5), platform::Point(2, 4));
    // Counts the thresholds reached: 5 reaches 1, 3 and 5, so the level is 3. The result does not
    // drop below 1, even for a value under the first threshold.
    EXPECT_EQ(mathext::getZhuanshuLv(5, {1, 3, 5, 7}), 3);
    EXPECT_EQ(mathext::getZhuanshuLv(0, {1, 3, 5, 7}), 1);
    EXPECT_EQ(mathext::getZhuanshuLv(9, {1, 3, 5, 7}), 4);
    // Half of 101 is 50.5 and the fraction is dropped, giving -50 and not -51. The third case
    // moves by the full height.
    EXPECT_EQ(mathext::getEffecOffsetY(-15000, 101), -50);
    EXPECT_EQ(mathext::getEffecOffsetY(0, 101), 0);
    EXPECT_EQ(mathext::getEffecOffsetY(35000, 101), -101);
    EXPECT_EQ(mathext::getPosTypeByEffId(0), 2);
    EXPECT_EQ(mathext::getPosTypeByEffId(25000), 0);
    EXPECT_EQ(mathext::getMaicharterId(2, 1), 6);
    EXPECT_EQ(mathext::getMaicharterId(3, 0), 0);
    // The values lie on the edges: 80 and 103 are inside the range while 79 and 104 are out, and
    // 245 is a single gap between 244 and 246.
    for (int t : {79, 104, 245}) EXPECT_FALSE(mathext::isNeedNumberToPercetn(t)) << t;
    for (int t : {80, 103, 244, 246}) EXPECT_TRUE(mathext::isNeedNumberToPercetn(t)) << t;
}

TEST(MathextNumbers, PolygonAndRandom) {
    std::vector<platform::Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A point lying on an edge counts as inside.
    EXPECT_TRUE(mathext::InsidePolygon(square, {10, 5}));
    EXPECT_TRUE(mathext::InsidePolygon(square, {5, 5}));
    EXPECT_FALSE(mathext::InsidePolygon(square, {11, 5}));
    EXPECT_FALSE(mathext::InsidePolygon({}, {0, 0}));
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    auto& random = loop.services().ensure<GameLogic::RandomServices>();
    random.source = [] { return 0.999999; };
    // A source value just under 1 must reach the upper bound, so the range includes both ends; 0.0
    // below gives the lower one.
    EXPECT_EQ(mathext::getRandom(0, 1), 1u);
    random.source = [] { return 0.0; };
    EXPECT_EQ(mathext::getRandom(5, 9), 5u);
}

}  // namespace
}  // namespace GameLogic
