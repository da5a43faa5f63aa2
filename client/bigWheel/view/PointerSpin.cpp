/*
 * Turns the pointer by a speed that falls by the same amount each frame, both worked out once at
 * the start.
 */
#include "client/bigWheel/view/PointerSpin.h"

#include <cmath>

namespace bigWheel {

double PointerSpin::targetOf(int result, double previous) {
    if (result >= 1 && result <= 12) return (result - 1) * 30.0;
    if (result == 0) return previous;
    return 0;
}

void PointerSpin::start(double current, double target) {
    double c = std::fmod(current, 360.0);
    if (c > 180) c -= 360;
    if (c <= -180) c += 360;
    rotation_ = c;
    travel_ = 720 + (target - c);
    // Speed falling evenly from 16 to 0 averages 8, so a travel of 720 takes 90 frames.
    const double frames = 2 * travel_ / SPEED;
    speed_ = SPEED;
    decrement_ = SPEED / (frames - 1);
    running_ = true;
}

bool PointerSpin::step() {
    if (!running_) return false;
    rotation_ += speed_;
    speed_ -= decrement_;
    if (speed_ < 0) running_ = false;
    return running_;
}

}  // namespace bigWheel
