#pragma once
// The local server stand-in (tools/devserver) as a process of its own on free
// loopback ports, started from the build's resource folder and stopped with
// SIGTERM. What it prints is its request log: one line per game request
// ("received <command id> (<n> bytes)"), login, account API call, role creation
// and unscripted request. Its standard input takes control lines
// (devserver --control-stdin), e.g. control("silence").
//
// In lockstep (devserver --lockstep, tools/devserver/Lockstep.h) the stand-in
// runs on a manual clock and handles what reaches it only in step(), which
// the UI driver calls after each step of the client's virtual time.
#include <sys/types.h>

#include <cstdint>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class StandInProcess {
public:
    // `executable` is the built devserver; `resources` the resource folder
    // (settings.json and devserver/) it serves from.
    StandInProcess(const std::filesystem::path& executable, const std::filesystem::path& resources,
                   std::vector<std::string> extraArgs = {}, bool lockstep = false);
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    bool ready() const { return game > 0 && list > 0 && http > 0; }
    // The lines printed so far (reads what is waiting without blocking).
    const std::vector<std::string>& log();
    // Whether a printed line contains `text`.
    bool logged(const std::string& text);
    // How many printed lines contain `text`.
    int count(const std::string& text);
    // Sends one control line to the stand-in (see devserver::DevServer::control).
    void control(const std::string& line);

    bool lockstep() const { return lockstep_; }
    // Lockstep only: the stand-in handles what has arrived, moves its clock
    // by `ms` and handles again. Returns its report ("<events> <sent>
    // <writing>", the same text while nothing moved on the wire), or nothing
    // when it has not answered within `waitMs` of real time.
    std::optional<std::string> step(double ms, int waitMs);

    int game = 0, list = 0, http = 0;

private:
    void drain();
    bool send(const std::string& line);
    pid_t pid_ = -1;
    bool lockstep_ = false;
    std::uint64_t steps_ = 0;
    std::string stepped_;  // the last "stepped" report: "<token> <state>"
    int out_ = -1;
    int in_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
