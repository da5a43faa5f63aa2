/*
 * Feeds JSON text to parseMovieDescription and checks either the description it returns or the
 * message of the FormatError it throws. Accepted input covers timelines, keys, button states and
 * the defaults filled in for absent values; refused input sits in one table that pairs a small
 * document with text its error message must contain. wrap() supplies the format name and version
 * around a symbol list, so that a test spells out only the symbols and root it is about. The tests
 * share no state, but one of them reads the format's documentation from the source tree.
 */
#include "platform/movie/MovieFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Error.h"

using namespace platform;

namespace {

// `symbols` is pasted between the brackets as it stands, so several symbols need their own commas.
// `root` must be a complete JSON value with its braces; when it is empty the key is left out
// altogether, which tests an absent root rather than an empty one.
std::string wrap(const std::string& symbols, const std::string& root = "") {
    std::string s = R"({"format":"velmora-movie","version":1,"symbols":[)" + symbols + "]";
    if (!root.empty()) s += R"(,"root":)" + root;
    return s + "}";
}

TEST(MovieFormat, ParsesClipTimeline) {
    // No frameCount is given, so the length has to come from the children: glow ends at frame 4,
    // coin at 3 and tail names frame 5, which makes 5.
    const auto d = parseMovieDescription(wrap(R"(
        {"name":"Coin","kind":"bitmap","file":"images/coin.png","smoothing":false},
        {"name":"Spark","kind":"clip","labels":{"start":1,"burst":3},"children":[
          {"name":"glow","frames":[1,4],"shape":[{"type":"circle","radius":8,"fill":"#FFEE88"}],
           "blendMode":"add","x":1,"keys":[{"frame":3,"scaleX":2,"alpha":0.5}]},
          {"name":"coin","frames":[2,3],"symbol":"Coin"},
          {"name":"tail","frames":5,"placeholder":{"width":10,"height":4}}]})"));
    const SymbolSpec* spark = d.find("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->kind, SymbolKind::Clip);
    EXPECT_EQ(spark->clip.frameCount, 5);  // the last frame used
    // One entry per frame, at index frame - 1: "burst" on frame 3 lands at index 2, and frames
    // without a label hold an empty string.
    EXPECT_EQ(spark->clip.labels, (std::vector<std::string>{"start", "", "burst", "", ""}));
    const Placement& glow = spark->clip.children[0];
    EXPECT_EQ(glow.firstFrame, 1);
    EXPECT_EQ(glow.lastFrame, 4);
    // The index is that of the last key at or before the frame. The only key is at frame 3, so
    // frame 2 has none yet (-1) and frame 4 is still under key 0.
    EXPECT_EQ(glow.keyIndexAt(2), -1);
    EXPECT_EQ(glow.keyIndexAt(4), 0);
    EXPECT_EQ(glow.propsAt(2).scaleX, 1.0);      // the default before the key
    EXPECT_EQ(glow.propsAt(2).y, std::nullopt);  // no key touches it
    EXPECT_EQ(glow.propsAt(3).scaleX, 2.0);
    EXPECT_EQ(glow.propsAt(3).x, 1.0);                             // own value kept under the key
    EXPECT_EQ(spark->clip.children[2].placeholder.label, "tail");  // label defaults to the name
    // tail gives no colour, so this is the default one.
    EXPECT_EQ(spark->clip.children[2].placeholder.color, 0xC0C0C0u);
    EXPECT_FALSE(d.find("Coin")->smoothing);
    EXPECT_EQ(d.files(), std::vector<std::string>{"images/coin.png"});
    EXPECT_EQ(d.root.frameCount, 1);  // absent root: one empty frame
}

TEST(MovieFormat, ChildWithoutFramesSpansTheClip) {
    const auto d = parseMovieDescription(wrap(R"({"name":"C","kind":"clip","frameCount":6,"children":[
        {"name":"a","placeholder":{"width":1,"height":1}}]})"));
    // The child gives no range and the clip states its length, so the 6 can come only from the
    // clip's frameCount.
    EXPECT_EQ(d.find("C")->clip.children[0].lastFrame, 6);
}

TEST(MovieFormat, ButtonStatesDefaultToUp) {
    // "over" and "hit" are left out and must both take the content of "up", while "down" keeps its
    // own. The colours also cover two more spellings: a "0x" string and a plain number, beside the
    // "#" form used above.
    const auto d = parseMovieDescription(wrap(R"({"name":"B","kind":"button",
        "up":[{"placeholder":{"width":8,"height":8,"color":"0x112233"}}],
        "down":[{"placeholder":{"width":8,"height":8,"color":4477}}]})"));
    const auto& b = d.find("B")->button;
    // An ASSERT, because the next line indexes the vector.
    ASSERT_EQ(b.over.size(), 1u);
    EXPECT_EQ(b.over[0].placeholder.color, 0x112233u);
    EXPECT_EQ(b.hit[0].placeholder.color, 0x112233u);
    EXPECT_EQ(b.down[0].placeholder.color, 4477u);
}

// The example of the format's documentation stays valid.
TEST(MovieFormat, DocumentedExampleParses) {
    // The build must define this macro as the path of the source tree. If the document cannot be
    // opened, the text stays empty and the first ASSERT below stops the test.
    const char* source = VELMORA_SOURCE_DIR;
    std::ifstream in(std::string(source) + "/docs/movie-format.md");
    std::stringstream doc;
    doc << in.rdbuf();
    const std::string text = doc.str();
    const std::size_t example = text.find("## Example");
    ASSERT_NE(example, std::string::npos);
    // Searching from the heading on skips any JSON block that stands earlier in the document.
    const std::size_t begin = text.find("```json\n", example);
    ASSERT_NE(begin, std::string::npos);
    // 8 is the length of the opening fence with its line break (3 + 4 + 1). Starting behind it
    // keeps the opening fence from being taken for the closing one.
    const std::size_t end = text.find("```", begin + 8);
    const auto d = parseMovieDescription(text.substr(begin + 8, end - begin - 8));
    ASSERT_NE(d.find("Spark"), nullptr);
    // These numbers describe the documented example, so a change to its timeline or root has to be
    // repeated here.
    EXPECT_EQ(d.find("Spark")->clip.frameCount, 4);
    EXPECT_EQ(d.find("Spark")->clip.children[1].firstFrame, 2);
    EXPECT_EQ(d.root.children.size(), 2u);
}

TEST(MovieFormat, ExtensionIsAddedOnlyWhenMissing) {
    EXPECT_EQ(withMovieExtension("ui/dialog/Login"), "ui/dialog/Login.vmv");
    EXPECT_EQ(withMovieExtension("ui/dialog/Login.vmv"), "ui/dialog/Login.vmv");
    // The dot belongs to a folder, not to the file name, so it does not count as an extension.
    EXPECT_EQ(withMovieExtension("ui.v2/dialog"), "ui.v2/dialog.vmv");
}

// Each malformed description is rejected with a message naming the place.
TEST(MovieFormat, RejectsMalformedDescriptions) {
    // `needle` is only a part of the expected message, so the wording around it may change without
    // breaking the case.
    struct Case {
        std::string json;
        std::string needle;
    };
    // The first four rows are written without wrap(), since they are about the header that wrap()
    // would fill in correctly. Two rows let a symbol contain itself, once directly (A in A) and
    // once through another symbol (A holds B, B holds A); both must be refused, as building such
    // an instance would have no end.
    const Case cases[] = {
        {"not json", "not valid JSON"},
        {R"({"format":"other","version":1})", "format"},
        {R"({"format":"velmora-movie","version":2})", "newer"},
        {R"({"format":"velmora-movie"})", "version"},
        {wrap(R"({"name":"A","kind":"clip","childs":[]})"), "symbol 'A': unknown key \"childs\""},
        {wrap(R"({"name":"A","kind":"movie"})"), "unknown kind"},
        {wrap(R"({"name":"A","kind":"sprite"},{"name":"A","kind":"sprite"})"), "symbol 'A': defined twice"},
        {wrap(R"({"name":"A","kind":"sprite","children":[{"symbol":"Nope"}]})"),
         "symbol 'A': children: no symbol named 'Nope'"},
        {wrap(
             R"({"name":"A","kind":"sprite","children":[{"symbol":"B"}]},{"name":"B","kind":"clip","children":[{"symbol":"A"}]})"),
         "contains"},
        {wrap(R"({"name":"A","kind":"sprite","children":[{"symbol":"A"}]})"), "contains"},
        {wrap(R"({"name":"A","kind":"bitmap","file":"../x.png"})"), "symbol 'A'.file"},
        {wrap(R"({"name":"A","kind":"bitmap","file":"/etc/x.png"})"), "relative"},
        {wrap(R"({"name":"A","kind":"bitmap"})"), "missing \"file\""},
        {wrap(R"({"name":"S","kind":"sound","file":"a.ogg"},{"name":"A","kind":"sprite","children":[{"symbol":"S"}]})"),
         "sound 'S'"},
        {wrap(
             R"({"name":"A","kind":"clip","frameCount":2,"children":[{"frames":[1,3],"placeholder":{"width":1,"height":1}}]})"),
         "frame 3"},
        {wrap(R"({"name":"A","kind":"clip","children":[{"frames":[3,1],"placeholder":{"width":1,"height":1}}]})"),
         "before the first"},
        {wrap(R"({"name":"A","kind":"clip","labels":{"a":1,"b":1}})"), "two labels"},
        {wrap(
             R"({"name":"A","kind":"clip","children":[{"frames":[1,2],"placeholder":{"width":1,"height":1},"keys":[{"frame":3,"x":1}]}]})"),
         "outside"},
        {wrap(
             R"({"name":"A","kind":"clip","children":[{"placeholder":{"width":1,"height":1},"keys":[{"frame":2,"x":1},{"frame":2,"y":1}]}]})"),
         "ascend"},
        {wrap(R"({"name":"A","kind":"sprite","children":[{"frames":2,"placeholder":{"width":1,"height":1}}]})"),
         "unknown key \"frames\""},
        {wrap(R"({"name":"A","kind":"sprite","children":[{"placeholder":{"width":-1,"height":1}}]})"), "out of range"},
        {wrap(R"({"name":"A","kind":"sprite","children":[{"name":"x"}]})"), "exactly one"},
        {wrap(
             R"({"name":"A","kind":"sprite","children":[{"placeholder":{"width":1,"height":1},"x":1,"matrix":[1,0,0,1,0,0]}]})"),
         "matrix"},
        {wrap(R"({"name":"A","kind":"sprite","children":[{"placeholder":{"width":1,"height":1},"blendMode":"glow"}]})"),
         "blend mode"},
        {wrap(
             R"({"name":"A","kind":"sprite","children":[{"placeholder":{"width":1,"height":1},"filters":[{"type":"bevel"}]}]})"),
         "unknown filter"},
        {wrap(R"({"name":"A","kind":"shape","graphics":[{"type":"rect","width":1,"height":1}]})"),
         "\"fill\" or a \"line\""},
        {wrap(R"({"name":"A","kind":"shape","graphics":[{"type":"rect","width":1,"height":1,"fill":"#12345"}]})"),
         "colour"},
        {wrap(R"({"name":"A","kind":"text","width":10})"), "missing \"height\""},
        {wrap(R"({"name":"A","kind":"sprite"})", R"({"children":[{"symbol":"B"}]})"),
         "root: children: no symbol named 'B'"},
    };
    // A chain in which S0 holds S1, S1 holds S2 and so on up to S99, which holds S100. All
    // references resolve and none leads back, so depth is the only ground for refusing it.
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += (i ? "," : "") + std::string(R"({"name":"S)") + std::to_string(i) +
                R"(","kind":"sprite","children":[{"symbol":"S)" + std::to_string(i + 1) + R"("}]})";
    // S100 has no children and closes the chain; without it the last reference would name an
    // unknown symbol and give a different error.
    deep += R"(,{"name":"S100","kind":"sprite"})";
    // The chain is built at run time, so the fixed table is copied into a vector that can take one
    // more row.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({wrap(deep), "nested more than"});
    for (const auto& c : all) {
        // A try block instead of EXPECT_THROW, because the message has to be examined too. An
        // exception of another type is not caught here and fails the test.
        try {
            parseMovieDescription(c.json);
            // Reached only when the parser returned normally. ADD_FAILURE does not leave the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.needle), std::string::npos) << e.what() << "\n  for: " << c.json;
        }
    }
}

}  // namespace
