#pragma once
// ResultFloat: a workshop screen's result float ("float_mc"): its frame N
// fades in while it rises 80 points over 0.7 s, then hides. A float asked
// while one plays follows it once, 0.7 s after it was asked.
#include <memory>

namespace platform {
class MovieClip;
class Tween;
}  // namespace platform

namespace GameLogic {

class ResultFloat {
public:
    static constexpr double MS = 700;

    ResultFloat() = default;
    ~ResultFloat() { release(); }
    ResultFloat(const ResultFloat&) = delete;
    ResultFloat& operator=(const ResultFloat&) = delete;

    // The art's clip, hidden on frame 1 and deaf to the pointer; none: every call does nothing.
    void attach(std::shared_ptr<platform::MovieClip> clip);
    void play(int frame);
    // A new tab: the float asked next plays at once.
    void forget() { playing_ = false; }
    // Over everything else of its parent.
    void raise();
    void release();

    bool playing() const { return playing_; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

private:
    void start(int frame);

    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::Tween> tween_, replay_;
    double restY_ = 0;
    bool playing_ = false;
};

}  // namespace GameLogic
