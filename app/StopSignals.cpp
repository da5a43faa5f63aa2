/*
 * Turns SIGINT and SIGTERM into a normal stop of the loop: the constructor opens the pipe before
 * it installs the handlers, and the destructor undoes both.
 */
#include "app/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Log.h"

namespace app {
namespace {

int g_pipe[2] = {-1, -1};

extern "C" void onStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

}  // namespace

StopSignals::StopSignals(platform::EventLoop& loop) : loop_(loop) {
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        platform::logWarning("cannot watch for stop signals");
        return;
    }
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    watch_ = loop_.watchFd(g_pipe[0], true, false, [this](short) {
        char buf[16];
        // Several signals may have left bytes; the pipe is non-blocking, so the read that finds it
        // empty ends this loop.
        while (::read(g_pipe[0], buf, sizeof buf) > 0) {}
        platform::logInfo("signal received; stopping");
        loop_.stop();
    });
}

StopSignals::~StopSignals() {
    // Zero means the constructor gave up, so the pipe may belong to another object.
    if (watch_ == 0) return;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    loop_.unwatchFd(watch_);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

}  // namespace app
