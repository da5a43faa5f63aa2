#pragma once
// One entry of the daily helper: the activity id (its name is the interface
// text 80500 + id - 1), how often it can be done per day, the server's
// ordering value (unused: the list keeps the message order), how often it was
// done today, and its kind (0: no progress shown, the button always enabled).
#include <cstdint>

namespace helper {

struct HelperCommonInfo {
    std::int32_t id = 0;
    std::int32_t times = 0;
    std::int32_t order = 0;
    std::int32_t dayTimes = 0;
    std::int32_t type = 0;
};

}  // namespace helper
