#pragma once
// How a display object is composited onto what lies beneath it.
#include <optional>
#include <string_view>

namespace platform {

enum class BlendMode {
    Normal,  // source over
    Layer,   // the object's subtree is composited as one picture, then normal
    Add,     // colours added, clamped
    Screen,  // 1 - (1 - s)(1 - d)
    Multiply,
    Lighten,
    Darken,
    Difference,
    Subtract,  // destination minus source, clamped
    Invert,    // inverts the destination where the source covers it
    Overlay,
    Hardlight,
    // The last two act on the picture that encloses the object: a layer group
    // (an ancestor with "layer" or another mode that composes its children
    // first), a kept picture (cacheAsBitmap, filters) or the BitmapData drawn
    // into. On the stage's frame itself, with no such picture, they draw nothing.
    Alpha,  // the picture keeps only what the source covers, as much as it covers
    Erase,  // the source's alpha erases the picture
};

// The classic lower-case names ("normal", "add", "screen", ...).
std::string_view blendModeName(BlendMode mode);
// Accepts the classic names; nothing for an unknown name.
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace platform
