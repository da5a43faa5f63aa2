#pragma once
// The trial land's messages (binary style, little-endian; a bool is one byte,
// a reward list is utils::CommonAward):
//
// requests                                  body
//   5258 RequestTrialParkPtl                -
//   5262 RequestSelectTrialGuessPtl         int32 id (the box's index), int32 type (0 paper, 1 scissors, 2 rock)
//   5264 RequestGuessState                  -        (leave the game)
//   5265 RequestGuessResultPtl              -        (reverse the lost round)
//   5269 RequestUpdateDragonPtl             -        (refresh the boxes)
//   (5260, the stage fight, goes out through the battle router)
// replies
//   5259 ReciveTrialPark                    int32 n, n x Trial
//   5261 TrialGuess                         int32 state, int32 feel
//   5263 TrialGuessResult                   type, result, win, cycle, value, totalValue, winTimes, bool revert,
//                                           then int32 cost only when win is not 0
//   5266 ChangeGuessResult                  int32 feel
//   5267 UpdateDrgonHole                    TrialDragonHole
// Trial: int32 type, then by type 1 or 2 a TrialWood, 3 a TrialDragonHole.
// TrialWood: tili, int32 n, n x TrialWoodInfo.
// TrialWoodInfo: type, monster, int32 n, n x int32 open day, int32 n, n x WoodPices, leftTimes.
// WoodPices: id, open, reward list award.
// TrialDragonHole: leftGuessTime, leftFrushTime, freshCost, maxcycle, int32 n, n x DragonBox.
// DragonBox: type, state, value, int32 n, n x int32 round value.
// Every reply reads its body from the first byte in its constructor; a short
// body, or a count the remaining bytes cannot hold, throws
// platform::RangeError.
#include <cstdint>
#include <map>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/CommonAward.h"

namespace TrialLand {

struct WoodPices {
    std::int32_t id = 0;
    std::int32_t open = 0;
    utils::CommonAward award;
    std::int32_t type = 0;  // the stage's type, not on the wire
    void paresBinary(platform::ByteArray& body);
};

struct TrialWoodInfo {
    std::int32_t type = 0;
    std::int32_t monster = 0;
    std::vector<std::int32_t> opendayVec;
    std::vector<WoodPices> TrialWoodPicesVec;
    std::int32_t leftTimes = 0;
    void paresBinary(platform::ByteArray& body);
};

struct TrialWood {
    std::int32_t tili = 0;
    std::vector<TrialWoodInfo> woodVec;
    std::int32_t trialType = 0;  // 1 mountain, 2 forest, not on the wire
    void paresBinary(platform::ByteArray& body);
};

struct DragonBox {
    std::int32_t type = 0;
    std::int32_t state = 0;
    std::int32_t value = 0;
    std::vector<std::int32_t> valueVec;
    std::int32_t index = 0;  // the box's place in its list, not on the wire
    void paresBinary(platform::ByteArray& body);
};

struct TrialDragonHole {
    std::int32_t leftGuessTime = 0;
    std::int32_t leftFrushTime = 0;
    std::int32_t freshCost = 0;
    std::int32_t maxcycle = 0;
    std::vector<DragonBox> dragonVec;
    void paresBinary(platform::ByteArray& body);
};

struct Trial {
    std::int32_t type = 0;
    TrialWood trialWood;
    TrialWood trailWetBone;
    TrialDragonHole trailDragonHold;
};

// ------------------------------------------------------------------ requests

template <std::int32_t Id>
class EmptyTrialRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    EmptyTrialRequest() : BinRequest(COMMAND_ID, false) {}
};

using RequestTrialParkPtl = EmptyTrialRequest<5258>;
using RequestGuessState = EmptyTrialRequest<5264>;
using RequestGuessResultPtl = EmptyTrialRequest<5265>;
using RequestUpdateDragonPtl = EmptyTrialRequest<5269>;

class RequestSelectTrialGuessPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5262;
    RequestSelectTrialGuessPtl(std::int32_t id, std::int32_t type) : BinRequest(COMMAND_ID) {
        body_.writeInt(id);
        body_.writeInt(type);
    }
};

// ------------------------------------------------------------------ replies

struct ReciveTrialPark {
    static constexpr std::int32_t COMMAND_ID = 5259;
    explicit ReciveTrialPark(platform::ByteArray& body);
    // The entries in the reply's order. An entry of a kind other than 1, 2
    // and 3 is its kind alone: it is kept with nothing more, the next entry
    // is read from the byte after it, and `unknownKind` names the (last) one.
    std::vector<Trial> trials;
    std::int32_t unknownKind = 0;
};

struct TrialGuess {
    static constexpr std::int32_t COMMAND_ID = 5261;
    explicit TrialGuess(platform::ByteArray& body) : state(body.readInt()), feel(body.readInt()) {}
    std::int32_t state = 0;
    std::int32_t feel = 0;
};

struct TrialGuessResult {
    static constexpr std::int32_t COMMAND_ID = 5263;
    explicit TrialGuessResult(platform::ByteArray& body);
    std::int32_t type = 0, result = 0, win = 0, cycle = 0, value = 0, totalValue = 0, winTimes = 0;
    bool revert = false;
    std::int32_t cost = 0;  // 0 when the round was won (not on the wire then)
};

struct ChangeGuessResult {
    static constexpr std::int32_t COMMAND_ID = 5266;
    explicit ChangeGuessResult(platform::ByteArray& body) : feel(body.readInt()) {}
    std::int32_t feel = 0;
};

struct UpdateDrgonHole {
    static constexpr std::int32_t COMMAND_ID = 5267;
    explicit UpdateDrgonHole(platform::ByteArray& body) { hole.paresBinary(body); }
    TrialDragonHole hole;
};

}  // namespace TrialLand
