#pragma once
// Time-based tweens. A tween moves numeric properties of a target from their
// values when it starts (after its delay) to end values over a duration in
// seconds, on the event loop's clock: a faster frame rate makes it smoother,
// never shorter. Tweens are stepped once per frame; one that is shorter than a
// frame lands on its end values on the next frame.
//
// Overwriting: when a tween starts, every running tween of the same target
// stops animating the properties the new one animates and keeps the others;
// a tween left with no property is dropped without completing. Tweens that do
// not overlap in time do not affect each other.
//
// Targets are held weakly: a destroyed target ends its tweens silently.
//
//   TweenManager tweens(loop);                      // one per loop (main, a test)
//   Tween::to(sprite, 0.3, TweenVars().x(100).alpha(0).ease(ease::sineOut)
//                            .onComplete([=] { finished(sprite); }));
//   Tween::delayedCall(1.5, [] { ... });
//   Tween::killTweensOf(sprite);
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"

namespace platform {

class DisplayObject;
class TweenManager;

// How to read and write one number of a target.
struct TweenProperty {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
};

// What a tween acts on: an identity (for overwriting and killTweensOf), a
// lifetime (weak) and, for display objects, the standard property names.
class TweenTarget {
public:
    TweenTarget() = default;  // no target (delayed calls)
    // A display object: x, y, alpha, scaleX, scaleY, rotation, width, height
    // and a timeline clip's "frame".
    template <class T>
    requires std::is_convertible_v<T*, DisplayObject*> TweenTarget(
        const std::shared_ptr<T>& obj)  // NOLINT: implicit on purpose
        : TweenTarget(std::shared_ptr<DisplayObject>(obj)) {}
    TweenTarget(const std::shared_ptr<DisplayObject>& obj);  // NOLINT
    // Any object held by shared_ptr; its properties come from the vars
    // (TweenVars::property) or from the setter overloads. A display object
    // keeps its standard property names and its identity as a display
    // target, so either form of it names the same tweens.
    template <class T>
    static TweenTarget object(const std::shared_ptr<T>& obj) {
        if constexpr (std::is_convertible_v<T*, DisplayObject*>) return TweenTarget(obj);
        TweenTarget t;
        t.key_ = obj.get();
        t.life_ = obj;
        t.tracked_ = true;
        return t;
    }
    // An object whose lifetime the caller guarantees (static data, tests).
    static TweenTarget unowned(const void* key) {
        TweenTarget t;
        t.key_ = key;
        return t;
    }

    const void* key() const { return key_; }
    bool empty() const { return key_ == nullptr; }
    // Whether the target still exists; `hold` keeps it alive while in use.
    bool alive(std::shared_ptr<void>& hold) const;
    // The accessor for a standard property name, if the target has one.
    std::optional<TweenProperty> resolve(std::string_view name) const;

private:
    const void* key_ = nullptr;
    std::weak_ptr<void> life_;
    bool tracked_ = false;
    DisplayObject* display_ = nullptr;
};

// The values and options of one tween.
class TweenVars {
public:
    struct Value {
        std::string name;
        double value = 0;
        bool relative = false;                  // value is added to the start value
        std::optional<TweenProperty> accessor;  // when the target cannot resolve the name
    };

    TweenVars& set(std::string name, double v) { return add(std::move(name), v, false); }
    // An end value relative to the value at the tween's start.
    TweenVars& by(std::string name, double dv) { return add(std::move(name), dv, true); }
    TweenVars& x(double v) { return set("x", v); }
    TweenVars& y(double v) { return set("y", v); }
    TweenVars& alpha(double v) { return set("alpha", v); }
    TweenVars& scaleX(double v) { return set("scaleX", v); }
    TweenVars& scaleY(double v) { return set("scaleY", v); }
    TweenVars& scale(double v) { return set("scaleX", v).set("scaleY", v); }
    TweenVars& rotation(double v) { return set("rotation", v); }
    TweenVars& frame(double v) { return set("frame", v); }
    // A property with its own accessor (any numeric property given by a setter).
    TweenVars& property(TweenProperty accessor, double v, bool relative = false);

    TweenVars& delay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    // Extra plays after the first; -1 repeats forever.
    TweenVars& repeat(int count) {
        repeat_ = count;
        return *this;
    }
    TweenVars& ease(Ease e) {
        ease_ = e;
        return *this;
    }
    TweenVars& onStart(std::function<void()> fn) {
        onStart_ = std::move(fn);
        return *this;
    }
    TweenVars& onUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return *this;
    }
    TweenVars& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    // Callbacks with arguments: the arguments are copied now and passed later.
    template <class F, class... A>
    TweenVars& onUpdate(F fn, A... args) {
        return onUpdate(std::function<void()>([fn, args...] { fn(args...); }));
    }
    template <class F, class... A>
    TweenVars& onComplete(F fn, A... args) {
        return onComplete(std::function<void()>([fn, args...] { fn(args...); }));
    }

    const std::vector<Value>& values() const { return values_; }

private:
    friend class TweenManager;
    friend class Tween;
    TweenVars& add(std::string name, double v, bool relative);

    std::vector<Value> values_;
    double delay_ = 0;
    int repeat_ = 0;
    Ease ease_ = nullptr;
    std::function<void()> onStart_, onUpdate_, onComplete_;
};

class Tween {
public:
    // --- the current manager's operations (TweenManager::current()) ---
    // From the current values to those in vars.
    static std::shared_ptr<Tween> to(const TweenTarget& target, double seconds, TweenVars vars);
    // From the values in vars to the current ones; the target jumps to the vars'
    // values at once (even with a delay).
    static std::shared_ptr<Tween> from(const TweenTarget& target, double seconds, TweenVars vars);
    // Calls fn after `seconds` (stepped with the tweens); killTweensOf(owner)
    // cancels it when an owner is given.
    static std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> fn, const TweenTarget& owner = {});
    // Stops every tween and delayed call of the target (no completion calls).
    static void killTweensOf(const TweenTarget& target);
    static void killTweensOf(const void* key);
    static bool isTweening(const void* key);

    // --- one tween ---
    // Stops it at once; its completion is not called.
    void kill();
    bool active() const { return state_ != State::Dead; }
    bool started() const { return state_ == State::Running; }
    const void* targetKey() const { return target_.key(); }
    double duration() const { return durationMs_ / 1000.0; }
    // Properties still animated by this tween.
    std::vector<std::string> properties() const;

private:
    friend class TweenManager;
    enum class State { Waiting, Running, Dead };
    struct Channel {
        TweenProperty accessor;
        double start = 0;
        double end = 0;
        double target = 0;
        bool relative = false;
        bool active = true;
    };

    Tween() = default;
    bool begin(TweenManager& mgr);  // false when the target is gone
    void render(double eased);
    // Steps to time `now`; returns false when the tween is finished (or dead).
    bool step(TweenManager& mgr, double nowMs);
    void dropProperties(const Tween& newer);

    TweenTarget target_;
    std::vector<Channel> channels_;
    double startMs_ = 0;  // creation time + delay
    double durationMs_ = 0;
    int repeat_ = 0;
    Ease ease_ = ease::kDefault;
    bool isFrom_ = false;
    bool delayedCall_ = false;
    State state_ = State::Waiting;
    std::function<void()> onStart_, onUpdate_, onComplete_;
};

// The engine behind Tween: keeps the tweens of one loop and steps them on its
// frames. Constructing one installs it as current for this thread (restoring
// the previous one when it ends).
class TweenManager {
public:
    explicit TweenManager(EventLoop& loop);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The installed manager; throws std::logic_error when none is.
    static TweenManager& current();
    static TweenManager* currentOrNull();

    std::shared_ptr<Tween> to(const TweenTarget& target, double seconds, TweenVars vars);
    std::shared_ptr<Tween> from(const TweenTarget& target, double seconds, TweenVars vars);
    std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> fn, const TweenTarget& owner = {});
    void killTweensOf(const void* key);
    void killAll();
    bool isTweening(const void* key) const;
    std::size_t count() const;

    // Steps every tween to the loop's current time (the frame hook calls this).
    void update();

    double nowMs() const { return loop_.nowMs(); }

private:
    friend class Tween;
    std::shared_ptr<Tween> make(const TweenTarget& target, double seconds, TweenVars&& vars, bool isFrom);
    void overwrite(const Tween& starting);

    EventLoop& loop_;
    FrameListenerId frameListener_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> stepping_;  // reused snapshot, no per-frame allocation
    TweenManager* previous_ = nullptr;
};

}  // namespace platform
