#pragma once
// FrameListening: one frame listener of a loop that its owner turns on and
// off, taken off the loop at the latest when the owner goes.
#include <functional>
#include <utility>

#include "platform/loop/EventLoop.h"

namespace platform {

class FrameListening {
public:
    FrameListening() = default;
    FrameListening(const FrameListening&) = delete;
    FrameListening& operator=(const FrameListening&) = delete;
    ~FrameListening() { stop(); }

    // Calls `fn` once a frame of `loop` from now on; nothing when it listens already.
    void listen(EventLoop& loop, std::function<void()> fn) {
        if (loop_) return;
        loop_ = &loop;
        id_ = loop.addFrameListener(std::move(fn));
    }
    void stop() {
        if (loop_) loop_->removeFrameListener(id_);
        loop_ = nullptr;
        id_ = 0;
    }
    bool listening() const { return loop_ != nullptr; }

private:
    EventLoop* loop_ = nullptr;
    FrameListenerId id_ = 0;
};

}  // namespace platform
