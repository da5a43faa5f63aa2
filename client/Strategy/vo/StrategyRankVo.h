#pragma once
// StrategyRankVo: one recorded fight of a stage: who cleared it, at which
// level, with how many stars, and the id of the record.
#include <cstdint>
#include <string>

namespace Strategy {

struct StrategyRankVo {
    std::string playerName;
    std::int32_t star = 0;
    std::int32_t lv = 0;
    std::string seqId;
};

}  // namespace Strategy
