#pragma once
// The stand-in in lockstep with a test that plays a headless client on
// virtual time (devserver --lockstep). Its loop runs on a manual clock, and
// it handles what reaches it only when the test tells it to, on its standard
// input, with
//   step <ms> <token>
// It then handles everything that has arrived at its current time, moves its
// clock on by <ms> (timed pushes due meanwhile are sent), handles again, and
// prints
//   devserver: stepped <token> <events> <sent> <writing>
// (the counters of Traffic, and 1 while bytes wait to be written because the
// client has not read them yet). The test moves the client's clock the same
// way; while the client's clock moves, the stand-in does nothing, so every
// answer and every push reaches the client at the same step of its time, run
// after run, however busy the machine is. Other lines are control lines
// (DevServer::control).
#include <ostream>
#include <string>

#include "platform/loop/EventLoop.h"
#include "tools/devserver/DevServer.h"

namespace devserver {

class Lockstep {
public:
    // Reports go to `out`.
    Lockstep(platform::EventLoop& loop, DevServer& server, std::ostream& out)
        : loop_(loop), server_(server), out_(out) {}

    // Reads lines from `inputFd` and handles them until its end, or until
    // `stopFd` (a signal descriptor) becomes readable.
    void run(int inputFd, int stopFd);

    // Handles one line; the report of a step goes to the output. A malformed
    // step is reported and ignored.
    void line(const std::string& text);

private:
    // Runs turns of the loop at its current time until a turn changes nothing.
    void settle();

    platform::EventLoop& loop_;
    DevServer& server_;
    std::ostream& out_;
};

}  // namespace devserver
