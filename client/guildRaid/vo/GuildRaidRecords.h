#pragma once
// The guild raid's records: a chapter of the list (5170), the state of one
// chapter (5244) and what a section point hands to the challenge popup.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/guildRaid/vo/GuildTeamRecords.h"

namespace guildRaid {

struct ChaptersInfo {
    static constexpr std::size_t WIRE_BYTES = 3 * 4 + 2;
    std::int32_t id = 0, section = 0, allSection = 0;
    bool open = false, pass = false;
};

// A passed chapter carries no section, monsters or lock (section 0).
struct GuildRaidInfo {
    std::int32_t id = 0;
    bool pass = false, open = false;
    std::int32_t section = 0;
    std::vector<GuildTeamMonster> monsters;
    bool lock = false;
    std::int32_t count = 0;                                     // challenges left
    std::vector<std::pair<std::int32_t, std::int32_t>> awards;  // item id, count (not shown)
    std::vector<GuildTeamPlayer> players;
};

struct SectionAward {
    std::int32_t id = 0, num = 0;
};

struct GuildRaidSetionPoint {
    std::string name;
    std::int32_t appr = 0, sectionIndex = 0;
    double rate = 1;
    std::string descTf;
    std::vector<SectionAward> awardvec;
    std::int32_t chapterId = 0, sectonId = 0;
};

}  // namespace guildRaid
