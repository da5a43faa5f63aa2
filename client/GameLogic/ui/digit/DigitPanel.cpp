/*
 * Turns a value into text, the text into glyph frames with positions, and those into clips grouped
 * in one sprite on the target. bonusText and layout are static and touch no display object;
 * drawValue builds on them, and setDigit feeds it from the skill's row. Each draw adds a further
 * group and leaves earlier ones in place, so a redraw needs destory first.
 */
#include "client/GameLogic/ui/digit/DigitPanel.h"

#include <cmath>
#include <cstdio>

#include "client/utils/ConfigResManager.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"

namespace GameLogic {

namespace {

// The shortest text of a value rounded to two decimals ("5", "2.5", "0.25").
std::string twoDecimals(double v) {
    const double rounded = std::round(v * 100) / 100;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The format always writes a point and two digits, so stripping zeros stops at the point: 120
    // goes from "120.00" to "120." to "120". A tiny negative such as -0.001 ends as "-0", hence
    // the last check.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string DigitPanel::bonusText(double value) {
    // NaN and the infinities give no text either, so nothing is drawn for them.
    if (value == 0 || !std::isfinite(value)) return "";
    if (value > 0 && value < 1) return twoDecimals(value * 100) + "%";
    return twoDecimals(value);
}

std::vector<DigitPanel::Glyph> DigitPanel::layout(double value, double glyphWidth) {
    const std::string text = bonusText(value);
    std::vector<Glyph> out;
    if (text.empty()) return out;
    const double w = std::max(glyphWidth, MIN_GLYPH_WIDTH);
    out.push_back({PLUS_FRAME, 0});
    // The pen starts at 1 although the plus stands at 0. For 120 at width 10 the digits land at
    // 11, 18 (only 7 after the 1) and 28; for 5% the digit is at 11 and the sign at 21.
    double pen = 1;
    char previous = 0;
    bool percent = false;
    for (char c : text) {
        if (c == '%') {
            percent = true;
            continue;
        }
        const int frame = c == '.' ? POINT_FRAME : (c >= '0' && c <= '9' ? c - '0' + 2 : 2);
        const double x = previous == '1' ? pen + 7 : pen + w;
        out.push_back({frame, x});
        pen = x;
        previous = c;
    }
    if (percent) out.push_back({PERCENT_FRAME, pen + 10});
    return out;
}

DigitPanel::DigitPanel(int id, std::shared_ptr<platform::DisplayObjectContainer> target,
                       const platform::SymbolTable& art)
    : skillId(id), sp(std::move(target)), art_(art) {}

DigitPanel::~DigitPanel() { destory(); }

void DigitPanel::setDigit(double rightMargin, double topOffset) {
    auto row = utils::ConfigResManager::instance().getPetSkillIcon(skillId);
    if (!row) return;
    drawValue(row->petaddNum, rightMargin, topOffset);
}

void DigitPanel::drawValue(double value, double rightMargin, double topOffset) {
    if (!sp) return;
    // This clip only supplies the glyph width that layout needs and is never added to the target.
    auto probe = art_.createMovieClip("element");
    if (!probe) return;
    const auto glyphs = layout(value, probe->width());
    if (glyphs.empty()) return;
    auto group = std::make_shared<platform::Sprite>();
    group->setName("digits");
    group->setMouseEnabled(false);
    for (const auto& g : glyphs) {
        auto clip = art_.createMovieClip("element");
        if (!clip) break;
        clip->gotoAndStop(g.frame);
        // The width is checked after the frame is set, as glyphs can differ in width. A frame with
        // no width is left alone.
        if (clip->width() > 0 && clip->width() < MIN_GLYPH_WIDTH) clip->setWidth(MIN_GLYPH_WIDTH);
        clip->setX(g.x);
        clip->setY(g.frame == PLUS_FRAME ? 2 : 0);
        group->addChild(clip);
    }
    sp->addChild(group);
    group->setX(sp->width() - group->width() - rightMargin);
    group->setY(topOffset);
    groups_.push_back(std::move(group));
}

void DigitPanel::destory() {
    for (auto& g : groups_)
        if (auto* parent = g->parent()) parent->removeChild(*g);
    groups_.clear();
}

}  // namespace GameLogic
