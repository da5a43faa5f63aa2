#pragma once
// How a display object is composited onto what lies beneath it.
#include <optional>
#include <string_view>

namespace platform {

enum class BlendMode {
    Normal,      // source over
    Layer,       // the object's subtree is composited as one picture, then normal
    Add,         // colours added, clamped
    Screen,      // 1 - (1 - s)(1 - d)
    Multiply,
    Lighten,
    Darken,
    Difference,
    Subtract,    // destination minus source, clamped
    Invert,      // inverts the destination where the source covers it
    Overlay,
    Hardlight,
    Alpha,       // the source's alpha becomes the parent layer's alpha
    Erase,       // the source's alpha erases the parent layer
};

// The classic lower-case names ("normal", "add", "screen", ...).
std::string_view blendModeName(BlendMode mode);
// Accepts the classic names; nothing for an unknown name.
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace platform
