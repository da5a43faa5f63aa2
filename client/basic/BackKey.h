#pragma once
// The back key (Escape on a desktop) as a back key behaves: the topmost view
// that answers takes it (a box cancels, a panel closes, a sub-screen goes
// back); only when none does is the exit box the answer, and the views under
// it pause what must not go on behind it.
#include <functional>
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace basic {

// A panel that is no view (a popup over a screen) answers the back key by
// listening for this event on its display object; a listener that takes the
// key calls preventDefault().
inline constexpr std::string_view BACK_KEY_EVENT = "backKey";

// Offers the key to the views on the display list under `root`, and to the
// objects listening for BACK_KEY_EVENT, topmost first (what is drawn last is
// asked first; hidden parts are skipped); true when one took it.
bool backToPreviousView(platform::DisplayObject& root);

// Has every shown view under `root` pause for the exit box; the returned call
// resumes them all.
std::function<void()> pauseViewsBehindExitBox(platform::DisplayObject& root);

}  // namespace basic
