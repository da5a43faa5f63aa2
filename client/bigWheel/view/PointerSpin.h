#pragma once
// PointerSpin: the big wheel's pointer turning to its target: two full turns
// plus the way from where it rests, starting at 16 degrees a frame and slowing
// evenly to a stop at the target.
namespace bigWheel {

class PointerSpin {
public:
    static constexpr double SPEED = 16;

    // The target of result r: (r - 1) x 30 degrees for r in 1..12; the
    // previous target for 0; 0 for anything else.
    static double targetOf(int result, double previous);
    // `current` is taken into (-180, 180].
    void start(double current, double target);
    // One frame: the new rotation; false once the pointer has stopped.
    bool step();

    double rotation() const { return rotation_; }
    double travel() const { return travel_; }
    bool running() const { return running_; }

private:
    double rotation_ = 0, speed_ = 0, decrement_ = 0, travel_ = 0;
    bool running_ = false;
};

}  // namespace bigWheel
