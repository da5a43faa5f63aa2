#pragma once
// Frame-rate constants of the battle and of bitmap clips.

namespace com {

struct Global {
    static constexpr int NORMAL_FPS = 30;      // battle frame rate; bitmap clips count against it
    static constexpr double SPEEDUP_RATE = 2;  // factor of the sped-up battle
};

}  // namespace com
