/*
 * Changes a counter first and announces it afterwards, so a listener gets the value as stored,
 * clamping included. The side selectors return references, which lets one method body serve red
 * and blue.
 */
#include "client/GameLogic/battle/BattleMatchData.h"

#include <algorithm>

#include "client/GameLogic/battle/BattleEvents.h"
#include "platform/core/Saturate.h"

namespace battle {

// Round 1 is announced during construction, so a listener has to be on the bus beforehand to hear
// it.
BattleMatchData::BattleMatchData(platform::EventDispatcher& bus) : bus_(bus) { announceRound(); }

void BattleMatchData::initRemainingRound() {
    curRound_ = 1;
    announceRound();
}

void BattleMatchData::updateRemainingRound() {
    ++curRound_;
    announceRound();
}

void BattleMatchData::announceRound() {
    platform::DataEvent<int> e(BattleRoundUpdateEvent::UPDATE, curRound_);
    bus_.dispatchEvent(e);
}

void BattleMatchData::announceHp(bool red) {
    platform::DataEvent<HpChange> e(BattleHpChangeEvent::CHANGE, HpChange{red, hp(red), hpMax(red)});
    bus_.dispatchEvent(e);
}

void BattleMatchData::announceEnergy(bool red) {
    platform::DataEvent<EnergyChange> e(BattleEneryChangeEvent::CHANGE, EnergyChange{red, energy(red), energyMax(red)});
    bus_.dispatchEvent(e);
}

void BattleMatchData::setHp(bool red, int value, int max) {
    value = std::max(value, 0);
    // A given maximum passes this test even when the points are unchanged, so that it is stored
    // and announced. The value itself is not capped at the maximum here.
    if (value == hp(red) && max == 0) return;
    hp(red) = value;
    if (max != 0) hpMax(red) = max;
    announceHp(red);
}

void BattleMatchData::changeHp(bool red, int change) {
    if (change == 0) return;
    // Summed in 64 bits, so a large change cannot overflow int. With 30 of 100 points, +90 gives
    // 120 and is stored as 100, while -50 gives -20 and is stored as 0.
    const std::int64_t next = std::max<std::int64_t>(std::int64_t{hp(red)} + change, 0);
    hp(red) = platform::saturateToInt(std::min<std::int64_t>(next, hpMax(red)));
    announceHp(red);
}

void BattleMatchData::setEnergy(bool red, int value, int max) {
    value = std::max(value, 0);
    if (value == energy(red)) return;
    energy(red) = value;
    if (max != 0) energyMax(red) = max;
    announceEnergy(red);
}

void BattleMatchData::changeEnergy(bool red, int change) {
    if (change == 0) return;
    energy(red) = platform::saturateToInt(std::max<std::int64_t>(std::int64_t{energy(red)} + change, 0));
    announceEnergy(red);
}

}  // namespace battle
