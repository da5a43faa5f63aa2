#pragma once
// The back key (Escape on a desktop) as a back key behaves: the topmost view
// that answers takes it (a box cancels, a panel closes, a sub-screen goes
// back); only when none does is the exit box the answer, and the views under
// it pause what must not go on behind it.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
}

namespace basic {

// A panel that is no view (a popup over a screen) answers the back key by
// listening for this event on its display object; a listener that takes the
// key calls preventDefault().
inline constexpr std::string_view BACK_KEY_EVENT = "backKey";

// Has `panel` take the back key while it is on the stage and `closeBtn` shows
// in it (visible, and every holder up to the panel too): `close` runs, as the
// button's click would, and the views under the panel keep the key for
// later. The listener is the caller's to remove from the panel (the id).
platform::ListenerId closeOnBackKey(platform::DisplayObject& panel,
                                    std::weak_ptr<const platform::DisplayObject> closeBtn,
                                    std::function<void(platform::Event&)> close);

// Offers the key to the views on the display list under `root`, and to the
// objects listening for BACK_KEY_EVENT, topmost first (what is drawn last is
// asked first; hidden parts are skipped); true when one took it.
bool backToPreviousView(platform::DisplayObject& root);

// Has every shown view under `root` pause for the exit box; the returned call
// resumes them all.
std::function<void()> pauseViewsBehindExitBox(platform::DisplayObject& root);

}  // namespace basic
