/*
 * Keeps the server's time running between synchronisations by storing each server value beside the
 * device reading taken at the same moment. AdjustTimeFromBody parses a message and hands both
 * numbers to AdjustTime, which replaces the stored pairs; the getters add the device time elapsed
 * since then. Unix time advances with the wall clock in seconds, the tick count with the steady
 * counter in milliseconds. Before the first synchronisation the stored values are all zero, so the
 * getters return the bare device readings.
 */
#include "client/GameLogic/utils/time/GlobalTimeManager.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "client/Const.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "platform/loop/Services.h"

namespace GameLogic {

GlobalTimeManager& GlobalTimeManager::Instance() { return platform::Services::current().ensure<GlobalTimeManager>(); }

// The device's clock is the run's: real time in a window, the loop's virtual
// time from the run's start instant in a run on the manual clock.
GlobalTimeManager::GlobalTimeManager()
    : clock_{[&run = platform::RunClock::current()] { return run.wallMs(); },
             [&run = platform::RunClock::current()] { return run.steadyMs(); }} {}

GlobalTimeManager::DeviceClock& GlobalTimeManager::deviceClock() { return Instance().clock_; }

std::int64_t GlobalTimeManager::wallSeconds() const {
    return static_cast<std::int64_t>(std::floor(clock_.wallMs() / 1000.0));
}

// Each server value has to be paired with a reading of the clock its getter uses: localTime_ with
// steadyMs, localAbsTime_ with wallSeconds. Mixing the two would add a meaningless difference to
// every later result.
void GlobalTimeManager::AdjustTime(std::int64_t srvStartUpTime, std::int64_t absTime) {
    globalTime_ = srvStartUpTime;
    localTime_ = clock_.steadyMs();
    absTime_ = absTime;
    localAbsTime_ = wallSeconds();
    // The zone's whole-hour offset at the server instant (sign kept).
    std::time_t t = static_cast<std::time_t>(absTime);
    std::tm local{};
    localtime_r(&t, &local);
    // Integer division drops a part hour towards zero: an offset of 19800 s gives 5, one of -12600
    // s gives -3.
    localTZ_ = tz_ = static_cast<int>(local.tm_gmtoff / 3600);
    std::tm utc{};
    gmtime_r(&t, &utc);
    client::Const::TRACE(absTime, utc.tm_hour, local.tm_hour, " ===GMT", tz_);
}

bool GlobalTimeManager::parseTimeField(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The number has to fill the whole text, so "12x" is refused, as are the "inf" and "nan" that
    // strtod accepts.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    // Casting a double outside the int64 range is undefined, so values near its ends (about
    // 9.22e18) are refused first. The cast then drops any fraction.
    if (v >= 9.2e18 || v <= -9.2e18) return false;
    out = static_cast<std::int64_t>(v);
    return true;
}

bool GlobalTimeManager::AdjustTimeFromBody(const platform::ByteArray& body) {
    if (body.length() == 0) return false;
    platform::ByteArray reader(body.span());
    reader.setEndian(body.endian());
    std::int64_t base = 0, abs = 0;
    try {
        const std::string baseText = reader.readString();
        const std::string absText = reader.readString();
        // Both fields are parsed into locals before AdjustTime runs, so a bad second field cannot
        // leave the clock half updated.
        if (!parseTimeField(baseText, base) || !parseTimeField(absText, abs)) return false;
    } catch (const platform::RangeError&) {
        return false;
    } catch (const platform::FormatError&) {
        return false;
    }
    AdjustTime(base, abs);
    return true;
}

// With absTime_ 1000 and localAbsTime_ 400, a wall reading of 460 gives 1000 + 60 = 1060.
std::int64_t GlobalTimeManager::getCurServerTime() const { return absTime_ + (wallSeconds() - localAbsTime_); }

std::int64_t GlobalTimeManager::GetCurGloablTime() const {
    return globalTime_ + static_cast<std::int64_t>(clock_.steadyMs() - localTime_);
}

int GlobalTimeManager::hours() const { return TimeUtils::localFields(getCurServerTime()).hour; }
int GlobalTimeManager::minutes() const { return TimeUtils::localFields(getCurServerTime()).minute; }
int GlobalTimeManager::seconds() const { return TimeUtils::localFields(getCurServerTime()).second; }
int GlobalTimeManager::month() const { return TimeUtils::localFields(getCurServerTime()).month; }
int GlobalTimeManager::day() const { return TimeUtils::localFields(getCurServerTime()).day; }
int GlobalTimeManager::getWeekDay() const { return TimeUtils::localFields(getCurServerTime()).weekDay; }

std::string GlobalTimeManager::hms() const { return TimeUtils::ServerSecToHMS(getCurServerTime()); }

std::string GlobalTimeManager::ymdhms(double timeMs) const {
    // Exactly -1 is taken as "now", so that one instant cannot be formatted. Other values are
    // floored, which puts -1500 ms in second -2 rather than -1.
    const std::int64_t sec = timeMs == -1 ? getCurServerTime() : static_cast<std::int64_t>(std::floor(timeMs / 1000.0));
    return TimeUtils::transDate2(static_cast<double>(sec));
}

// Hours are not wrapped at 24: 90061 gives "25:01:01".
std::string GlobalTimeManager::secondToString(std::int64_t second) {
    return TimeUtils::twoDigits(second / 3600) + ":" + TimeUtils::twoDigits(second / 60 % 60) + ":" +
           TimeUtils::twoDigits(second % 60);
}

}  // namespace GameLogic
