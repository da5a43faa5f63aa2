/*
 * Computes the figures that the guild raid's views draw, as plain functions without shared state.
 * The sorted rows are the common base: a section's position among them gives the chapter's
 * progress and also its place on the map.
 */
#include "client/guildRaid/GuildRaidRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace guildRaid::rules {

Rows sortedSections(Rows rows) {
    // Empty entries go first because the comparison below dereferences both rows. The vector is
    // the function's own copy, so the caller's table keeps its order.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::to_string(a->pointId) < std::to_string(b->pointId);
    });
    return rows;
}

std::size_t sectionIndex(const Rows& sorted, std::int32_t section) {
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i]->pointId == section) return i;
    return 0;
}

std::int32_t progressPercent(std::size_t index, std::int32_t allSection) {
    if (allSection <= 0) return 0;
    // Multiplied in 64 bits before dividing, and cut off rather than rounded: index 3 of 7 gives
    // 300 / 7 = 42.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(index) * 100 / allSection);
}

double progressFraction(std::size_t index, std::int32_t allSection) {
    if (allSection <= 0) return 0;
    return std::min(1.0, static_cast<double>(index) / allSection);
}

double hpRate(const std::vector<guildRaid::GuildTeamMonster>& monsters) {
    std::int64_t left = 0, total = 0;
    for (const auto& m : monsters) {
        // Summed before dividing, so large monsters weigh more: 50 of 100 and 300 of 300 give 350
        // / 400 = 0.875, not the mean 0.75.
        left += m.leftHp;
        total += m.totalHp;
    }
    if (monsters.empty() || total <= 0) return 1;
    return std::clamp(static_cast<double>(left) / static_cast<double>(total), 0.0, 1.0);
}

PointState pointState(std::int32_t pointId, std::int32_t section) {
    if (pointId == section) return CURRENT;
    return pointId < section ? KILLED : AHEAD;
}

std::string shareText(double fraction) {
    char buf[32];
    // Rounded to hundredths of a percent first: 0.33333 becomes 3333 and prints as "33.33%".
    std::snprintf(buf, sizeof buf, "%.2f%%", std::round(fraction * 10000.0) / 100.0);
    return buf;
}

std::vector<guildRaid::GuildTeamPlayer> ranking(std::vector<guildRaid::GuildTeamPlayer> players) {
    // Equal damage keeps the incoming order and still gets separate places. Damages 50, 0 and 80
    // become 80 at place 1 and 50 at place 2, with the member at 0 left out.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.damage > b.damage; });
    std::vector<guildRaid::GuildTeamPlayer> out;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].damage == 0) continue;
        players[i].rank = static_cast<std::int32_t>(i + 1);
        out.push_back(players[i]);
    }
    return out;
}

std::vector<SectionAward> sectionAwards(const utils::GuildRaidCfg& row) {
    std::vector<SectionAward> out;
    for (const auto& a : row.awards) {
        std::int32_t id = 0;
        const auto* end = a.id.data() + a.id.size();
        // The whole text must be digits, so "12a" is skipped. Empty text is tested separately
        // because from_chars would stop at its end at once and let it through as id 0.
        if (a.id.empty() || std::from_chars(a.id.data(), end, id).ptr != end) continue;
        out.push_back({id, a.num});
    }
    return out;
}

}  // namespace guildRaid::rules
