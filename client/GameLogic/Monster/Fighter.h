#pragma once
// Fighter: an owned fighter's stats record (inside team slots and fighter
// cards), with its derived rating percentages and round time.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ByteArray;
}

namespace GameLogic {

struct TalentPosEx {
    int state = 0;
    int skillid = 0;
    int openlv = 0;
};

// A speciality entry: the value is stored as the whole part of 100 times it.
class SpeicalPropEx {
public:
    int type = 0;
    double value() const { return value_; }
    void setValue(double v) { value_ = std::trunc(v * 100); }

private:
    double value_ = 0;
};

class Fighter {
public:
    // Reads one fighter record; name and type come from the fighter template.
    void paresBinary(platform::ByteArray& bytes);

    // The stat of an attribute code (ratings truncated); 0 for other codes.
    int getAttrValueById(int code) const;

    // The rating curve: 1% per 100 up to 5000, 0.4% per 100 up to 10000, then
    // 0.2% per 100, without an upper clamp.
    static double ratingToPercent(double rating);
    double avoidance() const { return ratingToPercent(defense); }
    double missOdds() const { return ratingToPercent(miss); }
    double offsetCrit() const { return ratingToPercent(rxClass); }
    double critOdds() const { return ratingToPercent(critical); }
    // Seconds per round for the speed.
    double roundSpeed() const;

    bool isTalentSkill(int skillId) const;
    bool isTalentSkillOpen(int skillId) const;

    int attack() const { return minattack; }
    void setAttack(int v) { minattack = v; }
    int maxattack() const { return minattack; }

    std::string guid;
    int id = 0;
    int appr = 0;
    int starlv = 0;
    int level = 0;
    int quality = 0;
    int upgradeExp = 0;
    int hp = 0;
    int maxHp = 0;
    int charkra = 0;
    int maxCharkra = 0;
    int minattack = 0;
    int defense = 0;
    int speed = 0;
    double miss = 0;
    double hit = 0;
    double critical = 0;
    double rxClass = 0;
    double crush = 0;
    int hpGrow = 0;
    int attackGrow = 0;
    int totalExp = 0;

    std::string name;
    std::string type;
    std::vector<TalentPosEx> talentPosVec;
    std::vector<SpeicalPropEx> specialityVec;
    std::vector<int> skillIdVec;
    double exp = 0;
    int mindefense = 0;
    int maxdefense = 0;
};

}  // namespace GameLogic
