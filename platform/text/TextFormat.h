#pragma once
// The character and paragraph format of text fields. Every field is optional:
// an unset field means "not specified" (when applying a format, it leaves the
// text's current value; when reading a range, it means the range is mixed).
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };

struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;          // pixels
    std::optional<std::uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextAlign> align;
    std::optional<double> leading;   // extra pixels between lines
    std::optional<std::string> url;  // link address ("event:..." raises a link event)

    // Overwrites the fields that `other` sets.
    void merge(const TextFormat& other);
    // Clears the fields on which this and `other` differ (range reading).
    void intersect(const TextFormat& other);
    bool operator==(const TextFormat&) const = default;
};

// A format with every field set: what a run of characters actually looks like.
struct ResolvedTextFormat {
    std::string font = "Times New Roman";
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;
    std::string url;

    void apply(const TextFormat& f);
    TextFormat toFormat() const;
    bool operator==(const ResolvedTextFormat&) const = default;
};

}  // namespace platform
