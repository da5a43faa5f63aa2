#pragma once
// The stand-in's arena: the ladder of the scenario's section "arena"
// (resources/devserver/features/arena.json) with each role's place, attempts,
// attack cooldown on the stand-in's clock, record, free refreshes, fight
// reports and exchange counts, kept in the state file's section "arena".
//
//   4520 -> 4521 the state and 4802 the title detail (its wins and losses
//   fill the screen's win count and rate); 4571 buys an attempt (gold), 4523 clears the
//   cooldown (50 gold), 4729 draws other opponents (free ones first, then 10
//   gold), each answered with a new 4521 (4729 with 4730 first); the
//   challenge 4522 is fought through the "battles" section (a refusal 4572
//   uses no attempt), then a new 4521 and 4802; 4585 -> 4586; 4577 -> 4578; 4794 ->
//   4795; 4801 -> 4802; 5184 -> 5185; 5186 -> 5187 (the entry's "price" in emblems taken from the role, the item
//   into the bag or, for a currency entry (type -2, -3 ...), its "num" to the
//   role; short of emblems: warning 2500).
#include <optional>
#include <string>

#include "tools/devserver/Wire.h"

namespace devserver {

// The arena's places, for the other boards of the stand-in (the leaderboard's
// arena board shows the place the arena gives the role).
class ArenaPlaces {
public:
    virtual ~ArenaPlaces() = default;
    // The role's place on the ladder; none without an arena.
    virtual std::optional<std::int32_t> arenaPlace(const std::string& account) = 0;
};

// The opponent's guid and rank of a challenge body (string, int32);
// platform::FormatError for a malformed one.
struct ChallengeRequest {
    std::string guid;
    std::int32_t rank = 0;
};
ChallengeRequest readChallenge(const Bytes& body);
// The int32 of a one-number request (5186, 4577, 4876); platform::FormatError otherwise.
std::int32_t readOneInt(const Bytes& body);

}  // namespace devserver
