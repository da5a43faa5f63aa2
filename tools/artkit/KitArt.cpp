/*
 * Turns JSON drawing lists into cairo pictures and settles which silhouette and palette an id
 * gets. The kit is passed into each call that needs it, since nothing here keeps it. headItems()
 * takes a character's ready list or fills a template through appearance() and fillTokens(),
 * picture() paints a list on a new surface, and writePng() stores that. Tokens must be filled
 * before painting, because colour() reads hex digits only.
 */
#include "tools/artkit/KitArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace artkit {

using platform::JsonValue;

JsonValue loadKit(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("no art kit file at " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return platform::Json::parse(text.str());
}

namespace {

// Looks the token up with its '$' still on, so palette keys carry it too. The replacement is not
// looked up again, so a palette value must be a final colour.
void fillColour(JsonValue& holder, const char* key, const JsonValue& palette) {
    if (!holder.contains(key) || !holder[key].is_string()) return;
    const std::string value = holder[key].get<std::string>();
    if (value.empty() || value[0] != '$') return;
    if (!palette.contains(value)) throw std::runtime_error("the palette has no colour " + value);
    holder[key] = palette[value];
}

void colour(cairo_t* cr, const JsonValue& c, double alpha) {
    const std::string s = c.get<std::string>();
    // Skips one character for "#" and two otherwise, as for "0x": "#ff8000" and "0xff8000" both
    // give 255, 128 and 0, handed to cairo as 1.0, 0.502 and 0.0.
    const unsigned rgb = static_cast<unsigned>(std::stoul(s.substr(s[0] == '#' ? 1 : 2), nullptr, 16));
    cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

double num(const JsonValue& item, const char* key) { return item.contains(key) ? item[key].get<double>() : 0.0; }

void outline(cairo_t* cr, const JsonValue& points) {
    bool first = true;
    for (const auto& p : points) {
        if (first)
            cairo_move_to(cr, p[0].get<double>(), p[1].get<double>());
        else
            cairo_line_to(cr, p[0].get<double>(), p[1].get<double>());
        first = false;
    }
    cairo_close_path(cr);
}

void shapePath(cairo_t* cr, const JsonValue& item) {
    const std::string type = item.at("type").get<std::string>();
    const double x = num(item, "x"), y = num(item, "y"), w = num(item, "width"), h = num(item, "height");
    cairo_new_path(cr);
    if (type == "rect") {
        cairo_rectangle(cr, x, y, w, h);
    } else if (type == "roundRect") {
        // Half of the shorter side caps the radius so that the corner arcs cannot overlap: a 40 x
        // 10 box with radius 8 gets min(8, 20, 5) = 5.
        const double r = std::min({num(item, "radius"), w / 2, h / 2});
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
        cairo_close_path(cr);
    } else if (type == "circle") {
        cairo_arc(cr, x, y, num(item, "radius"), 0, 2 * std::numbers::pi);
    } else if (type == "ellipse") {
        // A zero scale would put the cairo context into an error state and stop all later drawing;
        // returning here leaves an empty path, which paints nothing.
        if (w <= 0 || h <= 0) return;
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        // Restoring drops the scale but keeps the path, so a line drawn later is equally thick all
        // round.
        cairo_restore(cr);
    } else if (type == "path") {
        if (item.contains("contours"))
            for (const auto& c : item["contours"]) outline(cr, c);
        else
            outline(cr, item.at("points"));
    } else {
        throw std::runtime_error("the kit draws no item of type " + type);
    }
}

}  // namespace

JsonValue fillTokens(const JsonValue& items, const JsonValue& palette) {
    JsonValue out = items;
    for (auto& item : out) {
        fillColour(item, "fill", palette);
        if (item.contains("line")) fillColour(item["line"], "color", palette);
    }
    return out;
}

void paint(cairo_t* cr, const JsonValue& items) {
    // With this rule a contour inside another cuts a hole, whichever way its points run.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& item : items) {
        shapePath(cr, item);
        // The fill comes first so that the line lies over its edge. The preserving fill keeps the
        // path for the stroke, where cairo_fill() would clear it.
        if (item.contains("fill")) {
            colour(cr, item["fill"], item.contains("fillAlpha") ? item["fillAlpha"].get<double>() : 1.0);
            if (item.contains("line"))
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (item.contains("line")) {
            const auto& line = item["line"];
            colour(cr, line.at("color"), line.contains("alpha") ? line["alpha"].get<double>() : 1.0);
            cairo_set_line_width(cr, line.contains("thickness") ? line["thickness"].get<double>() : 1.0);
            cairo_stroke(cr);
        }
    }
}

namespace {

// Ignores the sign and wraps round the list, so with 5 entries both 7 and -7 pick entry 2. The
// list needs at least one entry, as its size is the divisor.
const JsonValue& pick(const JsonValue& list, int n) {
    return list.at(static_cast<std::size_t>(n < 0 ? -n : n) % list.size());
}

const JsonValue* character(const JsonValue& kit, int id) {
    if (!kit.contains("characters")) return nullptr;
    const auto& all = kit["characters"];
    const std::string key = std::to_string(id);
    return all.contains(key) ? &all[key] : nullptr;
}

}  // namespace

Appearance appearance(const JsonValue& kit, int id) {
    if (const JsonValue* c = character(kit, id)) return {c->at("silhouette").get<std::string>(), c->at("palette")};
    JsonValue palette = pick(kit.at("palettes"), id);
    // Only palettes from the shared list get $back from $dark; a named character's palette is
    // returned as stored.
    palette["$back"] = palette.at("$dark");
    return {pick(kit.at("silhouettes"), id).get<std::string>(), palette};
}

JsonValue headItems(const JsonValue& kit, const std::string& list, int id) {
    static const std::map<std::string, std::string> own = {
        {"heads", "head"}, {"lineups", "lineup"}, {"portraits", "portrait"}};
    // A character's own list comes back with no tokens filled, so its colours must already be
    // plain.
    if (const JsonValue* c = character(kit, id)) return c->at(own.at(list));
    const Appearance a = appearance(kit, id);
    return fillTokens(kit.at(list).at(a.silhouette), a.palette);
}

cairo_surface_t* picture(int w, int h, const JsonValue& items) {
    // The caller owns this surface and must release it with cairo_surface_destroy().
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    auto* cr = cairo_create(surface);
    paint(cr, items);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

void writePng(const std::filesystem::path& file, cairo_surface_t* surface) {
    std::filesystem::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace artkit
