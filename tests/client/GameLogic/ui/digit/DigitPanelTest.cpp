// A pet skill's bonus as glyphs: the text, the frames and the pen positions,
// and the group drawn right-aligned on its target from the "element" clip.
#include <gtest/gtest.h>

#include "client/GameLogic/ui/digit/DigitPanel.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"

namespace {

using GameLogic::DigitPanel;
using Glyph = DigitPanel::Glyph;

TEST(DigitPanel, TextsFramesAndPositions) {
    struct Case {
        double value;
        std::string text;
        std::vector<Glyph> glyphs;
    } cases[] = {
        {0.05, "5%", {{1, 0}, {7, 11}, {12, 21}}},
        {120, "120", {{1, 0}, {3, 11}, {4, 18}, {2, 28}}},
        {1, "1", {{1, 0}, {3, 11}}},
        {0, "", {}},
        {0.15, "15%", {{1, 0}, {3, 11}, {7, 18}, {12, 28}}},  // the 5 stands 7 after the 1
        {0.51, "51%", {{1, 0}, {7, 11}, {3, 21}, {12, 31}}},  // the 1 a glyph width after the 5
        {2.5, "2.5", {{1, 0}, {4, 11}, {13, 21}, {7, 31}}},   // a point glyph, not a 0
        {0.07, "7%", {{1, 0}, {9, 11}, {12, 21}}},            // 100 x 0.07 rounded
        {12.345, "12.35", {{1, 0}, {3, 11}, {4, 18}, {13, 28}, {5, 38}, {7, 48}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DigitPanel::bonusText(c.value), c.text) << c.value;
        EXPECT_EQ(DigitPanel::layout(c.value), c.glyphs) << c.value;
    }
    // A narrow glyph is stretched to 10; a wider one keeps its width.
    EXPECT_EQ(DigitPanel::layout(120, 6), DigitPanel::layout(120, 10));
    EXPECT_EQ(DigitPanel::layout(0.05, 12)[1].x, 13);
}

TEST(DigitPanel, DrawsNothingWithoutTheGlyphClip) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    platform::SymbolTable art;
    auto target = std::make_shared<platform::Sprite>();
    auto box = std::make_shared<platform::Shape>();
    box->graphics().beginFill(0, 1);
    box->graphics().drawRect(0, 0, 64, 64);
    box->graphics().endFill();
    target->addChild(box);
    DigitPanel panel(0, target, art);
    panel.drawValue(0.05);
    EXPECT_TRUE(panel.groups().empty()) << "without the glyph clip nothing is drawn";
    panel.destory();
    EXPECT_EQ(target->numChildren(), 1);
}

}  // namespace
