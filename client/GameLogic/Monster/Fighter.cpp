/*
 * Decodes a fighter record from the server and derives percentages, round time and talent answers
 * from its fields. The order of the reads is the wire format, so a field cannot be moved without
 * shifting those after it. The record carries no talents, so both talent queries answer false
 * after a read until other code fills talentPosVec.
 */
#include "client/GameLogic/Monster/Fighter.h"

#include "client/utils/ConfigResManager.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic {

void Fighter::paresBinary(platform::ByteArray& bytes) {
    guid = bytes.readString();
    id = bytes.readInt();
    // With no template for the id, name and type keep whatever they held before the read.
    if (auto info = utils::ConfigResManager::instance().getFighterInfoById(id)) {
        name = info->fightname;
        type = info->type;
    }
    appr = bytes.readInt();
    starlv = bytes.readInt();
    level = bytes.readInt();
    quality = bytes.readInt();
    upgradeExp = bytes.readInt();
    hp = bytes.readInt();
    maxHp = bytes.readInt();
    charkra = bytes.readInt();
    maxCharkra = bytes.readInt();
    minattack = bytes.readInt();
    defense = bytes.readInt();
    speed = bytes.readInt();
    miss = bytes.readInt();
    hit = bytes.readInt();
    critical = bytes.readInt();
    rxClass = bytes.readInt();
    crush = bytes.readInt();
    hpGrow = bytes.readInt();
    attackGrow = bytes.readInt();
    totalExp = bytes.readInt();
    // Cleared so that an object read a second time does not keep the talents and specialities of
    // the previous fighter.
    talentPosVec.clear();
    specialityVec.clear();
}

int Fighter::getAttrValueById(int code) const {
    switch (code) {
    case 30: return hp;
    case 34: return attack();
    case 36: return defense;
    case 38: return speed;
    case 40: return static_cast<int>(hit);
    case 42: return static_cast<int>(crush);
    case 44: return static_cast<int>(rxClass);
    case 46: return static_cast<int>(miss);
    case 48: return static_cast<int>(critical);
    default: return 0;
    }
}

double Fighter::ratingToPercent(double r) {
    // The three pieces meet at 50 for 5000 and at 70 for 10000. A rating of 7500 gives 50 + 0.004
    // * 2500 = 60.
    if (r <= 5000) return 0.01 * r;
    if (r <= 10000) return 50 + 0.004 * (r - 5000);
    return 70 + 0.002 * (r - 10000);
}

double Fighter::roundSpeed() const {
    const double s = speed;
    // Both formulas give 10 seconds at speed 100; above it the gain is slower, and speed 2100
    // gives 1 / (0.1 + 0.1) = 5.
    if (s <= 100) return 1 / (0.001 * s);
    return 1 / (0.1 + 0.00005 * (s - 100));
}

bool Fighter::isTalentSkill(int skillId) const {
    for (const TalentPosEx& t : talentPosVec) {
        if (t.skillid == skillId) return true;
    }
    return false;
}

bool Fighter::isTalentSkillOpen(int skillId) const {
    for (const TalentPosEx& t : talentPosVec) {
        // The level must be above openlv, not equal to it: with openlv 20 the skill opens at level
        // 21.
        if (t.skillid == skillId && level > t.openlv) return true;
    }
    return false;
}

}  // namespace GameLogic
