/*
 * Shakes a display object purely through tweens: shake2 queues two tweens at once, the jolts and
 * the return, while shake3 runs one leg at a time and starts the next from the completion
 * callback.
 */
#include "client/battle/view/ScreenShake.h"

#include <cmath>

#include "client/GameLogic/utils/mathext.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace battle {

using platform::Tween;
using platform::TweenVars;

void ScreenShake::shake2(const std::shared_ptr<platform::DisplayObject>& item, int repeatCount, const Random& random) {
    if (!item || repeatCount <= 0) return;
    auto draw = [&random](int lo, int hi) {
        if (random) return random(lo, hi);
        return static_cast<int>(
            GameLogic::mathext::getRandom(static_cast<unsigned>(lo), static_cast<unsigned>(hi - 1)));
    };
    const double x = item->x(), y = item->y();
    const int dx = draw(1, 71), dy = draw(1, 6);
    Tween::to(item, 0.1,
              TweenVars().x(x + dx).y(y + dy).delay(0.1).repeat(repeatCount - 1).ease(platform::ease::expoInOut));
    // The wait covers the first 0.1 s and all jolts: with 3 jolts the return starts at 0.4 s and
    // ends at 0.5 s.
    Tween::to(item, 0.1, TweenVars().x(x).y(y).delay((repeatCount + 1) * 0.1).ease(platform::ease::expoInOut));
}

void ScreenShake::shake3(const std::shared_ptr<platform::DisplayObject>& item, int distanceX, int type) {
    if (!item || type < 0 || type > 2) return;
    // Each leg starts where the last ended: from 100 with distance 10 the stops are 90, 110, 100.
    const double b = std::trunc(item->x());
    const double to = type == 0 ? b - distanceX : type == 1 ? b + 2.0 * distanceX : b - distanceX;
    const double seconds = type == 0 ? 1 : 2;
    // The callback holds the item weakly, so the endless chain does not itself keep it alive.
    std::weak_ptr<platform::DisplayObject> weak = item;
    Tween::to(item, seconds, TweenVars().x(to).ease(platform::ease::linear).onComplete([weak, distanceX, type] {
        if (auto it = weak.lock()) shake3(it, distanceX, (type + 1) % 3);
    }));
}

}  // namespace battle
