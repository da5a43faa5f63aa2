#pragma once
// GlobalTimeManager: the client's one notion of the game server's current time.
//
// The server sets it with the base-time message 4500 (its start-up tick count
// in ms and its Unix time in s, both as decimal strings); between two messages
// the clock runs on the device's clock, which is the run's (platform::RunClock:
// the wall clock in a window, the loop's virtual time from a fixed start
// instant in a run on the manual clock, so a countdown reads the same in every
// such run). Calendar fields are read in the device's local time zone. Values
// are held in 64 bits.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class ByteArray;
}

namespace GameLogic {

class GlobalTimeManager {
public:
    static constexpr std::string_view SERVICE_NAME = "server clock";

    // The run's clock, created on first use and gone with the run's loop
    // (std::logic_error outside a run).
    static GlobalTimeManager& Instance();
    GlobalTimeManager();

    // Where the run's clock reads the device's time (replaceable for tests):
    // the wall clock in Unix milliseconds and a steady millisecond counter.
    struct DeviceClock {
        std::function<double()> wallMs;
        std::function<double()> steadyMs;
    };
    static DeviceClock& deviceClock();

    void AdjustTime(std::int64_t srvStartUpTime, std::int64_t absTime);
    // Reads the body of message 4500 (two client strings: base time, then Unix
    // time, decimal) and synchronises. An empty or unparsable body changes
    // nothing and returns false.
    bool AdjustTimeFromBody(const platform::ByteArray& body);
    // Parses one decimal field of the message ("1234", "1.7e9"); false when it
    // is not a finite number.
    static bool parseTimeField(const std::string& text, std::int64_t& out);

    // The server's current Unix time in whole seconds.
    std::int64_t getCurServerTime() const;
    // The server's current start-up tick count in ms.
    std::int64_t GetCurGloablTime() const;

    int hours() const;
    int minutes() const;
    int seconds() const;
    int month() const;
    int day() const;
    int getWeekDay() const;
    std::string hms() const;
    // The instant (Unix ms; -1 = now) as yyyy-mm-dd hh:mm:ss.
    std::string ymdhms(double timeMs = -1) const;
    static std::string secondToString(std::int64_t second = 0);

    // The zone hours of the last synchronisation (debug trace only).
    int localTZ() const { return localTZ_; }

private:
    std::int64_t wallSeconds() const;
    DeviceClock clock_;
    std::int64_t globalTime_ = 0;
    double localTime_ = 0;
    std::int64_t absTime_ = 0;
    std::int64_t localAbsTime_ = 0;
    int localTZ_ = 0;
    int tz_ = 0;
};

}  // namespace GameLogic
