#pragma once
// DigitPanel: a pet skill's bonus value (加成值 of its 技能 row) drawn over an
// icon holder from the glyph clip "element": frame 1 the plus sign, frames 2
// to 11 the digits 0 to 9, frame 12 the per-cent sign, frame 13 the decimal
// point. A value strictly between 0 and 1 is a fraction, drawn as a
// percentage (0.05 as +5%); any other value as it is (120 as +120, 2.5 as
// +2.5), both rounded to the two decimals the tables hold; 0 draws nothing.
//
// The glyphs start with the plus at x 0; each next glyph stands 7 further when
// the character before it is a 1 and its own width (at least 10) otherwise;
// the per-cent sign 10 after the last digit. The group is right-aligned in the
// target: x = target width - group width - right margin, y = the top offset.
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Sprite;
class SymbolTable;
}  // namespace platform

namespace GameLogic {

class DigitPanel {
public:
    static constexpr int PLUS_FRAME = 1;
    static constexpr int PERCENT_FRAME = 12;
    static constexpr int POINT_FRAME = 13;
    static constexpr double MIN_GLYPH_WIDTH = 10;

    struct Glyph {
        int frame = 0;
        double x = 0;
        bool operator==(const Glyph&) const = default;
    };

    // The text drawn for a value ("5%", "120", "2.5"; "" for 0).
    static std::string bonusText(double value);
    // The glyphs of a value, each glyph `glyphWidth` wide (at least 10); none for 0.
    static std::vector<Glyph> layout(double value, double glyphWidth = MIN_GLYPH_WIDTH);

    // The mediator argument of the design is not needed.
    DigitPanel(int skillId, std::shared_ptr<platform::DisplayObjectContainer> target, const platform::SymbolTable& art);
    ~DigitPanel();

    int skillId = 0;
    std::shared_ptr<platform::DisplayObjectContainer> sp;

    // Draws the skill's bonus onto the target (see above).
    void setDigit(double rightMargin = 0, double topOffset = 5);
    // Draws a given value (the skill's is read by setDigit).
    void drawValue(double value, double rightMargin = 0, double topOffset = 5);
    // Takes every drawn group off its parent.
    void destory();
    const std::vector<std::shared_ptr<platform::Sprite>>& groups() const { return groups_; }

private:
    const platform::SymbolTable& art_;
    std::vector<std::shared_ptr<platform::Sprite>> groups_;
};

}  // namespace GameLogic
