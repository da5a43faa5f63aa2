#pragma once
// Events of the platform's dispatchers, in the classic display-list style.
//
// An event is passed to listeners by reference (Event&). Subclasses (mouse,
// keyboard, timer, socket events ...) derive from Event and override clone().
// Payload events carry a value of any type through DataEvent<T>.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class EventDispatcher;

enum class EventPhase : int {
    None = 0,
    Capturing = 1,  // from the root down to the target's parent
    AtTarget = 2,   // on the target itself
    Bubbling = 3,   // from the target's parent up to the root
};

class Event {
public:
    // Event types used by several facilities.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CONNECT = "connect";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view INIT = "init";
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view UNLOAD = "unload";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    // Also from the type constants (Event::COMPLETE) and literals.
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : Event(std::string(type), bubbles, cancelable) {}
    explicit Event(const char* type, bool bubbles = false, bool cancelable = false)
        : Event(std::string(type), bubbles, cancelable) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // The object the event was dispatched to, and the object whose listeners are
    // running now (differs from target() during capture and bubbling).
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    // Listeners of the current object still run; no further object is visited.
    void stopPropagation() { stopped_ = true; }
    // No further listener runs, not even on the current object.
    void stopImmediatePropagation() {
        stopped_ = true;
        stoppedImmediate_ = true;
    }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedImmediate_; }

    // Cancels the default behaviour of a cancelable event; ignored otherwise.
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // A fresh copy with the same type, flags and payload, not yet dispatched
    // (no target, no phase, propagation not stopped). Subclasses override it.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(type_, bubbles_, cancelable_); }

    // --- for dispatchers (EventDispatcher and the display tree) ---
    void setTarget(EventDispatcher* target) { target_ = target; }
    void setCurrentTarget(EventDispatcher* current) { currentTarget_ = current; }
    void setEventPhase(EventPhase phase) { phase_ = phase; }

protected:
    // Subclasses' clone() start from a copy and call this to clear dispatch state.
    void resetDispatchState() {
        target_ = nullptr;
        currentTarget_ = nullptr;
        phase_ = EventPhase::None;
        stopped_ = false;
        stoppedImmediate_ = false;
        defaultPrevented_ = false;
    }

private:
    std::string type_;
    bool bubbles_ = false;
    bool cancelable_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool defaultPrevented_ = false;
};

// An event carrying a payload (a parameter object, a record, a number ...).
template <class T>
class DataEvent : public Event {
public:
    DataEvent(std::string type, T data, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}
    DataEvent(std::string_view type, T data, bool bubbles = false, bool cancelable = false)
        : DataEvent(std::string(type), std::move(data), bubbles, cancelable) {}
    DataEvent(const char* type, T data, bool bubbles = false, bool cancelable = false)
        : DataEvent(std::string(type), std::move(data), bubbles, cancelable) {}

    const T& data() const { return data_; }
    T& data() { return data_; }

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<DataEvent<T>>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    T data_;
};

}  // namespace platform
