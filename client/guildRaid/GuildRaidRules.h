#pragma once
// The guild raid's rules as its screens apply them: the order of a chapter's
// sections (point ids compared as text), a chapter's progress, the
// hit points left, the state of a section point and the damage ranking.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/guildRaid/vo/GuildRaidRecords.h"
#include "client/utils/FeatureCfg.h"

namespace guildRaid::rules {

using Rows = std::vector<std::shared_ptr<utils::GuildRaidCfg>>;

// The rows sorted by point id as text ("10" before "9").
Rows sortedSections(Rows rows);
// The position (from 0) of the current section among the sorted rows; 0 when
// no row has it.
std::size_t sectionIndex(const Rows& sorted, std::int32_t section);
// A chapter's progress: the whole percent of index / allSection (0 when the
// chapter counts no sections), and the bar's fraction.
std::int32_t progressPercent(std::size_t index, std::int32_t allSection);
double progressFraction(std::size_t index, std::int32_t allSection);
// The fraction of hit points left over all monsters: 1 without monsters or
// without any full hit points.
double hpRate(const std::vector<guildRaid::GuildTeamMonster>& monsters);

enum PointState : int { CURRENT = 1, KILLED = 2, AHEAD = 3 };
PointState pointState(std::int32_t pointId, std::int32_t section);

// A share with two decimals and "%" (0.4567 -> "45.67%").
std::string shareText(double fraction);
// The members who dealt damage, largest first, each with its place from 1.
std::vector<guildRaid::GuildTeamPlayer> ranking(std::vector<guildRaid::GuildTeamPlayer> players);

// The section's rewards as the popup shows them (an id that is not a number
// is left out).
std::vector<SectionAward> sectionAwards(const utils::GuildRaidCfg& row);

}  // namespace guildRaid::rules
