#pragma once
// Fight requests answered with a battle: the scenario's "battles" section maps
// a request id to the battle files (JSON battle descriptions, see
// tools/battlerecord) beside the scenario:
//
//   "battles": {"4849": {"default": "battles/campaign_won.json",
//                        "byStage": {"104": "battles/campaign_lost.json"}}}
//
// The campaign request (4849) carries the stage id as its first int32; the
// answer is the award (4391) and then the record (4387). The request for a
// recorded fight (4760: the record id as text, then an int32) chooses its file
// by "byRecord": {"rec-103-1": "battles/campaign_won.json"}, and its answer is
// the record alone.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

// The frames that answer the request, or none when the scenario has no battle
// for it. A file name that leaves the scenario folder, a file that cannot be
// read or a malformed battle throws platform::FormatError naming it.
std::optional<std::vector<Bytes>> answerBattleRequest(const platform::JsonValue& scenario,
                                                      const std::filesystem::path& dir, int cmd, const Bytes& body);

}  // namespace devserver
