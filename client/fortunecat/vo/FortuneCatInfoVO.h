#pragma once
// FortuneCatInfoVO: the fortune cat's state as the server sends it (4434),
// seven int32 in this order.
#include <cstdint>

namespace fortunecat {

struct FortuneCatInfoVO {
    std::int32_t lv = 0;             // cat level (not shown)
    std::int32_t exp = 0;            // cat experience (not shown)
    std::int32_t maxexp = 0;         // experience of the next level (not shown)
    std::int32_t goldReq = 0;        // gold price of one gain
    std::int32_t moneyGains = 0;     // coins of one gain
    std::int32_t leftcnt = 0;        // attempts left
    std::int32_t quickcatmoney = 0;  // gold price of a ten-attempt gain
    bool operator==(const FortuneCatInfoVO&) const = default;
};

}  // namespace fortunecat
