#pragma once
// TimeUtils: second counts to the texts that screens show. Durations are
// seconds (callers pass non-negative ones); instants are Unix seconds shown in
// the device's local time zone.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic {

class TimeUtils {
public:
    // ---- durations
    static std::string countDown2(double num, bool useHour = true);
    static std::string SecToHM(double num);
    static std::string SecToHSC(std::int64_t sec);
    static std::string countDown(double num, const std::vector<std::string>& strArr);
    static std::string secToHMS(std::int64_t sec, const std::vector<std::string>& arrStr);
    // ---- instants
    static std::string transDate(double num);
    static std::string transDate2(double num);
    static std::string transDateMD(double num);
    static std::string SecToMDHM(std::int64_t sec, bool hasMonth = true, bool hasYear = false);
    static std::string ServerSecToHMS(std::int64_t sec);
    static std::string GetCurTimeStr();

    // "7" -> "07"; 10 and above in full.
    static std::string twoDigits(std::int64_t v);
    // The broken-down local time of a Unix instant in seconds.
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, weekDay = 4;
    };
    static Fields localFields(std::int64_t unixSeconds);

private:
    // The text of a tip row of the run's tables ("" when missing).
    static std::string word(int tipId);
};

}  // namespace GameLogic
