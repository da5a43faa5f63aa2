/*
 * Translates blend modes to and from their names by scanning one shared table, so the two
 * directions agree.
 */
#include "platform/display/BlendMode.h"

#include <array>
#include <utility>

namespace platform {

namespace {
// A mode added to the enum needs a row here and a larger count.
constexpr std::array<std::pair<BlendMode, std::string_view>, 14> kNames{{
    {BlendMode::Normal, "normal"},
    {BlendMode::Layer, "layer"},
    {BlendMode::Add, "add"},
    {BlendMode::Screen, "screen"},
    {BlendMode::Multiply, "multiply"},
    {BlendMode::Lighten, "lighten"},
    {BlendMode::Darken, "darken"},
    {BlendMode::Difference, "difference"},
    {BlendMode::Subtract, "subtract"},
    {BlendMode::Invert, "invert"},
    {BlendMode::Overlay, "overlay"},
    {BlendMode::Hardlight, "hardlight"},
    {BlendMode::Alpha, "alpha"},
    {BlendMode::Erase, "erase"},
}};
}  // namespace

std::string_view blendModeName(BlendMode mode) {
    for (const auto& [m, n] : kNames)
        if (m == mode) return n;
    // Reached by a value without a row, such as an out-of-range cast.
    return "normal";
}

std::optional<BlendMode> blendModeFromName(std::string_view name) {
    for (const auto& [m, n] : kNames)
        if (n == name) return m;
    // Matching is exact and case-sensitive: "add" gives Add, "Add" gives nothing.
    return std::nullopt;
}

}  // namespace platform
