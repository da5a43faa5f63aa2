#pragma once
// The description of a movie file (movie.json, see docs/movie-format.md) as
// plain data, and its parser. The parser checks everything that can be checked
// without the archive's other files: types, ranges, unknown keys, symbol
// references and cycles. It knows nothing of the display list, so the packer
// tool uses it too.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// The extension of movie files, and the entry holding the description.
inline constexpr std::string_view kMovieExtension = ".vmv";
inline constexpr std::string_view kMovieDescriptionEntry = "movie.json";
// The newest format version this reader understands.
inline constexpr int kMovieFormatVersion = 1;

// `path` with ".vmv" appended when its last segment has no extension.
std::string withMovieExtension(std::string_view path);

enum class SymbolKind { Clip, Sprite, Button, Bitmap, Shape, Text, Sound };
const char* symbolKindName(SymbolKind kind);

struct ColorTransformSpec {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool operator==(const ColorTransformSpec&) const = default;
};

struct FilterSpec {
    enum class Type { Glow, DropShadow, Blur, ColorMatrix };
    Type type = Type::Glow;
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    double distance = 4, angle = 45;  // drop shadow only
    bool inner = false, knockout = false;
    std::array<double, 20> matrix{};  // colour matrix only, row-major 4×5
    bool operator==(const FilterSpec&) const = default;
};

// Transform and appearance of a placed child. Every field is optional so that
// frame keys can overlay a placement's own values.
struct PlacementProps {
    std::optional<double> x, y, scaleX, scaleY, rotation;
    std::optional<std::array<double, 6>> matrix;  // a, b, c, d, tx, ty
    std::optional<double> alpha;
    std::optional<bool> visible;
    std::optional<std::string> blendMode;
    std::optional<ColorTransformSpec> colorTransform;
    std::optional<std::vector<FilterSpec>> filters;

    // Copies every field that `over` sets.
    void overlay(const PlacementProps& over);
    bool operator==(const PlacementProps&) const = default;
};

struct LineSpec {
    double thickness = 1;
    std::uint32_t color = 0;
    double alpha = 1;
};

// One item of a drawing list.
struct DrawItem {
    enum class Type { Rect, RoundRect, Circle, Ellipse, Path };
    Type type = Type::Rect;
    double x = 0, y = 0, width = 0, height = 0, radius = 0;
    // Path outlines; several are filled together with the even-odd rule.
    std::vector<std::vector<std::array<double, 2>>> contours;
    std::optional<std::uint32_t> fill;
    double fillAlpha = 1;
    std::optional<LineSpec> line;
};

struct TextFormatSpec {
    std::string font;  // empty: the text fields' default font
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false, italic = false;
    std::string align = "left";  // left, center, right
    double leading = 0;
};

struct TextSpec {
    double width = 0, height = 0;
    std::string text;
    bool html = false, multiline = false, wordWrap = false, selectable = false;
    TextFormatSpec format;
};

struct PlaceholderSpec {
    double width = 0, height = 0;
    std::uint32_t color = 0xC0C0C0;
    std::string label;  // empty: the placement's name
};

// One child instance on a range of frames of a timeline (or in a sprite or a
// button state, where the range is the single frame 1).
struct Placement {
    enum class Content { Symbol, Placeholder, Shape, Text };
    Content content = Content::Symbol;
    std::string symbol;  // a symbol of the same movie
    PlaceholderSpec placeholder;
    std::vector<DrawItem> shape;
    TextSpec text;

    std::string name;                   // instance name
    int firstFrame = 1, lastFrame = 1;  // inclusive, resolved against the clip
    PlacementProps props;
    std::vector<std::pair<int, PlacementProps>> keys;  // frames ascending

    bool onFrame(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    // Index into `keys` of the last key at or before `frame`, -1 for none.
    int keyIndexAt(int frame) const;
    // The placement's properties on `frame`: its own values overlaid with the
    // keys up to that frame; a property that any key sets falls back to its
    // default where neither sets it.
    PlacementProps propsAt(int frame) const;
};

struct ClipSpec {
    int frameCount = 1;
    std::vector<std::string> labels;  // one per frame, index frame-1, "" when none
    std::vector<Placement> children;  // bottom first
};

struct ButtonSpec {
    std::vector<Placement> up, over, down, hit;
};

struct SymbolSpec {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    ClipSpec clip;      // clip; sprite (its children, one frame)
    ButtonSpec button;  // button
    std::string file;   // bitmap, sound
    bool smoothing = true;
    std::vector<DrawItem> graphics;  // shape
    TextSpec text;                   // text
};

struct MovieDescription {
    int version = kMovieFormatVersion;
    std::vector<SymbolSpec> symbols;  // in file order
    ClipSpec root;

    const SymbolSpec* find(std::string_view name) const;
    // Every file the description names (bitmaps and sounds), each once, in
    // file order.
    std::vector<std::string> files() const;

    std::unordered_map<std::string, std::size_t> index;  // name -> symbols[]
};

// Parses and checks movie.json. Throws FormatError with a message that names
// the symbol and the key at fault.
MovieDescription parseMovieDescription(std::string_view json);

}  // namespace platform
