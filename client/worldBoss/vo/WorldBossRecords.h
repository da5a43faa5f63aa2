#pragma once
// The world boss's records (little-endian; a string is an int32 byte count and
// that many UTF-8 bytes; a float32 an IEEE single). Each read throws
// platform::RangeError on short bytes; MIN_BYTES is a record's smallest size
// on the wire, which a list's count is checked against first.
//   WorldBossVo      int32 bossId, string bossName, int32 level, appr, totalHp, nowHp, sortId, state,
//                    tipsId, pos, combo
//   WorldBossRankVo  int32 rank, string playerName, int32 fightId, level, totalAtt, float32 attpercent
// A float32 share is kept as a percentage: the share read times 100.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {
class ByteArray;
}

namespace worldBoss {

// The share on the wire as the percentage the screens show.
double readPercent(platform::ByteArray& bytes);

struct WorldBossVo {
    static constexpr std::size_t MIN_BYTES = 4 + 4 + 9 * 4;
    static WorldBossVo read(platform::ByteArray& bytes);
    std::int32_t bossId = 0;
    std::string bossName;
    std::int32_t level = 0, appr = 0;
    std::int32_t totalHp = 0, nowHp = 0;
    std::int32_t sortId = 0;
    std::int32_t state = 0;  // 1: it can be fought
    std::int32_t tipsId = 0, pos = 0, combo = 0;
    bool operator==(const WorldBossVo&) const = default;
};

struct WorldBossRankVo {
    static constexpr std::size_t MIN_BYTES = 4 + 4 + 3 * 4 + 4;
    static WorldBossRankVo read(platform::ByteArray& bytes);
    std::int32_t rank = 0;
    std::string playerName;
    std::int32_t fightId = 0, level = 0, totalAtt = 0;
    double attpercent = 0;  // percent
    bool operator==(const WorldBossRankVo&) const = default;
};

}  // namespace worldBoss
