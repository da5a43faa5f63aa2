#pragma once
// CooldownTimer: named millisecond counters stepped all together once a second
// on one timer, each step announced as an event. Counters are 64-bit (a server
// may send times of weeks in seconds): a step never overflows, it saturates; CDControler: a one-shot lock
// that ignores repeated clicks for a short time.
//
// A tick walks the counters that exist when it starts, in order; a counter
// added by a STEP listener is first stepped at the next tick, and no counter is
// stepped twice in one tick.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

namespace GameLogic {

class CooldownTimerEvent : public platform::Event {
public:
    static constexpr std::string_view STEP = "CooldownTimerEvent_Step";
    static constexpr std::string_view ADDED = "CooldownTimerEvent_Added";
    static constexpr std::string_view REMOVED = "CooldownTimerEvent_Removed";

    CooldownTimerEvent(std::string_view type, std::string counterName = {}, std::int64_t counterValue = -1)
        : platform::Event(type), name(std::move(counterName)), value(counterValue) {}
    std::string name;
    std::int64_t value = -1;
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<CooldownTimerEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

class CooldownTimer : public platform::EventDispatcher {
public:
    static constexpr int StepTime = 1000;

    explicit CooldownTimer(platform::EventLoop* loop = nullptr);
    ~CooldownTimer() override;

    void setCD(const std::string& name, std::int64_t time, std::int64_t step = -1000);
    void removeCD(const std::string& name);
    // The counter's value, -1 when there is none.
    std::int64_t getCD(std::string_view name) const;
    void destroy();

    const std::vector<std::string>& names() const { return names_; }
    bool running() const { return timer_ && timer_->running(); }

private:
    void tick();
    int indexOf(std::string_view name) const;
    std::vector<std::string> names_;
    std::vector<std::int64_t> counts_;
    std::vector<std::int64_t> steps_;
    std::vector<std::string> snapshot_;  // reused by every tick
    std::unique_ptr<platform::Timer> timer_;
};

class CDControler : public platform::EventDispatcher {
public:
    static constexpr std::string_view TIMER_FINISHED = "CDControler_timerFinish";

    explicit CDControler(int cd = 300);
    ~CDControler() override;
    void OnEnter();
    void OnExit();
    int State() const { return state_; }
    void destory();

private:
    int cd_;
    int state_ = 0;
    platform::TimerId intervalID_ = 0;
};

}  // namespace GameLogic
