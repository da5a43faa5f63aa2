#pragma once
// The scene's model of a fighter on stage (not the record's fighter entry): the
// values the fighter view shows, copied from the start record's entry.
#include <string>

#include "client/GameLogic/protocols/battle/BattleRecords.h"

namespace battle {

struct SceneFighterInfo {
    int fighterID = 0;
    std::string name;
    int appr = 0;
    int initHp = 0;
    int hpMax = 0;
    int level = 0;
    int speed = 0;
    bool hasPet = false;
    int petAppr = 0;
    std::string petName;
    // The start record's entry, or nullptr when the record has no fighter of that id.
    proto::FighterPtr startFighterInfo;

    // Built from the entry with that id in either lineup (red first).
    static SceneFighterInfo from(const proto::BattleStartInfo& start, int fighterId);
};

}  // namespace battle
