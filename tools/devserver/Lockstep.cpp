/*
 * Splits a text stream into lines and turns each step line into a settle, a clock move and a
 * second settle, reporting the server's counters afterwards. Other lines go straight to the
 * server. The work runs on the calling thread, so the next line is not looked at until the step
 * before it has been reported.
 */
#include "tools/devserver/Lockstep.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <sstream>

#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

// More turns than any burst of requests needs; a peer that keeps sending
// cannot hold a step forever.
constexpr int MAX_SETTLE_TURNS = 1000;
// No control line is that long.
constexpr std::size_t MAX_LINE = 4096;

}  // namespace

void Lockstep::settle() {
    for (int i = 0; i < MAX_SETTLE_TURNS; ++i) {
        // Taken as a copy, since the turn may change the counters behind a reference.
        const Traffic before = server_.traffic();
        loop_.runOnce(0);
        const Traffic& after = server_.traffic();
        if (i > 0 && after.events == before.events && after.sent == before.sent) return;
    }
}

void Lockstep::line(const std::string& text) {
    if (text.rfind("step ", 0) != 0) {
        server_.control(text);
        return;
    }
    std::istringstream in(text.substr(5));
    double ms = -1;
    std::string token, rest;
    in >> ms >> token;
    // A ms of 0 is accepted and settles without moving the clock; "step 5 a b" is refused for its
    // extra word.
    if (!in || !std::isfinite(ms) || ms < 0 || token.empty() || (in >> rest)) {
        out_ << "devserver: malformed step \"" << printable(text) << "\"; ignored" << std::endl;
        return;
    }
    settle();
    if (ms > 0) loop_.advance(ms);
    settle();
    const Traffic& t = server_.traffic();
    out_ << "devserver: stepped " << token << " " << t.events << " " << t.sent << " " << (server_.writing() ? 1 : 0)
         << std::endl;
}

void Lockstep::run(int inputFd, int stopFd) {
    std::string pending;
    for (;;) {
        pollfd fds[2] = {{inputFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        const int n = ::poll(fds, stopFd >= 0 ? 2 : 1, -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Stop wins over input that is ready at the same time.
        if (stopFd >= 0 && fds[1].revents != 0) return;
        if (fds[0].revents == 0) continue;
        char buf[512];
        const ssize_t got = ::read(inputFd, buf, sizeof buf);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (got <= 0) return;
        pending.append(buf, static_cast<std::size_t>(got));
        // One read can hold several lines or part of one; the unfinished tail waits here for more
        // bytes.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            line(pending.substr(0, end));
        if (pending.size() > MAX_LINE) pending.clear();
    }
}

}  // namespace devserver
