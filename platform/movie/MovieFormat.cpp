/*
 * Turns the JSON text of a movie description into a checked MovieDescription and answers questions
 * about the result, such as what properties a placement has on a frame. parseMovieDescription()
 * walks the JSON from the top down: nested readers take a Node, first reject unknown keys, then
 * fill a plain struct. Shapes and ranges are checked while reading, but references between symbols
 * wait until the whole list is read, so symbols may stand in any order. A failed check throws
 * FormatError with the place of the trouble, so a caller gets a whole description or none. The
 * result holds copies and does not refer to the JSON.
 */
#include "platform/movie/MovieFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>

#include "platform/core/Error.h"

namespace platform {

using nlohmann::json;

// Looks for a dot in the last path segment alone, so a dot in a folder name does not count as an
// extension: "ui.v2/intro" gets kMovieExtension appended, while "ui/intro.dat" comes back as it
// is.
std::string withMovieExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string out(path);
    if (last.find('.') == std::string_view::npos) out += kMovieExtension;
    return out;
}

const char* symbolKindName(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::Clip: return "clip";
    case SymbolKind::Sprite: return "sprite";
    case SymbolKind::Button: return "button";
    case SymbolKind::Bitmap: return "bitmap";
    case SymbolKind::Shape: return "shape";
    case SymbolKind::Text: return "text";
    case SymbolKind::Sound: return "sound";
    }
    // Reached for a value that is none of the enumerators. The switch has no default case, so a
    // compiler that warns about unhandled enumerators can point here when a kind is added.
    return "?";
}

// The tests ask whether a property is present, not whether it is true or non-zero: an `over` with
// x = 0 or visible = false does replace the earlier value. Properties absent from `over` keep what
// they had, so calling this repeatedly layers changes with the last one winning. A new property
// needs a line here, and its default in propsAt().
void PlacementProps::overlay(const PlacementProps& over) {
    if (over.x) x = over.x;
    if (over.y) y = over.y;
    if (over.scaleX) scaleX = over.scaleX;
    if (over.scaleY) scaleY = over.scaleY;
    if (over.rotation) rotation = over.rotation;
    if (over.matrix) matrix = over.matrix;
    if (over.alpha) alpha = over.alpha;
    if (over.visible) visible = over.visible;
    if (over.blendMode) blendMode = over.blendMode;
    if (over.colorTransform) colorTransform = over.colorTransform;
    if (over.filters) filters = over.filters;
}

// Index of the last key at or before `frame`, or -1 when the frame comes before the first key or
// there are no keys. With keys on frames 3 and 7, frame 2 gives -1, frame 5 gives 0 and frame 7
// gives 1. The loop stops at the first later key, so it relies on the ascending order that
// readPlacement() enforces.
int Placement::keyIndexAt(int frame) const {
    int found = -1;
    for (std::size_t i = 0; i < keys.size() && keys[i].first <= frame; ++i) found = static_cast<int>(i);
    return found;
}

// Layers three sources, later ones winning: defaults for the keyed properties, the placement's own
// properties, then the keys up to `frame` in order. Take a placement with x = 10, a key on frame 5
// with alpha 0.5 and a key on frame 8 with x = 40. Frame 3 gives x 10 and alpha 1, frame 6 gives x
// 10 and alpha 0.5, frame 8 gives x 40 and alpha 0.5.
PlacementProps Placement::propsAt(int frame) const {
    // A property that some key sets has a value on every frame: its default
    // until a key or the placement itself says otherwise. So a frame without
    // the key's change shows the child as it was before the change.
    PlacementProps p;
    // Goes over the keys of later frames too, unlike the loop below: a property first keyed on
    // frame 8 must already have a value on frame 3, or going back from 8 to 3 would leave the
    // keyed value standing. Properties that neither a key nor the placement sets stay absent from
    // the result.
    for (const auto& [f, k] : keys) {
        if (k.x) p.x = 0;
        if (k.y) p.y = 0;
        if (k.scaleX) p.scaleX = 1;
        if (k.scaleY) p.scaleY = 1;
        if (k.rotation) p.rotation = 0;
        if (k.matrix) p.matrix = std::array<double, 6>{1, 0, 0, 1, 0, 0};
        if (k.alpha) p.alpha = 1;
        if (k.visible) p.visible = true;
        if (k.blendMode) p.blendMode = "normal";
        if (k.colorTransform) p.colorTransform = ColorTransformSpec{};
        if (k.filters) p.filters = std::vector<FilterSpec>{};
    }
    p.overlay(props);
    // Keys ascend, so the first one past `frame` ends the work. Each key adds only what it sets;
    // values of earlier keys carry on until a later key sets the same property.
    for (const auto& [f, k] : keys) {
        if (f > frame) break;
        p.overlay(k);
    }
    return p;
}

// The pointer goes into `symbols`, so it holds only while that vector is neither changed nor
// destroyed. Returns null for an unknown name. `index` maps a name to a position, and the two must
// be kept in step.
const SymbolSpec* MovieDescription::find(std::string_view name) const {
    auto it = index.find(std::string(name));
    return it == index.end() ? nullptr : &symbols[it->second];
}

// File names in the order of first use, each listed once even when several symbols share a file.
// The search through `out` is linear for each bitmap or sound symbol.
std::vector<std::string> MovieDescription::files() const {
    std::vector<std::string> out;
    for (const auto& s : symbols) {
        if ((s.kind == SymbolKind::Bitmap || s.kind == SymbolKind::Sound) &&
            std::find(out.begin(), out.end(), s.file) == out.end())
            out.push_back(s.file);
    }
    return out;
}

namespace {

// Reads one JSON value with the path of keys that led to it, so that every
// error says where it is ("symbol 'Spark': children[1].keys[0].frame: ...").
class Node {
public:
    // Keeps a reference to the JSON value, so the document must outlive the Node;
    // parseMovieDescription() holds it for the whole read. A child Node refers to the element
    // itself and has its own copy of the path, so it may outlive the Node it was taken from.
    Node(const json& v, std::string where) : v_(v), where_(std::move(where)) {}

    // Marked noreturn, which lets readers such as color() end in a call to it without returning a
    // value, and lets code after a failed check count on the check having held.
    [[noreturn]] void fail(const std::string& what) const { throw FormatError("movie.json: " + where_ + ": " + what); }

    const json& raw() const { return v_; }
    const std::string& where() const { return where_; }

    // False as well when the value is not an object. A key whose value is null counts as present,
    // so the typed readers then reject it instead of falling back to a default.
    bool has(const char* key) const { return v_.contains(key); }
    // A missing key makes the JSON library throw its own exception, without the path. Callers
    // therefore test has() first, or use required() or the opt readers, which do so themselves.
    Node at(const char* key) const { return Node(v_.at(key), where_ + "." + key); }
    Node at(std::size_t i) const { return Node(v_.at(i), where_ + "[" + std::to_string(i) + "]"); }

    // Checks the type and the key names, not whether needed keys are there. Without it a misspelt
    // optional key would go unnoticed, as the opt readers leave the default in place when their
    // key is absent. A key added to the format must be added to the list of its reader as well.
    void expectObject(std::initializer_list<const char*> allowed) const {
        if (!v_.is_object()) fail("expected an object");
        for (const auto& item : v_.items()) {
            const std::string& key = item.key();
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
                fail("unknown key \"" + key + "\"");
        }
    }
    std::size_t arraySize() const {
        if (!v_.is_array()) fail("expected a list");
        return v_.size();
    }

    double number() const {
        if (!v_.is_number()) fail("expected a number");
        const double d = v_.get<double>();
        // Must come before any range test: a NaN compares false with both limits and would pass as
        // being in range.
        if (!std::isfinite(d)) fail("expected a finite number");
        return d;
    }
    double number(double lo, double hi) const {
        const double d = number();
        if (d < lo || d > hi) fail("out of range");
        return d;
    }
    int integer(int lo, int hi) const {
        const double d = number();
        // Judges the value, not its spelling, so 12 and 12.0 both pass and 12.5 fails. The range
        // is tested before the cast because converting a double that does not fit an int is
        // undefined.
        if (d != std::floor(d) || d < lo || d > hi)
            fail("expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return static_cast<int>(d);
    }
    bool boolean() const {
        if (!v_.is_boolean()) fail("expected true or false");
        return v_.get<bool>();
    }
    std::string string() const {
        if (!v_.is_string()) fail("expected a text");
        return v_.get<std::string>();
    }
    // Accepts a plain number or a text of exactly six hex digits after "#" or "0x". "#FF8000" and
    // 16744448 give the same colour. Short forms such as "#F80" are refused, as is a text without
    // a prefix.
    std::uint32_t color() const {
        if (v_.is_number_unsigned() || v_.is_number_integer()) {
            const auto n = v_.get<long long>();
            // An unsigned number too large for long long comes out negative in the conversion
            // above, so the test for n < 0 catches it too.
            if (n < 0 || n > 0xFFFFFF) fail("colour out of range");
            return static_cast<std::uint32_t>(n);
        }
        if (v_.is_string()) {
            std::string s = v_.get<std::string>();
            std::string_view digits = s;
            if (digits.starts_with("#"))
                digits.remove_prefix(1);
            else if (digits.starts_with("0x") || digits.starts_with("0X"))
                digits.remove_prefix(2);
            else
                fail("expected a colour \"#RRGGBB\"");
            // The cast to unsigned char is needed because isxdigit is undefined for negative char
            // values, which non-ASCII bytes can have. Once six hex digits are certain, the stoul
            // below can neither throw nor overflow.
            if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(),
                                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
                fail("expected a colour \"#RRGGBB\"");
            return static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, 16));
        }
        fail("expected a colour");
    }

    // Leaves `out` untouched when the key is absent, so the caller sets the default before the
    // call. The glow filter depends on this: it changes the defaults first and reads the keys
    // afterwards. The other opt readers work the same way.
    void optNumber(const char* key, double& out) const {
        if (has(key)) out = at(key).number();
    }
    void optNumber(const char* key, double& out, double lo, double hi) const {
        if (has(key)) out = at(key).number(lo, hi);
    }
    void optBool(const char* key, bool& out) const {
        if (has(key)) out = at(key).boolean();
    }
    void optColor(const char* key, std::uint32_t& out) const {
        if (has(key)) out = at(key).color();
    }
    double required(const char* key, double lo, double hi) const {
        if (!has(key)) fail("missing \"" + std::string(key) + "\"");
        return at(key).number(lo, hi);
    }

private:
    const json& v_;
    std::string where_;
};

// Bounds more than positions: readProps() applies it to scales and rotation too, and the drawing
// and text readers use it as the upper limit of sizes.
constexpr double kMaxCoord = 1e7;
constexpr int kMaxFrames = 100000;
constexpr int kMaxNesting = 64;

// Built on the first call and shared from then on. readProps() checks against this set, so a blend
// mode missing here is rejected when the movie is read.
const std::set<std::string>& blendModes() {
    static const std::set<std::string> modes = {"normal",  "add",    "screen",     "multiply", "invert",
                                                "lighten", "darken", "difference", "overlay",  "hardlight",
                                                "erase",   "alpha",  "layer"};
    return modes;
}

// Keys of a placement that describe its transform and appearance (and may
// appear in frame keys).
#define VELMORA_PROP_KEYS \
    "x", "y", "scaleX", "scaleY", "rotation", "matrix", "alpha", "visible", "blendMode", "colorTransform", "filters"

std::vector<FilterSpec> readFilters(const Node& n) {
    std::vector<FilterSpec> out;
    const std::size_t count = n.arraySize();
    for (std::size_t i = 0; i < count; ++i) {
        const Node f = n.at(i);
        // The type has to be read before the key check, since the set of allowed keys depends on
        // it. Testing for an object first turns a bare number or text in the list into an error
        // that names its index.
        if (!f.raw().is_object() || !f.has("type")) f.fail("expected a filter with a \"type\"");
        const std::string type = f.at("type").string();
        FilterSpec s;
        if (type == "glow" || type == "dropShadow") {
            f.expectObject(
                {"type", "color", "alpha", "blurX", "blurY", "strength", "inner", "knockout", "distance", "angle"});
            s.type = type == "glow" ? FilterSpec::Type::Glow : FilterSpec::Type::DropShadow;
            // Glow and drop shadow share one key list, so the two keys that a glow does not take
            // are refused here. Its defaults must be set before the reads below, which would
            // otherwise be overwritten; a drop shadow keeps the defaults of FilterSpec.
            if (s.type == FilterSpec::Type::Glow) {
                s.color = 0xFF0000;  // the classic glow default
                s.blurX = s.blurY = 6;
                s.strength = 2;
                if (f.has("distance") || f.has("angle")) f.fail("\"distance\" and \"angle\" are for drop shadows");
            }
            f.optColor("color", s.color);
            f.optNumber("alpha", s.alpha, 0, 1);
            f.optNumber("blurX", s.blurX, 0, 255);
            f.optNumber("blurY", s.blurY, 0, 255);
            f.optNumber("strength", s.strength, 0, 255);
            f.optNumber("distance", s.distance, -kMaxCoord, kMaxCoord);
            f.optNumber("angle", s.angle);
            f.optBool("inner", s.inner);
            f.optBool("knockout", s.knockout);
        } else if (type == "blur") {
            f.expectObject({"type", "blurX", "blurY"});
            s.type = FilterSpec::Type::Blur;
            f.optNumber("blurX", s.blurX, 0, 255);
            f.optNumber("blurY", s.blurY, 0, 255);
        } else if (type == "colorMatrix") {
            f.expectObject({"type", "matrix"});
            s.type = FilterSpec::Type::ColorMatrix;
            if (!f.has("matrix")) f.fail("missing \"matrix\"");
            const Node m = f.at("matrix");
            // The exact count guards the loop below, which writes one matrix entry for each
            // number.
            if (m.arraySize() != 20) m.fail("expected 20 numbers");
            for (std::size_t k = 0; k < 20; ++k) s.matrix[k] = m.at(k).number();
        } else {
            f.at("type").fail("unknown filter \"" + type + "\"");
        }
        out.push_back(s);
    }
    return out;
}

// Reads the property keys present in `n` (the caller has checked the key set).
PlacementProps readProps(const Node& n) {
    // Only the keys present are set; an absent one stays empty, which overlay() reads as "no
    // change". Filling in defaults here would make every frame key reset the properties it does
    // not mention.
    PlacementProps p;
    auto num = [&](const char* key, std::optional<double>& out) {
        if (n.has(key)) out = n.at(key).number(-kMaxCoord, kMaxCoord);
    };
    num("x", p.x);
    num("y", p.y);
    num("scaleX", p.scaleX);
    num("scaleY", p.scaleY);
    num("rotation", p.rotation);
    if (n.has("matrix")) {
        // Has to follow the five reads above, as it uses the filled optionals to learn which keys
        // were given. Presence is what counts, so even "x": 0 next to a matrix is an error.
        if (p.x || p.y || p.scaleX || p.scaleY || p.rotation)
            n.fail("\"matrix\" replaces x, y, scaleX, scaleY and rotation; give one or the other");
        const Node m = n.at("matrix");
        if (m.arraySize() != 6) m.fail("expected [a, b, c, d, tx, ty]");
        std::array<double, 6> mat{};
        for (std::size_t i = 0; i < 6; ++i) mat[i] = m.at(i).number(-kMaxCoord, kMaxCoord);
        p.matrix = mat;
    }
    if (n.has("alpha")) p.alpha = n.at("alpha").number(0, 1);
    if (n.has("visible")) p.visible = n.at("visible").boolean();
    if (n.has("blendMode")) {
        const std::string mode = n.at("blendMode").string();
        if (!blendModes().count(mode)) n.at("blendMode").fail("unknown blend mode \"" + mode + "\"");
        p.blendMode = mode;
    }
    if (n.has("colorTransform")) {
        const Node c = n.at("colorTransform");
        c.expectObject({"redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier", "redOffset",
                        "greenOffset", "blueOffset", "alphaOffset"});
        ColorTransformSpec ct;
        c.optNumber("redMultiplier", ct.redMultiplier, -255, 255);
        c.optNumber("greenMultiplier", ct.greenMultiplier, -255, 255);
        c.optNumber("blueMultiplier", ct.blueMultiplier, -255, 255);
        c.optNumber("alphaMultiplier", ct.alphaMultiplier, -255, 255);
        c.optNumber("redOffset", ct.redOffset, -255, 255);
        c.optNumber("greenOffset", ct.greenOffset, -255, 255);
        c.optNumber("blueOffset", ct.blueOffset, -255, 255);
        c.optNumber("alphaOffset", ct.alphaOffset, -255, 255);
        p.colorTransform = ct;
    }
    // An empty list is not the same as no key: it sets an empty set of filters, so a frame key can
    // take away filters that the placement or an earlier key gave.
    if (n.has("filters")) p.filters = readFilters(n.at("filters"));
    return p;
}

std::vector<DrawItem> readDrawing(const Node& n) {
    std::vector<DrawItem> out;
    const std::size_t count = n.arraySize();
    for (std::size_t i = 0; i < count; ++i) {
        const Node d = n.at(i);
        if (!d.raw().is_object() || !d.has("type")) d.fail("expected a drawing item with a \"type\"");
        const std::string type = d.at("type").string();
        DrawItem item;
        if (type == "rect" || type == "roundRect" || type == "ellipse") {
            // Only the rounded rectangle lists "radius", so a radius on a plain rectangle or an
            // ellipse is reported as an unknown key instead of being dropped.
            if (type == "roundRect")
                d.expectObject({"type", "x", "y", "width", "height", "radius", "fill", "fillAlpha", "line"});
            else
                d.expectObject({"type", "x", "y", "width", "height", "fill", "fillAlpha", "line"});
            item.type = type == "rect"      ? DrawItem::Type::Rect
                        : type == "ellipse" ? DrawItem::Type::Ellipse
                                            : DrawItem::Type::RoundRect;
            d.optNumber("x", item.x, -kMaxCoord, kMaxCoord);
            d.optNumber("y", item.y, -kMaxCoord, kMaxCoord);
            item.width = d.required("width", 0, kMaxCoord);
            item.height = d.required("height", 0, kMaxCoord);
            if (item.type == DrawItem::Type::RoundRect) item.radius = d.required("radius", 0, kMaxCoord);
        } else if (type == "circle") {
            d.expectObject({"type", "x", "y", "radius", "fill", "fillAlpha", "line"});
            item.type = DrawItem::Type::Circle;
            d.optNumber("x", item.x, -kMaxCoord, kMaxCoord);
            d.optNumber("y", item.y, -kMaxCoord, kMaxCoord);
            item.radius = d.required("radius", 0, kMaxCoord);
        } else if (type == "path") {
            d.expectObject({"type", "points", "contours", "fill", "fillAlpha", "line"});
            item.type = DrawItem::Type::Path;
            // Reads one outline as a list of [x, y] pairs. Both path forms go through it: "points"
            // is a single outline and "contours" a list of them, and each ends up in
            // item.contours, so users of a DrawItem have one form to handle.
            auto readContour = [&](const Node& c) {
                std::vector<std::array<double, 2>> pts;
                const std::size_t np = c.arraySize();
                if (np < 2) c.fail("an outline needs at least two points");
                for (std::size_t k = 0; k < np; ++k) {
                    const Node pt = c.at(k);
                    if (pt.arraySize() != 2) pt.fail("expected [x, y]");
                    // The index is written as std::size_t because a literal 0 also converts to a
                    // null const char*, which would make the call to at() ambiguous.
                    pts.push_back({pt.at(std::size_t{0}).number(-kMaxCoord, kMaxCoord),
                                   pt.at(std::size_t{1}).number(-kMaxCoord, kMaxCoord)});
                }
                return pts;
            };
            // Equal answers mean both keys or neither, and both cases are errors.
            if (d.has("points") == d.has("contours")) d.fail("a path needs \"points\" or \"contours\"");
            if (d.has("points")) {
                item.contours.push_back(readContour(d.at("points")));
            } else {
                const Node cs = d.at("contours");
                const std::size_t nc = cs.arraySize();
                if (nc == 0) cs.fail("expected at least one outline");
                for (std::size_t k = 0; k < nc; ++k) item.contours.push_back(readContour(cs.at(k)));
            }
        } else {
            d.at("type").fail("unknown drawing item \"" + type + "\"");
        }
        if (d.has("fill")) item.fill = d.at("fill").color();
        d.optNumber("fillAlpha", item.fillAlpha, 0, 1);
        if (d.has("line")) {
            const Node l = d.at("line");
            l.expectObject({"thickness", "color", "alpha"});
            // An empty "line" object is enough to ask for a line: the defaults of LineSpec stand,
            // and item.line counts as set in the check below.
            LineSpec line;
            l.optNumber("thickness", line.thickness, 0, 255);
            l.optColor("color", line.color);
            l.optNumber("alpha", line.alpha, 0, 1);
            item.line = line;
        }
        if (!item.fill && !item.line) d.fail("a drawing item needs a \"fill\" or a \"line\"");
        out.push_back(std::move(item));
    }
    return out;
}

// Shared by text symbols and text written straight into a placement. It does not check for unknown
// keys, because a symbol also carries "name" and "kind"; each caller runs expectObject() with its
// own list first.
void readTextKeys(const Node& n, TextSpec& t) {
    t.width = n.required("width", 0, kMaxCoord);
    t.height = n.required("height", 0, kMaxCoord);
    if (n.has("text")) t.text = n.at("text").string();
    n.optBool("html", t.html);
    n.optBool("multiline", t.multiline);
    n.optBool("wordWrap", t.wordWrap);
    n.optBool("selectable", t.selectable);
    if (n.has("format")) {
        const Node f = n.at("format");
        f.expectObject({"font", "size", "color", "bold", "italic", "align", "leading"});
        if (f.has("font")) t.format.font = f.at("font").string();
        f.optNumber("size", t.format.size, 1, 1000);
        f.optColor("color", t.format.color);
        f.optBool("bold", t.format.bold);
        f.optBool("italic", t.format.italic);
        if (f.has("align")) {
            t.format.align = f.at("align").string();
            // The test runs only when "align" is given, so the default of the format is not
            // checked against these names.
            if (t.format.align != "left" && t.format.align != "center" && t.format.align != "right")
                f.at("align").fail("expected \"left\", \"center\" or \"right\"");
        }
        f.optNumber("leading", t.format.leading, -1000, 1000);
    }
}

TextSpec readInlineText(const Node& n) {
    n.expectObject({"width", "height", "text", "html", "multiline", "wordWrap", "selectable", "format"});
    TextSpec t;
    readTextKeys(n, t);
    return t;
}

// A relative archive path without "..", backslashes or empty segments.
void checkFilePath(const Node& n, const std::string& path) {
    // NUL bytes are refused along with the rest, since a C string API would take the path to end
    // there.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        n.fail("expected a relative file path");
    // Walks the segments between slashes. The loop runs while start <= size, not <, so that a
    // trailing slash is seen: for "art/", start reaches 4, the segment is empty and the path
    // fails. After the last segment, start becomes size + 1 and the loop ends.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view seg(path.data() + start, end - start);
        if (seg.empty() || seg == "." || seg == "..")
            n.fail("expected a relative file path without \".\" or \"..\" segments");
        start = end + 1;
    }
    if (path == kMovieDescriptionEntry) n.fail("a symbol cannot use the description file");
}

// Reads a frame range: absent = the whole clip, n, or [first, last].
void readFrames(const Node& p, Placement& pl, int frameCountHint) {
    // The clip's frame count is not known yet at this point, so a child without "frames" gets
    // first frame 1 and the 0 that its caller passes. readClipBody() replaces that 0 once the
    // count is settled; code running before then must treat a last frame of 0 as open.
    if (!p.has("frames")) {
        pl.firstFrame = 1;
        pl.lastFrame = frameCountHint;  // 0 = "to the end", resolved later
        return;
    }
    const Node f = p.at("frames");
    if (f.raw().is_array()) {
        if (f.arraySize() != 2) f.fail("expected [first, last]");
        pl.firstFrame = f.at(std::size_t{0}).integer(1, kMaxFrames);
        pl.lastFrame = f.at(std::size_t{1}).integer(1, kMaxFrames);
        if (pl.lastFrame < pl.firstFrame) f.fail("the last frame comes before the first");
    } else {
        pl.firstFrame = pl.lastFrame = f.integer(1, kMaxFrames);
    }
}

// onTimeline: the placement belongs to a clip (frames and keys allowed).
Placement readPlacement(const Node& p, bool onTimeline) {
    // Children of sprites and button states have no timeline, so "frames" and "keys" are unknown
    // keys there and fail, rather than being read and having no effect.
    if (onTimeline)
        p.expectObject({"symbol", "placeholder", "shape", "text", "name", "frames", "keys", VELMORA_PROP_KEYS});
    else
        p.expectObject({"symbol", "placeholder", "shape", "text", "name", VELMORA_PROP_KEYS});
    Placement pl;
    // Adds up the presence of the four content keys. Two kinds in one child are refused as well as
    // none, so the order of the branches below never decides between them.
    const int contents = int(p.has("symbol")) + int(p.has("placeholder")) + int(p.has("shape")) + int(p.has("text"));
    if (contents != 1) p.fail("a child needs exactly one of \"symbol\", \"placeholder\", \"shape\" or \"text\"");
    if (p.has("name")) pl.name = p.at("name").string();
    if (p.has("symbol")) {
        pl.content = Placement::Content::Symbol;
        pl.symbol = p.at("symbol").string();
    } else if (p.has("placeholder")) {
        pl.content = Placement::Content::Placeholder;
        const Node b = p.at("placeholder");
        b.expectObject({"width", "height", "color", "label"});
        pl.placeholder.width = b.required("width", 0, kMaxCoord);
        pl.placeholder.height = b.required("height", 0, kMaxCoord);
        b.optColor("color", pl.placeholder.color);
        // Falls back on the child's name, which is why "name" is read before the content. With
        // neither given, the label is pl.name as it was constructed.
        pl.placeholder.label = b.has("label") ? b.at("label").string() : pl.name;
    } else if (p.has("shape")) {
        pl.content = Placement::Content::Shape;
        pl.shape = readDrawing(p.at("shape"));
    } else {
        pl.content = Placement::Content::Text;
        pl.text = readInlineText(p.at("text"));
    }
    pl.props = readProps(p);
    if (onTimeline) {
        readFrames(p, pl, 0);
        if (p.has("keys")) {
            const Node ks = p.at("keys");
            const std::size_t nk = ks.arraySize();
            int last = 0;
            for (std::size_t i = 0; i < nk; ++i) {
                const Node k = ks.at(i);
                k.expectObject({"frame", VELMORA_PROP_KEYS});
                if (!k.has("frame")) k.fail("missing \"frame\"");
                const int frame = k.at("frame").integer(1, kMaxFrames);
                // Strictly ascending, so two keys on one frame fail as well. keyIndexAt() and
                // propsAt() stop at the first later key and would miss changes in an unordered
                // list. Starting `last` at 0 lets a first key on frame 1 pass.
                if (frame <= last) k.fail("key frames must ascend");
                // With an open range (last frame 0) there is no upper limit to test yet. Such a
                // key either stretches the clip in readClipBody() or fails there against a given
                // frameCount.
                if (frame < pl.firstFrame || (pl.lastFrame != 0 && frame > pl.lastFrame))
                    k.fail("key frame outside the child's frames");
                last = frame;
                pl.keys.emplace_back(frame, readProps(k));
            }
        }
    }
    return pl;
}

std::vector<Placement> readPlacements(const Node& n, bool onTimeline) {
    std::vector<Placement> out;
    const std::size_t count = n.arraySize();
    for (std::size_t i = 0; i < count; ++i) out.push_back(readPlacement(n.at(i), onTimeline));
    return out;
}

// Reads a clip body (the keys of a clip symbol, or the root).
void readClipBody(const Node& n, ClipSpec& clip) {
    // 0 means that no count was given. It cannot be confused with a count from the file, since
    // integer() accepts nothing below 1.
    int frameCount = 0;
    if (n.has("frameCount")) frameCount = n.at("frameCount").integer(1, kMaxFrames);
    if (n.has("children")) clip.children = readPlacements(n.at("children"), true);
    std::vector<std::pair<std::string, int>> labels;
    if (n.has("labels")) {
        const Node l = n.at("labels");
        if (!l.raw().is_object()) l.fail("expected an object of label: frame");
        for (const auto& [label, _] : l.raw().items()) {
            if (label.empty()) l.fail("a label cannot be empty");
            labels.emplace_back(label, l.at(label.c_str()).integer(1, kMaxFrames));
        }
    }
    // The default frame count is the last frame anything uses.
    int used = 1;
    // Open ranges still have a last frame of 0 here and add nothing beyond their first frame, so
    // their last key is looked at separately. With a child on [3, 8], an open child with a key on
    // frame 12 and a label on frame 10, `used` is 12. Without a frameCount the clip gets 12
    // frames; with a frameCount of 10 it is an error.
    for (const auto& c : clip.children) {
        used = std::max({used, c.firstFrame, c.lastFrame});
        if (!c.keys.empty()) used = std::max(used, c.keys.back().first);
    }
    for (const auto& [_, f] : labels) used = std::max(used, f);
    if (frameCount == 0)
        frameCount = used;
    else if (used > frameCount)
        n.fail("a child or label uses frame " + std::to_string(used) + " of a clip with " + std::to_string(frameCount) +
               " frames");
    clip.frameCount = frameCount;
    // Closes the open ranges, which must wait until the frame count is final. In the example
    // above, the open child now runs from frame 1 to 12.
    for (auto& c : clip.children)
        if (c.lastFrame == 0) c.lastFrame = frameCount;
    // One slot per frame, empty where there is no label; the label of frame 10 stands at index 9.
    // The check of `used` against the frame count keeps f - 1 inside the vector. A second label on
    // a frame fails, as a slot holds one name.
    clip.labels.assign(static_cast<std::size_t>(frameCount), std::string());
    for (const auto& [label, f] : labels) {
        auto& slot = clip.labels[static_cast<std::size_t>(f - 1)];
        if (!slot.empty())
            n.at("labels").fail("frame " + std::to_string(f) + " has two labels (\"" + slot + "\", \"" + label + "\")");
        slot = label;
    }
}

SymbolSpec readSymbol(const Node& n) {
    if (!n.raw().is_object()) n.fail("expected a symbol object");
    if (!n.has("name")) n.fail("a symbol needs a \"name\"");
    SymbolSpec s;
    s.name = n.at("name").string();
    if (s.name.empty()) n.fail("a symbol name cannot be empty");
    // Starts the path afresh with the symbol's name, so later errors read "symbol
    // 'Spark'.children[1]" instead of giving a position in the symbol list. Errors before this
    // point can give only that position.
    const Node in(n.raw(), "symbol '" + s.name + "'");
    if (!in.has("kind")) in.fail("missing \"kind\"");
    const std::string kind = in.at("kind").string();
    if (kind == "clip") {
        in.expectObject({"name", "kind", "frameCount", "labels", "children"});
        s.kind = SymbolKind::Clip;
        readClipBody(in, s.clip);
    } else if (kind == "sprite") {
        in.expectObject({"name", "kind", "children"});
        s.kind = SymbolKind::Sprite;
        if (in.has("children")) s.clip.children = readPlacements(in.at("children"), false);
        // A sprite has no "labels" key, but it gets the one-slot table of a single unlabelled
        // frame, in the same form that readClipBody() gives a clip.
        s.clip.labels.assign(1, std::string());
    } else if (kind == "button") {
        in.expectObject({"name", "kind", "up", "over", "down", "hit"});
        s.kind = SymbolKind::Button;
        if (in.has("up")) s.button.up = readPlacements(in.at("up"), false);
        // A state that is not given becomes a copy of "up". An empty list counts as given, so
        // "over": [] makes a state without children. "up" must be read first for the copies to
        // have content.
        s.button.over = in.has("over") ? readPlacements(in.at("over"), false) : s.button.up;
        s.button.down = in.has("down") ? readPlacements(in.at("down"), false) : s.button.up;
        s.button.hit = in.has("hit") ? readPlacements(in.at("hit"), false) : s.button.up;
    } else if (kind == "bitmap" || kind == "sound") {
        if (kind == "bitmap")
            in.expectObject({"name", "kind", "file", "smoothing"});
        else
            in.expectObject({"name", "kind", "file"});
        s.kind = kind == "bitmap" ? SymbolKind::Bitmap : SymbolKind::Sound;
        if (!in.has("file")) in.fail("missing \"file\"");
        s.file = in.at("file").string();
        checkFilePath(in.at("file"), s.file);
        // Has an effect for bitmaps alone: a sound carrying "smoothing" has already failed the key
        // check above.
        in.optBool("smoothing", s.smoothing);
    } else if (kind == "shape") {
        in.expectObject({"name", "kind", "graphics"});
        s.kind = SymbolKind::Shape;
        if (!in.has("graphics")) in.fail("missing \"graphics\"");
        s.graphics = readDrawing(in.at("graphics"));
    } else if (kind == "text") {
        in.expectObject(
            {"name", "kind", "width", "height", "text", "html", "multiline", "wordWrap", "selectable", "format"});
        s.kind = SymbolKind::Text;
        readTextKeys(in, s.text);
    } else {
        in.at("kind").fail("unknown kind \"" + kind + "\"");
    }
    return s;
}

// Every placement of a symbol (all button states included).
void forEachPlacement(const SymbolSpec& s, const std::function<void(const Placement&, const char*)>& fn) {
    // Needs no test of the kind, because readSymbol() fills only the lists that belong to the
    // symbol's kind and the others are empty. Button states copied from "up" are visited again; as
    // "up" comes before them, a bad reference is reported under the list it was written in.
    for (const auto& p : s.clip.children) fn(p, "children");
    for (const auto& p : s.button.up) fn(p, "up");
    for (const auto& p : s.button.over) fn(p, "over");
    for (const auto& p : s.button.down) fn(p, "down");
    for (const auto& p : s.button.hit) fn(p, "hit");
}

// Needs every symbol to be in `d.index` already, so it runs after the list and the root are read.
// The first pass shows that each placed symbol exists and is not a sound; the second looks for
// symbols that contain themselves.
void checkReferences(const MovieDescription& d) {
    auto checkOne = [&](const std::string& owner, const Placement& p, const char* list) {
        if (p.content != Placement::Content::Symbol) return;
        const SymbolSpec* target = d.find(p.symbol);
        if (!target)
            throw FormatError("movie.json: " + owner + ": " + list + ": no symbol named '" + p.symbol +
                              "' in this movie");
        if (target->kind == SymbolKind::Sound)
            throw FormatError("movie.json: " + owner + ": " + list + ": sound '" + p.symbol +
                              "' cannot be placed as a child");
    };
    for (const auto& s : d.symbols)
        forEachPlacement(s,
                         [&](const Placement& p, const char* list) { checkOne("symbol '" + s.name + "'", p, list); });
    for (const auto& p : d.root.children) checkOne("root", p, "children");

    // A symbol may not contain itself: depth-first search with colours.
    // Nesting is also bounded, so that instantiation cannot run out of stack.
    enum class Mark { None, Active, Done };
    // None is not visited yet, Active is on the path being followed, Done is finished. Meeting an
    // Active symbol means a loop, as when A holds B and B holds A. Meeting a Done one is ordinary
    // sharing, so A may hold B twice.
    std::vector<Mark> marks(d.symbols.size(), Mark::None);
    int depth = 0;
    std::function<void(std::size_t)> visit = [&](std::size_t i) {
        if (++depth > kMaxNesting)
            throw FormatError("movie.json: symbol '" + d.symbols[i].name + "': symbols nested more than " +
                              std::to_string(kMaxNesting) + " deep");
        marks[i] = Mark::Active;
        forEachPlacement(d.symbols[i], [&](const Placement& p, const char*) {
            if (p.content != Placement::Content::Symbol) return;
            // at() finds the name because the first pass has already refused unknown ones.
            const std::size_t j = d.index.at(p.symbol);
            if (marks[j] == Mark::Active)
                throw FormatError("movie.json: symbol '" + d.symbols[i].name + "': contains '" + p.symbol +
                                  "', which contains it in turn");
            if (marks[j] == Mark::None) visit(j);
        });
        marks[i] = Mark::Done;
        --depth;
    };
    // Starts from each symbol not reached yet, so a loop is found even among symbols that the root
    // never places. The root itself needs no visit: it has no entry in the symbol list, so no
    // placement can name it.
    for (std::size_t i = 0; i < d.symbols.size(); ++i)
        if (marks[i] == Mark::None) visit(i);
}

}  // namespace

#undef VELMORA_PROP_KEYS

MovieDescription parseMovieDescription(std::string_view text) {
    // The last argument turns the parser's exceptions off; bad input gives a discarded value
    // instead, which the next line turns into a FormatError. `doc` must stay alive until the end,
    // as the Nodes below refer into it.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) throw FormatError("movie.json: not valid JSON");
    const Node top(doc, "top level");
    top.expectObject({"format", "version", "symbols", "root"});
    // The type is tested before string() is called, so a number here gives the same message as a
    // wrong text.
    if (!top.has("format") || !top.at("format").raw().is_string() || top.at("format").string() != "velmora-movie")
        top.fail("\"format\" must be \"velmora-movie\"");
    MovieDescription d;
    if (!top.has("version")) top.fail("missing \"version\"");
    d.version = top.at("version").integer(1, INT_MAX);
    if (d.version > kMovieFormatVersion)
        top.fail("version " + std::to_string(d.version) + " is newer than this reader (" +
                 std::to_string(kMovieFormatVersion) + ")");
    if (top.has("symbols")) {
        const Node list = top.at("symbols");
        const std::size_t count = list.arraySize();
        for (std::size_t i = 0; i < count; ++i) {
            SymbolSpec s = readSymbol(list.at(i));
            if (d.index.count(s.name)) throw FormatError("movie.json: symbol '" + s.name + "': defined twice");
            // The position is taken before push_back, so it is the index the symbol is about to
            // get. Swapping the two lines would make every entry point one too far.
            d.index.emplace(s.name, d.symbols.size());
            d.symbols.push_back(std::move(s));
        }
    }
    if (top.has("root")) {
        // Built from the document rather than with top.at(), so that error paths begin with "root"
        // and not "top level.root".
        const Node root(doc.at("root"), "root");
        root.expectObject({"frameCount", "labels", "children"});
        readClipBody(root, d.root);
    } else {
        d.root.labels.assign(1, std::string());
    }
    checkReferences(d);
    return d;
}

}  // namespace platform
