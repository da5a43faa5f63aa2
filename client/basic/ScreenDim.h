#pragma once
// ScreenDim: the dim that a box or panel lays over the screen behind it. Boxes
// may stack (a level-up over a buy box over a panel); the screen then dims
// once, under the topmost box: only the topmost dim on the stage is drawn, the
// ones below it draw nothing but still take the touches meant for the screen.
// A dim hidden by its box (`show`) is not on the screen. (A box that is itself
// hidden for a moment, as it slides in, keeps its dim.)
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Services;
}  // namespace platform

namespace basic {

class ScreenDim {
public:
    // A dim of `alpha` (0..1) over the rectangle, named `name`, that keeps to
    // the rule above from the moment it is on the stage. A dim of alpha 0 only
    // takes touches and never hides another.
    static std::shared_ptr<platform::Sprite> make(const std::string& name, double alpha, double x, double y, double w,
                                                  double h);
    // Applies the rule to the dims on the stage now (after a box was moved to the top).
    static void refresh();
    // Shows or hides a dim of its box and applies the rule: a hidden dim
    // counts as not there.
    static void show(platform::DisplayObject& dim, bool on);

    // The run's dims: a member of the run (client::ClientRun); a loop without
    // one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace basic
