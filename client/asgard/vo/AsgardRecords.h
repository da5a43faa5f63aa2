#pragma once
// The mountain cultivation's records, in wire order (little-endian; a string
// is an int32 byte count and its UTF-8 bytes):
//   AsgardBeast        int32 appr, getmoney, getrp, addper, duration (s)
//   CultivationReport  int32 appr, string playername, string guid, int32 berubcnt, rp, money,
//                      bool iscanrub, int32 level, playerappr
//   BigBlessWaiter     string guid, string name
#include <cstdint>
#include <string>

#include "platform/bytes/ByteArray.h"

namespace asgard {

struct AsgardBeast {
    static constexpr std::size_t MIN_BYTES = 20;
    std::int32_t appr = 0;
    std::int32_t getmoney = 0;
    std::int32_t getrp = 0;
    std::int32_t addper = 0;
    std::int32_t duration = 0;
    void parse(platform::ByteArray& b);
};

struct CultivationReport {
    static constexpr std::size_t MIN_BYTES = 33;  // two empty strings
    std::int32_t appr = 0;
    std::string playername;
    std::string guid;
    std::int32_t berubcnt = 0;
    std::int32_t rp = 0;
    std::int32_t money = 0;
    bool iscanrub = false;
    std::int32_t level = 0;
    std::int32_t playerappr = 0;
    void parse(platform::ByteArray& b);
};

struct BigBlessWaiter {
    static constexpr std::size_t MIN_BYTES = 8;
    std::string guid;
    std::string name;
    void parse(platform::ByteArray& b);
};

}  // namespace asgard
