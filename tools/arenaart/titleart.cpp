// titleart OUTDIR REALMS.xml
// Writes the title picture of every realm of the realm table (its <index> and
// <境界名称> columns) as OUTDIR/chenghao<index>.png, 88 x 88: a medal in the
// realm's metal (a dark rim, a lit ring, a shaded face with a four-pointed
// star and one pip per level) and the realm's name on a ribbon across its
// foot, so that the title panel names the realm it shows. The same table gives
// the same pictures.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "platform/xml/Xml.h"
#include "tools/artkit/KitArt.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSize = 88;

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }

// Ring, face and mark colours of each level, in turn.
struct Metal {
    Rgb ring, face, mark;
};
const std::array<Metal, 8> kMetals{{
    {hex(0x8A7A66), hex(0x4A4036), hex(0xD8CCB8)},  // iron
    {hex(0xC07A3C), hex(0x6A3818), hex(0xFFD098)},  // bronze
    {hex(0xC8D0D8), hex(0x505C6A), hex(0xFFFFFF)},  // silver
    {hex(0x6CA8E0), hex(0x1C3C6C), hex(0xD8F0FF)},  // sapphire
    {hex(0xA87CE8), hex(0x382068), hex(0xF0E0FF)},  // amethyst
    {hex(0xF0C048), hex(0x7A4A0C), hex(0xFFF4C0)},  // gold
    {hex(0x5CD0A0), hex(0x0E503A), hex(0xE0FFF0)},  // jade
    {hex(0xFF8C6A), hex(0x70101C), hex(0xFFE89C)},  // ruby
}};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void source(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
}

void medal(cairo_t* cr, const Metal& m, int level) {
    const double cx = kSize / 2.0, cy = 36, r = 34;
    source(cr, hex(0x2A1A0C));
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    // The ring, lit from the top left.
    auto* ring = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    const Rgb lit = mix(m.ring, hex(0xFFFFFF), 0.45);
    cairo_pattern_add_color_stop_rgb(ring, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(ring, 1, m.ring.r * 0.7, m.ring.g * 0.7, m.ring.b * 0.7);
    cairo_set_source(cr, ring);
    circle(cr, cx, cy, r - 3);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    // The face, brighter at its centre.
    auto* face = cairo_pattern_create_radial(cx - 6, cy - 8, 2, cx, cy, r - 9);
    const Rgb glow = mix(m.face, m.ring, 0.55);
    cairo_pattern_add_color_stop_rgb(face, 0, glow.r, glow.g, glow.b);
    cairo_pattern_add_color_stop_rgb(face, 1, m.face.r, m.face.g, m.face.b);
    cairo_set_source(cr, face);
    circle(cr, cx, cy, r - 9);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // The four-pointed star.
    const double sr = 17, sy = cy - 3;
    cairo_move_to(cr, cx, sy - sr);
    cairo_curve_to(cr, cx + 3, sy - 3, cx + 3, sy - 3, cx + sr, sy);
    cairo_curve_to(cr, cx + 3, sy + 3, cx + 3, sy + 3, cx, sy + sr);
    cairo_curve_to(cr, cx - 3, sy + 3, cx - 3, sy + 3, cx - sr, sy);
    cairo_curve_to(cr, cx - 3, sy - 3, cx - 3, sy - 3, cx, sy - sr);
    cairo_close_path(cr);
    source(cr, m.mark);
    cairo_fill(cr);
    // One pip per level on an arc over the star.
    const int pips = level + 1;
    for (int k = 0; k < pips; ++k) {
        const double a = -std::numbers::pi / 2 + (k - (pips - 1) / 2.0) * 0.3;
        circle(cr, cx + (r - 6) * std::cos(a), cy + (r - 6) * std::sin(a), 2.4);
    }
    source(cr, m.mark);
    cairo_fill(cr);
}

// The ribbon: a band with notched tails, darker than the ring, the name on it.
void ribbon(cairo_t* cr, const Metal& m, const std::string& name) {
    const double top = 58, h = 24, left = 3, right = kSize - 3, tail = 8;
    const Rgb band = mix(m.face, hex(0x000000), 0.25);
    // The tails, folded behind the band.
    for (int side : {-1, 1}) {
        const double edge = side < 0 ? left : right;
        const double in = edge - side * (tail + 6);
        cairo_move_to(cr, edge, top + 4);
        cairo_line_to(cr, in, top + 4);
        cairo_line_to(cr, in, top + h + 4);
        cairo_line_to(cr, edge, top + h + 4);
        cairo_line_to(cr, edge - side * 5, top + h / 2 + 4);
        cairo_close_path(cr);
    }
    source(cr, mix(band, hex(0x000000), 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, left + tail, top, right - left - 2 * tail, h);
    source(cr, band);
    cairo_fill_preserve(cr);
    source(cr, m.ring);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The game's own text layout, in its fonts.
    platform::ResolvedTextFormat format;
    format.font = "";
    format.size = 15;
    format.bold = true;
    format.color = 0xFFF1C8;
    platform::TextLayout text;
    text.layout(platform::parseHtmlText(platform::escapeHtml(name), format), format, 0, 0);
    const double x = (kSize - text.textWidth()) / 2.0, y = top + (h - text.textHeight()) / 2.0;
    // A dark edge round the letters, then the letters in cream: legible on any metal.
    text.recolor([](std::uint32_t) { return 0xFF1A0E04u; });
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) text.draw(cr, x + dx * 1.2, y + dy * 1.2);
    text.recolor({});
    text.draw(cr, x, y);
}

void writeTitle(const fs::path& file, int level, const std::string& name) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    auto* cr = cairo_create(surface);
    const Metal& m = kMetals[static_cast<std::size_t>(level) % kMetals.size()];
    medal(cr, m, level);
    ribbon(cr, m, name);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    artkit::writePng(file, surface);
    cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: titleart OUTDIR REALMS.xml" << std::endl;
        return 2;
    }
    try {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("no realm table at ") + argv[2]);
        std::stringstream text;
        text << in.rdbuf();
        const auto doc = platform::XmlDocument::parse(text.str());
        int written = 0;
        platform::xml::forEachChild(doc->root(), [&](platform::XmlNode row) {
            const std::string index(platform::xml::childTextOr(row, "index"));
            const std::string name(platform::xml::childTextOr(row, "境界名称"));
            if (index.empty() || name.empty()) return;
            const int level = platform::xml::toInt(index);
            if (level < 0) throw std::runtime_error("a realm level below 0: " + index);
            writeTitle(fs::path(argv[1]) / ("chenghao" + std::to_string(level) + ".png"), level, name);
            ++written;
        });
        if (written == 0) throw std::runtime_error(std::string("no realm in ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "titleart: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
