#pragma once
// Steps a timeline clip on a timer of its own (the battle's clips run on the
// battle's clock, not on the stage's frames): reports each frame shown, each
// frame label reached and the last frame. Stopping or destroying the runner
// cancels every later call.
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"

namespace platform {
class MovieClip;
}

namespace battle {

class ClipRunner {
public:
    ClipRunner(platform::EventLoop& loop, std::shared_ptr<platform::MovieClip> clip);
    ~ClipRunner() { stop(); }
    ClipRunner(const ClipRunner&) = delete;
    ClipRunner& operator=(const ClipRunner&) = delete;

    std::function<void(int frame)> onFrame;
    std::function<void(const std::string& label)> onLabel;
    std::function<void()> onEnd;

    // Plays from frame 1, one frame every `intervalMs`.
    void play(double intervalMs);
    void stop();
    void setInterval(double intervalMs);
    bool running() const { return timer_ != 0; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    int frame() const { return frame_; }

private:
    void show();
    void tick();

    platform::EventLoop& loop_;
    std::shared_ptr<platform::MovieClip> clip_;
    platform::TimerId timer_ = 0;
    double interval_ = 33;
    int frame_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace battle
