/*
 * Moves the wheel's marker one step at a time; the caller times each step and reports its end
 * through stepEnded.
 */
#include "client/lotteryActivity/view/MarkerRun.h"

namespace lotteryActivity {

void MarkerRun::start(int prize) {
    prize_ = prize;
    steps_ = 0;
    running_ = true;
    beginStep();
}

void MarkerRun::beginStep() {
    if (slot_ == SLOTS) {
        slot_ = 0;
        ++lap_;
    }
    ++steps_;
}

bool MarkerRun::stepEnded() {
    if (!running_) return false;
    if (lap_ == LAPS && slot_ == prize_ - 1) {
        running_ = false;
        return true;
    }
    ++slot_;
    // A step in lap 0 adds 0.0005 s and one in lap 4 adds 0.0025 s.
    stepTime_ += lap_ == LAPS ? LAST_LAP_GROWTH : LAP_GROWTH * (lap_ + 1);
    beginStep();
    return false;
}

void MarkerRun::reset() {
    running_ = false;
    slot_ = 0;
    lap_ = 0;
    steps_ = 0;
    stepTime_ = FIRST_STEP;
}

}  // namespace lotteryActivity
