#pragma once
// Fight requests answered with a battle, or refused. The scenario's "battles"
// section names, per request id, the key read from the request's body and the
// answer of each key, with a default:
//
//   "battles": {"4849": {"key": {"name": "stage", "read": ["int32"]},
//                        "default": "battles/campaign_won.json",
//                        "by": {"102": "battles/campaign_lost.json",
//                               "301": {"refuse": 0, "reason": 3001}}}}
//
// `read` lists the fields the key is made of, in the body's order: "int32",
// "int16", "int8", "bool" or "string" ("skip:<kind>" reads a field and leaves
// it out of the key); the key is their values joined by ",". An answer is a
// battle file beside the scenario (a JSON battle description, see
// tools/battlerecord) or a refusal: the refused-fight reply 4572 with the
// battle kind `refuse`, then, with a `reason`, the warning box (4361) of that
// text id saying why.
//
// A fight is answered with the award (4391) and then the record (4387); the
// request for a recorded fight (4760, a replay) with the record alone.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

struct BattleAnswer {
    std::vector<Bytes> frames;
    bool refused = false;
    // What the answer was chosen by, for the log: "stage 301", "default".
    std::string choice;
    // The award the fight brings (the battle file's "award"; null for a
    // refusal and for a recorded fight watched again).
    platform::JsonValue award;
    // Whether red won, by the record's result (0).
    bool won = false;
};

// The answer to the request, or none when the scenario has no battle for it.
// A body too short for its key is answered by the default. A file name that
// leaves the scenario folder, a file that cannot be read, a malformed battle
// or a malformed entry throws platform::FormatError naming it.
// `cast`, when given, may change the battle description before its record is
// built (see AnswerSet::cast).
std::optional<BattleAnswer> answerBattleRequest(const platform::JsonValue& scenario, const std::filesystem::path& dir,
                                                int cmd, const Bytes& body,
                                                const std::function<void(platform::JsonValue&)>& cast = {});

// How a fight the stand-in fights out ended.
struct FightOutcome {
    bool won = false;  // red won
    // Each fighter's hit points left, in its side's order.
    std::vector<int> redHp, blueHp;
    // The damage red dealt to blue, and blue to red.
    std::int64_t dealt = 0, taken = 0;
};

// Fights the sides of `start` (a battle's start event: "red" and "blue"
// fighter lists with "id", "hp", "hpMax", "minAttack", "maxAttack",
// "minFangyu", "speed") out by the stand-in's rule and gives the events,
// start first and the result last. The front fighters of the two sides face
// each other; each round the faster one strikes first (red on a tie), then
// the other strikes back while it stands. A strike takes a roll between the
// striker's least and greatest attack, less half the defender's defence (at
// least 1). A fallen fighter makes way for the next of its side; the side
// whose last fighter falls has lost, and after `kFightRounds` rounds the
// defender (blue) holds. The rolls come from `seed`, so one seed fights one
// fight. A fighter that starts with no hit points left does not step in.
inline constexpr int kFightRounds = 60;
platform::JsonValue fightOut(const platform::JsonValue& start, std::uint64_t seed, FightOutcome* outcome = nullptr);

// The sides of a fight, and the players the head-up display names for them.
struct FightSides {
    platform::JsonValue red = platform::JsonValue::array(), blue = platform::JsonValue::array();
    std::string redName, blueName;
    int redLevel = 1, blueLevel = 1;
    int blueAppr = 0;
};

// Puts the sides into a battle description read from its file (its start
// event keeps the file's background, effects and kind) and fights it out
// (fightOut); a lost fight's award pays nothing and has no stars.
FightOutcome stageFight(platform::JsonValue& battle, const FightSides& sides, std::uint64_t seed);

// A seed from the texts that name a fight (the account, the fight's place):
// the same names fight the same fight.
std::uint64_t fightSeed(std::initializer_list<std::string_view> names);

// The log line of an answered fight: "fight CMD answered (CHOICE), won", or
// lost, or "refused (CHOICE)".
void logFight(int cmd, const BattleAnswer& battle);

}  // namespace devserver
