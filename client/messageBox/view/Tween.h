#pragma once
// Tween: a small frame-driven tween engine (linear motion). One engine drives
// all its tweens from one frame listener, present only while tweens run, and
// keeps finished records in a pool for the next tween. Each frame, for every
// running record (last started first) and each of its properties:
// value = from + (now - begin) / duration x (to - from), held at `to`, written
// to the target, then the on-frame call; once the duration has passed the
// on-complete call runs and the record returns to the pool.
//
// A duration of zero or less completes at the first frame with the end values
// (instead of dividing by it).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class DisplayObject;
}

namespace messageBox {

class Tween {
public:
    // Property name (x, y, alpha, scaleX, scaleY, rotation) -> [from, to].
    using Properties = std::map<std::string, std::pair<double, double>>;

    explicit Tween(platform::EventLoop* loop = nullptr);
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void to(std::shared_ptr<platform::DisplayObject> target, double durationMs, const Properties& properties,
            std::function<void()> onComplete = {}, std::function<void()> onFrame = {});
    // Removes the running tween of the target started last (at most one),
    // without its on-complete call.
    void stop(const platform::DisplayObject* target);

    std::size_t runningCount() const { return running_.size(); }
    std::size_t poolSize() const { return pool_.size(); }
    bool listening() const { return frame_ != 0; }

private:
    struct Record {
        std::shared_ptr<platform::DisplayObject> target;
        double begin = 0;
        double duration = 0;
        std::vector<std::pair<std::string, std::pair<double, double>>> properties;
        std::function<void()> onComplete;
        std::function<void()> onFrame;
        bool active = false;
    };
    void step();
    void recycle(const std::shared_ptr<Record>& record);
    double now() const;

    platform::EventLoop* loop_;
    std::vector<std::shared_ptr<Record>> running_;
    std::vector<std::shared_ptr<Record>> pool_;
    platform::FrameListenerId frame_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace messageBox
