#pragma once
// Tween shakes of one display object: a random jolt played a number of times
// and back (`shake2`), and an endless left-right sway (`shake3`). Both keep
// their state in the object's tweens; stopping the object's tweens ends them.
// (The background's interval jitter is the battle layers' own `bgShake`.)
#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace battle {

struct ScreenShake {
    // Draws a whole number in [lo, hi); the default is the process's random source.
    using Random = std::function<int(int lo, int hi)>;

    // From 0.1 s on, `repeatCount` jolts of 0.1 s from the position at the call
    // to a random offset (1..70, 1..5), then back in 0.1 s; exponential in-out.
    static void shake2(const std::shared_ptr<platform::DisplayObject>& item, int repeatCount,
                       const Random& random = {});
    // Legs of the sway from the item's x (fraction cut): 0 to b - d in 1 s, 1 to
    // b + 2d in 2 s, 2 to b - d in 2 s, then leg 0 again; linear. Any other leg
    // ends it.
    static void shake3(const std::shared_ptr<platform::DisplayObject>& item, int distanceX, int type = 0);
};

}  // namespace battle
