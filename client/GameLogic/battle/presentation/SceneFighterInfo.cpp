/*
 * Copies one fighter's entry out of a battle's start record into the flat values that a fighter
 * view shows.
 */
#include "client/GameLogic/battle/presentation/SceneFighterInfo.h"

namespace battle {

SceneFighterInfo SceneFighterInfo::from(const proto::BattleStartInfo& start, int fighterId) {
    SceneFighterInfo info;
    proto::FighterPtr entry;
    for (const auto& f : start.allFighterList)
        if (f->fighterID == fighterId) {
            entry = f;
            break;
        }
    // An id that is not in the list gives the defaults, with fighterID 0 and a null
    // startFighterInfo.
    if (!entry) return info;
    info.fighterID = entry->fighterID;
    info.name = entry->name;
    info.appr = entry->appr;
    info.initHp = entry->HP;
    info.hpMax = entry->HPMAX;
    info.level = entry->level;
    info.speed = entry->speed;
    info.hasPet = entry->hasPet;
    info.petAppr = entry->petAppr;
    info.petName = entry->petName;
    info.startFighterInfo = entry;
    return info;
}

}  // namespace battle
