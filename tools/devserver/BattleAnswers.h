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
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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

// The events of a fight that red wins, between the fighters of `start` (a
// battle's start event: "red" and "blue" fighter lists with "id", "hp"): red's
// front fighter strikes blue's until it falls, the next blue fighter steps in,
// blue strikes back without ever felling red; then the score and the result.
platform::JsonValue wonFight(const platform::JsonValue& start);

}  // namespace devserver
