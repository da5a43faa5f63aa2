#pragma once
#include <optional>

namespace platform {

// Where the window stands on the desktop and whether it fills the screen. The
// size and position are the window's own (in desktop units) while it is not
// full screen.
struct WindowPlacement {
    int width = 0;
    int height = 0;
    std::optional<int> x = std::nullopt;  // none: centred
    std::optional<int> y = std::nullopt;
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace platform
