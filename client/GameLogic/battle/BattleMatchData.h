#pragma once
// The match counters: hit points and energy of the two fighters on stage with
// their maxima, and the round of the current match. Every change is announced
// on the scene's bus.
#include "platform/events/EventDispatcher.h"

namespace battle {

class BattleMatchData {
public:
    // Sets the round to 1 and announces it.
    explicit BattleMatchData(platform::EventDispatcher& bus);

    void initRemainingRound();
    void updateRemainingRound();
    int remainingRound() const { return curRound_; }

    void setHp(bool red, int value, int max = 0);
    void changeHp(bool red, int change);
    // Nothing happens for an unchanged value, even with a new maximum.
    void setEnergy(bool red, int value, int max = 0);
    // Clamped at 0 only: energy may exceed its maximum.
    void changeEnergy(bool red, int change);

    int redHp() const { return redHp_; }
    int blueHp() const { return blueHp_; }
    int redHpMax() const { return redHpMax_; }
    int blueHpMax() const { return blueHpMax_; }
    int redEnergy() const { return redEnergy_; }
    int blueEnergy() const { return blueEnergy_; }
    int redEnergyMax() const { return redEnergyMax_; }
    int blueEnergyMax() const { return blueEnergyMax_; }

private:
    void announceRound();
    void announceHp(bool red);
    void announceEnergy(bool red);
    int& hp(bool red) { return red ? redHp_ : blueHp_; }
    int& hpMax(bool red) { return red ? redHpMax_ : blueHpMax_; }
    int& energy(bool red) { return red ? redEnergy_ : blueEnergy_; }
    int& energyMax(bool red) { return red ? redEnergyMax_ : blueEnergyMax_; }

    platform::EventDispatcher& bus_;
    int curRound_ = 1;
    int redHp_ = 0, blueHp_ = 0, redHpMax_ = 0, blueHpMax_ = 0;
    int redEnergy_ = 0, blueEnergy_ = 0, redEnergyMax_ = 100, blueEnergyMax_ = 100;
};

}  // namespace battle
