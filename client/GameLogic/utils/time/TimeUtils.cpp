/*
 * Turns second counts into display text in two ways. Durations are split by division, and those
 * given as double first pass through secondsLeft, which makes them whole and non-negative.
 * Instants go through localFields, which applies the device's time zone, and the formatters then
 * join its fields with separators or with words from the tip table. The class holds no state, so
 * the results depend on the arguments, the zone, the table and, for the current time, the clock.
 */
#include "client/GameLogic/utils/time/TimeUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "client/utils/CommonUtils.h"
#include "client/utils/MessageBoxCfg.h"
#include "platform/loop/RunClock.h"

namespace GameLogic {

namespace {
// The whole part of a table's or the server's number: not a number reads 0,
// one beyond the int64 range its nearest end.
std::int64_t whole(double v) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(v)) return 0;
    constexpr double kEnd = 0x1p63;
    // 2^63 is exact as a double but one more than the largest int64, hence >= here. -2^63 is
    // itself a valid int64, hence the strict < on the other side.
    if (v >= kEnd) return std::numeric_limits<std::int64_t>::max();
    if (v < -kEnd) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::floor(v));
}
// A time left in whole seconds: one already past reads as none left.
std::int64_t secondsLeft(double v) { return std::max<std::int64_t>(0, whole(v)); }
}  // namespace

// Negative values are left unpadded, so -5 stays "-5".
std::string TimeUtils::twoDigits(std::int64_t v) {
    return v < 10 && v >= 0 ? "0" + std::to_string(v) : std::to_string(v);
}

TimeUtils::Fields TimeUtils::localFields(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    Fields f;
    // std::tm counts years from 1900 and months from 0, while its weekday runs from 0 for Sunday
    // and is passed on unchanged.
    f.year = tm.tm_year + 1900;
    f.month = tm.tm_mon + 1;
    f.day = tm.tm_mday;
    f.hour = tm.tm_hour;
    f.minute = tm.tm_min;
    f.second = tm.tm_sec;
    f.weekDay = tm.tm_wday;
    return f;
}

std::string TimeUtils::word(int tipId) {
    // The run's table reader keeps the row, so nothing of one run's tables
    // stays behind for the next.
    auto row = utils::CommonUtils::GetUiTips(tipId);
    return row ? row->notice : std::string();
}

std::string TimeUtils::countDown2(double num, bool useHour) {
    // 3725 splits into h 1, m 62 % 60 = 2 and s 5, giving "01:02:05". Without the hour the text is
    // "02:05", so whole hours vanish from it.
    const std::int64_t left = secondsLeft(num), h = left / 3600, m = left / 60 % 60, s = left % 60;
    if (!useHour) return twoDigits(m) + ":" + twoDigits(s);
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

std::string TimeUtils::SecToHM(double num) {
    const std::int64_t left = secondsLeft(num);
    return twoDigits(left / 3600) + ":" + twoDigits(left / 60 % 60);
}

std::string TimeUtils::SecToHSC(std::int64_t sec) {
    sec = std::max<std::int64_t>(0, sec);
    // Subtracts the larger units instead of using remainders: for 3725, m is 62 - 60 = 2 and s is
    // 3725 - 3600 - 120 = 5.
    const std::int64_t h = sec / 3600, m = sec / 60 - 60 * h, s = sec - 3600 * h - 60 * m;
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

// The words are taken in the order day, hour, minute, second, and a missing one reads as empty.
// Zero units are left out except seconds, so the text is never empty: 3600 gives "1" + w[1] + "0"
// + w[3].
std::string TimeUtils::countDown(double num, const std::vector<std::string>& w) {
    auto unit = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
    const std::int64_t left = secondsLeft(num), d = left / 86400, h = left / 3600 % 24, m = left / 60 % 60,
                       s = left % 60;
    std::string out;
    if (d > 0) out += std::to_string(d) + unit(0);
    if (h > 0) out += std::to_string(h) + unit(1);
    if (m > 0) out += std::to_string(m) + unit(2);
    out += std::to_string(s) + unit(3);
    return out;
}

// Here the words start at the hour, so a list made for countDown would be off by one. Days are not
// split off, and zero seconds are dropped too: 3600 gives just "1" + w[0], and 0 gives an empty
// text.
std::string TimeUtils::secToHMS(std::int64_t sec, const std::vector<std::string>& w) {
    auto unit = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
    const std::int64_t h = sec / 3600, m = sec / 60 - 60 * h, s = sec - 3600 * h - 60 * m;
    std::string out;
    if (h > 0) out += std::to_string(h) + unit(0);
    if (m > 0) out += std::to_string(m) + unit(1);
    if (s > 0) out += std::to_string(s) + unit(2);
    return out;
}

// Month and day are not padded here, as in "2024/3/5"; transDate2 pads them.
std::string TimeUtils::transDate(double num) {
    const Fields f = localFields(whole(num));
    return std::to_string(f.year) + "/" + std::to_string(f.month) + "/" + std::to_string(f.day);
}

std::string TimeUtils::transDate2(double num) {
    const Fields f = localFields(whole(num));
    return std::to_string(f.year) + "-" + twoDigits(f.month) + "-" + twoDigits(f.day) + " " + twoDigits(f.hour) + ":" +
           twoDigits(f.minute) + ":" + twoDigits(f.second);
}

std::string TimeUtils::transDateMD(double num) {
    const Fields f = localFields(whole(num));
    return std::to_string(f.month) + word(2017) + std::to_string(f.day) + word(87042);
}

std::string TimeUtils::SecToMDHM(std::int64_t sec, bool hasMonth, bool hasYear) {
    const Fields f = localFields(sec);
    std::string out;
    if (hasYear) out += std::to_string(f.year) + word(87043);
    // hasMonth governs the day as well, so with both flags off only "hh:mm" is left.
    if (hasMonth) out += std::to_string(f.month) + word(2017) + std::to_string(f.day) + word(87042);
    out += twoDigits(f.hour) + ":" + twoDigits(f.minute);
    return out;
}

std::string TimeUtils::ServerSecToHMS(std::int64_t sec) {
    const Fields f = localFields(sec);
    return twoDigits(f.hour) + ":" + twoDigits(f.minute) + ":" + twoDigits(f.second);
}

std::string TimeUtils::GetCurTimeStr() {
    // The device's time is the run's (platform::RunClock).
    if (platform::EventLoop::currentOrNull())
        return ServerSecToHMS(static_cast<std::int64_t>(std::floor(platform::RunClock::current().wallMs() / 1000.0)));
    // With no event loop current there is no run clock to ask, so the system clock stands in.
    const auto now = std::chrono::system_clock::now();
    return ServerSecToHMS(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

}  // namespace GameLogic
