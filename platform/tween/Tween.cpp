/*
 * Turns a target, a duration and a set of values into channels that are written once per frame.
 * The static calls on Tween go to the thread's current TweenManager, whose make() builds the
 * channels and lists the tween. On a frame, update() calls step(), which takes a tween from
 * Waiting to Running to Dead: it fixes the start values, takes shared properties from running
 * tweens, renders and makes the callbacks. Callbacks may create or kill tweens meanwhile, so
 * ending a tween only sets its state, and update() removes the dead ones after the pass.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/movie/MovieClip.h"

namespace platform {

namespace {

thread_local TweenManager* gCurrent = nullptr;

}  // namespace

// --- TweenTarget ---

TweenTarget::TweenTarget(const std::shared_ptr<DisplayObject>& obj)
    : key_(obj.get()), life_(obj), tracked_(obj != nullptr), display_(obj.get()) {}

bool TweenTarget::alive(std::shared_ptr<void>& hold) const {
    if (!tracked_) return true;
    hold = life_.lock();
    return hold != nullptr;
}

std::optional<TweenProperty> TweenTarget::resolve(std::string_view name) const {
    DisplayObject* d = display_;
    if (!d) return std::nullopt;
    // The accessors capture the raw pointer, so they may run only while the target is locked:
    // make() and step() call alive() first and keep hold until they are done.
    auto make = [&](double (DisplayObject::*get)() const, void (DisplayObject::*set)(double)) {
        return TweenProperty{std::string(name), [d, get] { return (d->*get)(); }, [d, set](double v) { (d->*set)(v); }};
    };
    if (name == "frame") {
        // A timeline clip's frame: the playhead stops on the nearest whole frame.
        auto* clip = dynamic_cast<MovieClip*>(d);
        if (!clip) return std::nullopt;
        return TweenProperty{"frame", [clip] { return static_cast<double>(clip->currentFrame()); },
                             [clip](double v) {
                                 const int f = static_cast<int>(std::lround(v));
                                 // With the playhead at 5, a value of 4.6 rounds to 5 and moves
                                 // nothing, but a clip that is still playing is stopped there, or
                                 // it would run on by itself.
                                 if (f != clip->currentFrame() || clip->isPlaying()) clip->gotoAndStop(f);
                             }};
    }
    if (name == "x") return make(&DisplayObject::x, &DisplayObject::setX);
    if (name == "y") return make(&DisplayObject::y, &DisplayObject::setY);
    if (name == "alpha") return make(&DisplayObject::alpha, &DisplayObject::setAlpha);
    if (name == "scaleX") return make(&DisplayObject::scaleX, &DisplayObject::setScaleX);
    if (name == "scaleY") return make(&DisplayObject::scaleY, &DisplayObject::setScaleY);
    if (name == "rotation") return make(&DisplayObject::rotation, &DisplayObject::setRotation);
    if (name == "width") return make(&DisplayObject::width, &DisplayObject::setWidth);
    if (name == "height") return make(&DisplayObject::height, &DisplayObject::setHeight);
    return std::nullopt;
}

// --- TweenVars ---

TweenVars& TweenVars::add(std::string name, double v, bool relative) {
    // A later value for the same property replaces the earlier one.
    for (auto& existing : values_) {
        if (existing.name == name) {
            existing.value = v;
            existing.relative = relative;
            return *this;
        }
    }
    values_.push_back(Value{std::move(name), v, relative, std::nullopt});
    return *this;
}

// add() first makes sure there is one entry for the name; the accessor is then attached to it, and
// make() prefers it to the target's own property of that name.
TweenVars& TweenVars::property(TweenProperty accessor, double v, bool relative) {
    add(accessor.name, v, relative);
    for (auto& existing : values_)
        if (existing.name == accessor.name) existing.accessor = std::move(accessor);
    return *this;
}

// --- Tween ---

std::shared_ptr<Tween> Tween::to(const TweenTarget& target, double seconds, TweenVars vars) {
    return TweenManager::current().to(target, seconds, std::move(vars));
}
std::shared_ptr<Tween> Tween::from(const TweenTarget& target, double seconds, TweenVars vars) {
    return TweenManager::current().from(target, seconds, std::move(vars));
}
std::shared_ptr<Tween> Tween::delayedCall(double seconds, std::function<void()> fn, const TweenTarget& owner) {
    return TweenManager::current().delayedCall(seconds, std::move(fn), owner);
}
void Tween::killTweensOf(const TweenTarget& target) { killTweensOf(target.key()); }
void Tween::killTweensOf(const void* key) {
    if (auto* m = TweenManager::currentOrNull()) m->killTweensOf(key);
}
bool Tween::isTweening(const void* key) {
    auto* m = TweenManager::currentOrNull();
    return m && m->isTweening(key);
}

void Tween::kill() { state_ = State::Dead; }

std::vector<std::string> Tween::properties() const {
    std::vector<std::string> out;
    for (const auto& c : channels_)
        if (c.active) out.push_back(c.accessor.name);
    return out;
}

// Fixes both ends of every channel from the value the property has now. With x at 40 and a
// relative 10, a to-tween runs from 40 to 50 and a from-tween from 50 to 40.
bool Tween::begin(TweenManager&) {
    for (auto& c : channels_) {
        const double current = c.accessor.get();
        const double given = c.relative ? current + c.target : c.target;
        if (isFrom_) {
            c.start = given;
            c.end = current;
        } else {
            c.start = current;
            c.end = given;
        }
    }
    return true;
}

void Tween::render(double eased) {
    for (auto& c : channels_) {
        if (!c.active) continue;
        // The last frame writes the end value itself, since start + (end - start) can miss it by a
        // rounding error. Other eased values are not clamped: 1.1 on a channel from 0 to 100
        // writes 110.
        c.accessor.set(eased == 1.0 ? c.end : c.start + (c.end - c.start) * eased);
    }
}

void Tween::dropProperties(const Tween& newer) {
    // A tween with no channels, such as a delayed call, has nothing to lose; without this return
    // it would be marked dead below.
    if (channels_.empty()) return;
    bool any = false;
    for (auto& c : channels_) {
        if (!c.active) continue;
        for (const auto& n : newer.channels_) {
            if (n.active && n.accessor.name == c.accessor.name) {
                c.active = false;
                break;
            }
        }
        any = any || c.active;
    }
    if (!any) state_ = State::Dead;
}

bool Tween::step(TweenManager& mgr, double nowMs) {
    if (state_ == State::Dead) return false;
    std::shared_ptr<void> hold;
    // hold lasts until step() returns, so the target survives even a callback that drops its last
    // other reference.
    if (!target_.alive(hold)) {
        state_ = State::Dead;
        return false;
    }
    if (state_ == State::Waiting) {
        if (nowMs < startMs_) return true;
        // A from-tween took its ends in make(); reading them again now would take the start values
        // already on show for its end.
        if (!isFrom_) begin(mgr);
        mgr.overwrite(*this);
        state_ = State::Running;
        if (onStart_) {
            onStart_();
            if (state_ == State::Dead) return false;
        }
    }
    // Time counts from the planned start and not from this frame, so a late frame does not
    // lengthen the tween.
    const double elapsed = nowMs - startMs_;
    const double total = repeat_ < 0 ? INFINITY : durationMs_ * (repeat_ + 1);
    // A zero duration ends here whatever repeat_ says, which also keeps the divisions below from
    // dividing by zero. An endless tween has an infinite total, so elapsed time never ends it.
    if (durationMs_ <= 0 || elapsed >= total) {
        render(1.0);
        if (onUpdate_) onUpdate_();
        if (state_ == State::Dead) return false;
        state_ = State::Dead;  // before the call: it may start a new tween of the target
        if (onComplete_) onComplete_();
        return false;
    }
    // With a duration of 300 and repeat_ 2 the total is 900; at 700 the cycle is 2 and local is
    // (700 - 600) / 300, about 0.33.
    const double cycle = std::floor(elapsed / durationMs_);
    const double local = (elapsed - cycle * durationMs_) / durationMs_;
    render(ease_(std::clamp(local, 0.0, 1.0)));
    if (onUpdate_) onUpdate_();
    return state_ != State::Dead;
}

// --- TweenManager ---

TweenManager::TweenManager(EventLoop& loop) : loop_(loop), previous_(gCurrent) {
    gCurrent = this;
    frameListener_ = loop_.addFrameListener([this] { update(); });
}

TweenManager::~TweenManager() {
    loop_.removeFrameListener(frameListener_);
    if (gCurrent == this) gCurrent = previous_;
}

TweenManager& TweenManager::current() {
    if (!gCurrent) throw std::logic_error("no TweenManager installed on this thread");
    return *gCurrent;
}

TweenManager* TweenManager::currentOrNull() { return gCurrent; }

std::shared_ptr<Tween> TweenManager::make(const TweenTarget& target, double seconds, TweenVars&& vars, bool isFrom) {
    std::shared_ptr<Tween> t(new Tween());
    t->target_ = target;
    t->startMs_ = loop_.nowMs() + std::max(0.0, vars.delay_) * 1000.0;
    // An infinite or NaN duration becomes 0, so the tween lands on its end values at the first
    // frame after its delay.
    t->durationMs_ = std::isfinite(seconds) ? std::max(0.0, seconds) * 1000.0 : 0.0;
    t->repeat_ = vars.repeat_;
    t->ease_ = vars.ease_ ? vars.ease_ : ease::kDefault;
    t->isFrom_ = isFrom;
    t->onStart_ = std::move(vars.onStart_);
    t->onUpdate_ = std::move(vars.onUpdate_);
    t->onComplete_ = std::move(vars.onComplete_);
    for (auto& v : vars.values_) {
        std::optional<TweenProperty> acc = v.accessor ? std::move(v.accessor) : target.resolve(v.name);
        if (!acc || !acc->get || !acc->set) {
            logWarning("tween: the target has no numeric property \"" + v.name + "\"; ignored");
            continue;
        }
        Tween::Channel c;
        c.accessor = std::move(*acc);
        c.target = v.value;
        c.relative = v.relative;
        t->channels_.push_back(std::move(c));
    }
    std::shared_ptr<void> hold;
    if (!target.alive(hold)) return t;  // already gone: never runs
    if (isFrom) {
        // A from-tween shows its start values at once.
        t->begin(*this);
        t->render(0.0);
    }
    tweens_.push_back(t);
    return t;
}

std::shared_ptr<Tween> TweenManager::to(const TweenTarget& target, double seconds, TweenVars vars) {
    return make(target, seconds, std::move(vars), false);
}

std::shared_ptr<Tween> TweenManager::from(const TweenTarget& target, double seconds, TweenVars vars) {
    return make(target, seconds, std::move(vars), true);
}

// Builds a tween with no channels and duration 0: the delay does the waiting, and the first step
// past it calls fn as the completion.
std::shared_ptr<Tween> TweenManager::delayedCall(double seconds, std::function<void()> fn, const TweenTarget& owner) {
    TweenVars vars;
    vars.delay(seconds).onComplete(std::move(fn));
    auto t = make(owner, 0, std::move(vars), false);
    t->delayedCall_ = true;
    return t;
}

void TweenManager::overwrite(const Tween& starting) {
    if (!starting.target_.key() || starting.channels_.empty()) return;
    for (auto& t : tweens_) {
        // Waiting tweens are left alone. When two start in the same frame, the one later in the
        // list gets here second and takes the shared properties.
        if (t.get() == &starting || t->state_ != Tween::State::Running) continue;
        if (t->target_.key() != starting.target_.key()) continue;
        t->dropProperties(starting);
    }
}

void TweenManager::killTweensOf(const void* key) {
    // Tweens and delayed calls without a target have a null key, so null must not match them.
    if (!key) return;
    for (auto& t : tweens_)
        if (t->target_.key() == key) t->kill();
}

void TweenManager::killAll() {
    for (auto& t : tweens_) t->kill();
}

bool TweenManager::isTweening(const void* key) const {
    for (const auto& t : tweens_)
        if (t->active() && !t->delayedCall_ && t->target_.key() == key) return true;
    return false;
}

std::size_t TweenManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active(); }));
}

void TweenManager::update() {
    if (tweens_.empty()) return;
    const double now = loop_.nowMs();
    // Callbacks may push to tweens_, which can move its storage, so the walk is over a copy. The
    // copy also keeps each tween alive during its own step, and tweens added meanwhile wait for
    // the next frame.
    stepping_.assign(tweens_.begin(), tweens_.end());
    for (auto& t : stepping_) {
        if (!t->step(*this, now)) t->state_ = Tween::State::Dead;
    }
    stepping_.clear();
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->active(); }),
                  tweens_.end());
}

}  // namespace platform
