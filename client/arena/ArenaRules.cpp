/*
 * Works out box choices, labels and row layouts from the arguments alone, with no state between
 * calls. buyAttemptsBox chooses the box before the player is asked, and needsCharge takes that
 * box's id once he has answered. Integer divisions drop the remainder, so ages and win rates round
 * down.
 */
#include "client/arena/ArenaRules.h"

#include <cmath>
#include <cstdio>

namespace arena {

// The comparisons are strict, so an exact boundary stays in the smaller unit: 86400 seconds give
// 24 hours, 86401 give 1 day. Less than a minute gives 0 minutes.
ArenaRules::Age ArenaRules::reportAge(std::int64_t a) {
    constexpr std::int64_t kPeriod = 2419200, kWeek = 604800, kDay = 86400, kHour = 3600;
    if (a > kPeriod) return {a / kPeriod, 2017};
    if (a > kWeek) return {a / kWeek, 2016};
    if (a > kDay) return {a / kDay, 2015};
    if (a > kHour) return {a / kHour, 2014};
    return {a / 60, 2013};
}

ArenaRules::Box ArenaRules::buyAttemptsBox(int attemptsLeft, bool hasItem, double discount, int attackTimesMoney) {
    if (attemptsLeft > 0) {
        if (hasItem) return {BOX_USE_TIMES_ITEM, 1};
        // The small addend makes up for binary fractions: 0.29 * 100 comes out just below 29 and
        // would be floored to 28.
        return {BOX_BUY_TIMES, static_cast<int>(std::floor(discount * attackTimesMoney + 1e-9))};
    }
    if (hasItem) return {BOX_USE_ATTACK_ITEM, 1};
    return {BOX_BUY_ATTACK, attackTimesMoney};
}

bool ArenaRules::needsCharge(int boxId, int gold, int attackTimesMoney, bool hasItem) {
    return (boxId == BOX_BUY_TIMES || boxId == BOX_BUY_ATTACK) && gold < attackTimesMoney && !hasItem;
}

// 3725000 ms are 3725 s, shown as "02:05" because the full hour drops out; zero or a negative
// value gives "00:00".
std::string ArenaRules::cooldownText(std::int64_t ms) {
    const std::int64_t s = ms > 0 ? ms / 1000 : 0;
    char out[8];
    std::snprintf(out, sizeof out, "%02d:%02d", static_cast<int>((s / 60) % 60), static_cast<int>(s % 60));
    return out;
}

std::string ArenaRules::winCount(int wins, int fails) {
    return std::to_string(wins) + "/" + std::to_string(static_cast<std::int64_t>(wins) + fails);
}

// Widened to 64 bits before adding and multiplying, so large counts do not overflow. 2 wins and 1
// fail give 200 / 3, shown as "66%".
std::string ArenaRules::winRate(int wins, int fails) {
    const std::int64_t all = static_cast<std::int64_t>(wins) + fails;
    if (all <= 0) return "0%";
    return std::to_string(static_cast<std::int64_t>(wins) * 100 / all) + "%";
}

// Walks the list from its end, the best tier. For {1000, 500, 100, 3, 2, 1} the rows are 1, 2, 3,
// 4-100, 101-500 and 501-1000: a range starts one past the last place of the next better tier.
// That tier exists from row 3 on, so e + 1 stays inside the list.
std::vector<ArenaRules::TierLabel> ArenaRules::rankingRows(const std::vector<int>& v) {
    const int m = static_cast<int>(v.size());
    std::vector<TierLabel> rows;
    for (int r = 0; r < 6; ++r) {
        const int e = m - 1 - r;
        if (e < 0) {
            rows.push_back({});
            continue;
        }
        if (r < 3)
            rows.push_back({v[static_cast<std::size_t>(e)], v[static_cast<std::size_t>(e)], e});
        else
            rows.push_back({v[static_cast<std::size_t>(e + 1)] + 1, v[static_cast<std::size_t>(e)], e});
    }
    return rows;
}

std::vector<int> ArenaRules::reachRows(int n) {
    const auto at = [n](int e) { return e >= 0 && e < n ? e : -1; };
    // With fewer than five entries the tail rows would repeat the head ones.
    if (n < 5) return {at(0), at(1), at(2), -1, -1, -1};
    // Eight entries give 0, 1, 2, -1, 6, 7; five give 0, 1, 2, -1, 3, 4, the smallest list without
    // a repeat.
    return {0, 1, 2, -1, n - 2, n - 1};
}

namespace {
// The byte offset of character k (the end when the text is shorter).
std::size_t offsetOf(std::string_view t, std::size_t k) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < k && i < t.size(); ++c) {
        // Steps over a lead byte and then its continuation bytes (10xxxxxx), so a cut never falls
        // inside a character.
        ++i;
        while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

// offsetOf never passes the end, so substr cannot throw here, and a tail from beyond the text is
// empty.
std::string ArenaRules::utf8Head(std::string_view t, std::size_t n) { return std::string(t.substr(0, offsetOf(t, n))); }
std::string ArenaRules::utf8Tail(std::string_view t, std::size_t k) { return std::string(t.substr(offsetOf(t, k))); }

std::string ArenaRules::bonusText(double bonus) {
    const double whole = std::trunc(bonus);
    // 0.29 gives "29%" and 1.5 gives "150%"; 12 falls through to "12", and -0.5 reaches the last
    // branch as "-0.5".
    if (bonus - whole > 0) return std::to_string(static_cast<std::int64_t>(bonus * 100 + 1e-9)) + "%";
    if (whole == bonus) return std::to_string(static_cast<std::int64_t>(bonus));
    char out[32];
    std::snprintf(out, sizeof out, "%g", bonus);
    return out;
}

}  // namespace arena
