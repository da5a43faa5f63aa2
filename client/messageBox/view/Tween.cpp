/*
 * Moves numeric display properties along straight lines over time. to() takes a record from the
 * pool or makes one and adds the frame listener when needed; step() then writes the values each
 * frame, and finished or stopped records go back to the pool. A running record holds its target by
 * shared_ptr, so the target lives at least until then.
 */
#include "client/messageBox/view/Tween.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace messageBox {

namespace {

// Names other than these six are ignored.
void write(platform::DisplayObject& target, const std::string& name, double v) {
    if (name == "x")
        target.setX(v);
    else if (name == "y")
        target.setY(v);
    else if (name == "alpha")
        target.setAlpha(v);
    else if (name == "scaleX")
        target.setScaleX(v);
    else if (name == "scaleY")
        target.setScaleY(v);
    else if (name == "rotation")
        target.setRotation(v);
}

}  // namespace

// With no loop at all, now() stays 0 and to() adds no frame listener.
Tween::Tween(platform::EventLoop* loop) : loop_(loop ? loop : platform::EventLoop::currentOrNull()) {}

Tween::~Tween() {
    alive_.revoke();
    if (frame_ && loop_) loop_->removeFrameListener(frame_);
}

double Tween::now() const { return loop_ ? loop_->getTimer() : 0; }

void Tween::to(std::shared_ptr<platform::DisplayObject> target, double durationMs, const Properties& properties,
               std::function<void()> onComplete, std::function<void()> onFrame) {
    std::shared_ptr<Record> r;
    if (!pool_.empty()) {
        r = pool_.back();
        pool_.pop_back();
    } else {
        r = std::make_shared<Record>();
    }
    r->target = std::move(target);
    r->begin = now();
    r->duration = durationMs;
    r->properties.assign(properties.begin(), properties.end());
    r->onComplete = std::move(onComplete);
    r->onFrame = std::move(onFrame);
    r->active = true;
    running_.push_back(r);
    if (!frame_ && loop_) {
        platform::LifeGuard::Watch alive = alive_.watch();
        frame_ = loop_->addFrameListener([this, alive] {
            if (!alive.expired()) step();
        });
    }
}

// Removes just the newest record of the target, without calling onComplete, and leaves the
// properties at their last values.
void Tween::stop(const platform::DisplayObject* target) {
    for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
        if ((*it)->target.get() != target) continue;
        auto r = *it;
        // A reverse iterator's base() points one element further on, so it is advanced first to
        // erase the element that was found.
        running_.erase(std::next(it).base());
        recycle(r);
        return;
    }
}

void Tween::recycle(const std::shared_ptr<Record>& r) {
    r->active = false;
    r->target.reset();
    r->properties.clear();
    r->onComplete = nullptr;
    r->onFrame = nullptr;
    pool_.push_back(r);
}

void Tween::step() {
    if (running_.empty()) {
        // The listener is removed one frame after the last record ends, so a tween started from
        // onComplete still finds it in place.
        if (loop_) loop_->removeFrameListener(frame_);
        frame_ = 0;
        return;
    }
    const double t = now();
    // Callbacks may change running_ through to() or stop(), which would break iteration over it.
    // The active flag skips records that were stopped meanwhile.
    const auto snapshot = running_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& r = *it;
        if (!r->active) continue;
        const double elapsed = t - r->begin;
        const double rate = r->duration > 0 ? elapsed / r->duration : 1;
        for (const auto& [name, range] : r->properties) {
            const auto [from, to] = range;
            // From 0.3 to 1 over 180 ms, 90 ms gives 0.65. A late frame at 200 ms would give about
            // 1.08, so the value is held at the end value; the two branches cover rising and
            // falling ranges.
            double v = from + rate * (to - from);
            if (to > from)
                v = std::min(v, to);
            else
                v = std::max(v, to);
            if (r->target) write(*r->target, name, v);
            // Runs once per property, not once per frame, and may stop this record, hence the
            // check that follows.
            if (r->onFrame) r->onFrame();
            if (!r->active) break;
        }
        if (!r->active) continue;
        if (r->duration <= 0 || elapsed > r->duration) {
            // The callback is moved out before recycle() clears it, and runs last so that a to()
            // inside it can reuse this record.
            auto done = std::move(r->onComplete);
            auto pos = std::find(running_.begin(), running_.end(), r);
            if (pos != running_.end()) running_.erase(pos);
            recycle(r);
            if (done) done();
        }
    }
}

}  // namespace messageBox
