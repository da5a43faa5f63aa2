#include "tests/support/ui/StandInProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string_view>

#include <gtest/gtest.h>

extern char** environ;

namespace testing_support {

// Any failure here shows as ready() being false, since the ports then stay 0; nothing is thrown
// for a failed pipe or spawn.
StandInProcess::StandInProcess(const std::filesystem::path& executable, const std::filesystem::path& resources,
                               std::vector<std::string> extraArgs, bool lockstep)
    : lockstep_(lockstep) {
    std::vector<std::string> args = {executable.string(), "--resources", resources.string(),
                                     lockstep ? "--lockstep" : "--control-stdin"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // These pointers lead into the strings of `args`, which must not change until the spawn is
    // done.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2], in[2];
    // Close-on-exec keeps the child from inheriting the parent's pipe ends; the copies made by
    // dup2 below lose the flag and survive as its stdin and stdout.
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    if (::pipe2(in, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    // The pid is unspecified after a failed spawn, and -1 keeps the destructor from signalling it.
    if (posix_spawn(&pid_, executable.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    ::close(out[1]);
    ::close(in[0]);
    out_ = out[0];
    in_ = in[1];
    // The ready line names the ports (waits at most 10 s of real time).
    pollfd p{out_, POLLIN, 0};
    while (pid_ > 0 && !ready() && ::poll(&p, 1, 10000) > 0) {
        char buf[256];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) break;
        pending_.append(buf, static_cast<std::size_t>(n));
        // Takes out whole lines only: from "ab\ncd" the line "ab" is taken and "cd" waits for the
        // next read.
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            const std::string line = pending_.substr(0, end);
            // Writes straight into the public port fields. The ready line itself does not enter
            // the log.
            if (std::sscanf(line.c_str(), "devserver ready game=%d list=%d http=%d", &game, &list, &http) != 3)
                lines_.push_back(line);
        }
    }
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
}

StandInProcess::~StandInProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        // Waits without a time limit for the child to end, which also reaps it.
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (out_ >= 0) ::close(out_);
    if (in_ >= 0) ::close(in_);
}

bool StandInProcess::send(const std::string& line) {
    // A stand-in that is gone is not written to (its pipe would raise SIGPIPE).
    int status = 0;
    // With WNOHANG, 0 means still running and the pid means ended and now reaped. If pid_ is -1
    // already, `ended` is -1 too and the line is refused.
    const pid_t ended = pid_ > 0 ? ::waitpid(pid_, &status, WNOHANG) : -1;
    if (ended == pid_) pid_ = -1;  // reaped: never signalled again
    if (in_ < 0 || ended != 0) return false;
    const std::string text = line + "\n";
    // A pipe may take only part of the text, so the rest is written in further rounds.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void StandInProcess::control(const std::string& line) {
    if (!send(line)) ADD_FAILURE() << "the stand-in is not running; control line \"" << line << "\" not sent";
}

std::optional<std::string> StandInProcess::step(double ms, int waitMs) {
    // The number ties a report to its request: a late answer to step 6 is not taken for step 7.
    // The space in the prefix keeps "1" from matching "12 ...".
    const std::string token = std::to_string(++steps_);
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.3f", ms);
    if (!lockstep_ || !send("step " + std::string(amount) + " " + token)) return std::nullopt;
    const std::string prefix = token + " ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        drain();
        if (stepped_.rfind(prefix, 0) == 0) return stepped_.substr(prefix.size());
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) return std::nullopt;
        // The child has closed its output; one last drain picks up a report written just before.
        if (p.revents & (POLLHUP | POLLERR)) {
            drain();
            return stepped_.rfind(prefix, 0) == 0 ? std::optional(stepped_.substr(prefix.size())) : std::nullopt;
        }
    }
}

void StandInProcess::drain() {
    if (out_ < 0) return;
    char buf[4096];
    // Ends when the non-blocking pipe is empty or closed.
    for (ssize_t n; (n = ::read(out_, buf, sizeof buf)) > 0;) pending_.append(buf, static_cast<std::size_t>(n));
    static constexpr std::string_view STEPPED = "devserver: stepped ";
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
        if (pending_.compare(0, STEPPED.size(), STEPPED) == 0)
            stepped_ = pending_.substr(STEPPED.size(), end - STEPPED.size());
        else
            lines_.push_back(pending_.substr(0, end));
    }
}

// The reference is to the live log, which later reads extend.
const std::vector<std::string>& StandInProcess::log() {
    drain();
    return lines_;
}

// Searches everything printed since the start, so an earlier match counts as well; count() can
// tell a repeat.
bool StandInProcess::logged(const std::string& text) {
    const auto& lines = log();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

int StandInProcess::count(const std::string& text) {
    const auto& lines = log();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace testing_support
