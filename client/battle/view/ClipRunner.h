#pragma once
// Steps a clip on a timer of its own (the battle's clips run on the battle's
// clock, not on the stage's frames): reports each frame shown, each frame
// label reached and the last frame. The clip is a timeline clip of the battle
// movie or a bitmap clip of the preloaded art. Stopping or destroying the
// runner cancels every later call.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform
namespace com {
class BmdClip;
}

namespace battle {

class ClipRunner {
public:
    // A display object that is neither a timeline nor a bitmap clip shows
    // one frame and ends at once.
    ClipRunner(platform::EventLoop& loop, std::shared_ptr<platform::DisplayObject> clip);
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
    // Shows one frame without reporting it (the runner stays as it is).
    void showFrame(int frame);
    bool running() const { return timer_ != 0; }
    const std::shared_ptr<platform::DisplayObject>& clip() const { return clip_; }
    int frame() const { return frame_; }
    int totalFrames() const;
    // The clip's own interval: a bitmap clip's frame rate, else 30 a second.
    double ownInterval() const;

private:
    void show();
    void tick();
    void gotoFrame(int f) const;
    std::string labelOf(int f) const;

    platform::EventLoop& loop_;
    std::shared_ptr<platform::DisplayObject> clip_;
    platform::MovieClip* movie_ = nullptr;
    com::BmdClip* bmd_ = nullptr;
    platform::TimerId timer_ = 0;
    double interval_ = 33;
    int frame_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace battle
