/*
 * Decodes the trial replies from the byte stream, each record reading its fields in wire order and
 * handing nested records their turn. Lists start with a count, which is checked with the smallest
 * size of an entry before memory is set aside. They are filled in a local vector and moved into
 * the record once complete. Reordering any read shifts all that follow.
 */
#include "client/TrialLand/net/TrialMessages.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace TrialLand {

namespace {
// The smallest encodings, by which a count is checked against the bytes left.
constexpr std::size_t kPiecesBytes = 12;  // id, open, an empty reward list
// Five ints of 4 bytes: the two empty lists still send their counts, so 5 x 4 = 20.
constexpr std::size_t kStageBytes = 20;   // type, monster, no days, no difficulties, leftTimes
// Three ints and the count of an empty list: 4 x 4 = 16.
constexpr std::size_t kBoxBytes = 16;     // type, state, value, no round values
// An unknown kind brings no data, so a larger minimum could refuse a valid reply.
constexpr std::size_t kTrialBytes = 4;    // a kind alone

}  // namespace

void WoodPices::paresBinary(platform::ByteArray& b) {
    id = b.readInt();
    open = b.readInt();
    award.parserBinary(b);
}

void TrialWoodInfo::paresBinary(platform::ByteArray& b) {
    type = b.readInt();
    monster = b.readInt();
    opendayVec = GameLogic::readIntList(b);
    const std::size_t n = GameLogic::readCount(b, kPiecesBytes, GameLogic::heldBytes<WoodPices>());
    std::vector<WoodPices> pieces(n);
    for (auto& p : pieces) {
        p.paresBinary(b);
        // The type is not sent with each piece; it is copied from the stage, so a piece can be
        // used by itself.
        p.type = type;
    }
    TrialWoodPicesVec = std::move(pieces);
    leftTimes = b.readInt();
}

void TrialWood::paresBinary(platform::ByteArray& b) {
    tili = b.readInt();
    const std::size_t n = GameLogic::readCount(b, kStageBytes, GameLogic::heldBytes<TrialWoodInfo>());
    std::vector<TrialWoodInfo> stages(n);
    for (auto& s : stages) s.paresBinary(b);
    woodVec = std::move(stages);
}

void DragonBox::paresBinary(platform::ByteArray& b) {
    type = b.readInt();
    state = b.readInt();
    value = b.readInt();
    valueVec = GameLogic::readIntList(b);
}

void TrialDragonHole::paresBinary(platform::ByteArray& b) {
    leftGuessTime = b.readInt();
    leftFrushTime = b.readInt();
    freshCost = b.readInt();
    maxcycle = b.readInt();
    const std::size_t n = GameLogic::readCount(b, kBoxBytes, GameLogic::heldBytes<DragonBox>());
    std::vector<DragonBox> boxes(n);
    for (std::size_t i = 0; i < n; ++i) {
        boxes[i].paresBinary(b);
        // The index is not sent either: it is the box's position in the list, from 0.
        boxes[i].index = static_cast<std::int32_t>(i);
    }
    dragonVec = std::move(boxes);
}

ReciveTrialPark::ReciveTrialPark(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, kTrialBytes, GameLogic::heldBytes<Trial>());
    trials.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Trial t;
        t.type = b.readInt();
        switch (t.type) {
        case 1:
            t.trialWood.paresBinary(b);
            // trialType is set here because the record does not read it; the hub passes it on with
            // a chosen stage.
            t.trialWood.trialType = 1;
            break;
        case 2:
            t.trailWetBone.paresBinary(b);
            t.trailWetBone.trialType = 2;
            break;
        case 3: t.trailDragonHold.paresBinary(b); break;
        // The entry is still added with its type. With several unknown kinds, the last one is
        // remembered.
        default: unknownKind = t.type; break;  // the kind alone; the next entry follows it
        }
        trials.push_back(std::move(t));
    }
}

TrialGuessResult::TrialGuessResult(platform::ByteArray& b) {
    type = b.readInt();
    result = b.readInt();
    win = b.readInt();
    cycle = b.readInt();
    value = b.readInt();
    totalValue = b.readInt();
    winTimes = b.readInt();
    revert = b.readBoolean();
    // The cost is on the wire only when `win` is not 0. Reading it in the other case would take
    // bytes that are not part of this reply.
    if (win != 0) cost = b.readInt();
}

}  // namespace TrialLand
