#pragma once
// TeamJoinWait: a screen's wait for the server's answer to a team join. While
// it waits the screen holds its joins (`show(true)`); the answer ends it
// (`set(false)`), and without one it ends by itself after the loading
// spinner's time-out, with one log line, so the joins never stay held. Its
// timer runs on the loop it is given (the run's), and ends with it.
#include <functional>
#include <string>

#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace shareDataModule {

class TeamJoinWait {
public:
    TeamJoinWait(platform::EventLoop& loop, double timeoutMs, std::string noAnswerLine,
                 std::function<void(bool pending)> show);
    ~TeamJoinWait();
    TeamJoinWait(const TeamJoinWait&) = delete;
    TeamJoinWait& operator=(const TeamJoinWait&) = delete;

    // Starts (again, from now) or ends the wait; shows the state either way.
    void set(bool on);
    bool waiting() const { return timer_ != 0; }

private:
    void stop();

    platform::EventLoop& loop_;
    double timeoutMs_;
    std::string noAnswerLine_;
    std::function<void(bool)> show_;
    platform::TimerId timer_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace shareDataModule
