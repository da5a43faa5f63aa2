#pragma once
// A timer object on the event loop: fires "timer" every `delay` ms, and after
// `repeatCount` ticks (0 = forever) stops and fires "timerComplete".
//
// Ticks run on the loop's interval timers, so a late loop delivers several ticks
// in due order. Changing the delay while running restarts the wait from now.
// Destroying a timer stops it; a listener may destroy its timer.
#include <string_view>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";
    using Event::Event;
    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<TimerEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

class Timer : public EventDispatcher {
public:
    // Uses the given loop, or EventLoop::current() when none is given.
    explicit Timer(double delayMs, int repeatCount = 0, EventLoop* loop = nullptr);
    ~Timer() override;

    double delay() const { return delay_; }
    // Changes the delay; when running, the wait restarts from now.
    void setDelay(double delayMs);
    int repeatCount() const { return repeatCount_; }
    // 0 repeats forever. A count that the timer has already reached stops it at
    // once, without further events.
    void setRepeatCount(int count);
    int currentCount() const { return currentCount_; }
    bool running() const { return interval_ != 0; }

    // Starts counting from now; no effect when already running.
    void start();
    // Stops; currentCount stays.
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

private:
    void tick();
    // Runs this timer's listeners for one of its events; false when a listener
    // destroyed the timer.
    bool invokeOwn(Event& event) {
        event.setTarget(this);
        event.setEventPhase(EventPhase::AtTarget);
        return invokeListeners(event, false);
    }

    EventLoop& loop_;
    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    TimerId interval_ = 0;
};

}  // namespace platform
