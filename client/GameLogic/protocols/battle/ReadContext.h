#pragma once
// What the battle record reader needs from outside: the skill table's names,
// the random source of the approach and return kinds, and whether the record is
// replayed in player mode (which decides the viewer's side).
#include <functional>
#include <string>

namespace battle::proto {

struct ReadContext {
    // The name of the skill table's row for an id; "" when there is none.
    std::function<std::string(int skillId)> skillName;
    // A whole number drawn uniformly from lo to hi, both included.
    std::function<int(int lo, int hi)> random;
    bool playerMode = true;

    std::string nameOf(int skillId) const { return skillName ? skillName(skillId) : std::string(); }
    int draw(int lo, int hi) const { return random ? random(lo, hi) : lo; }
};

}  // namespace battle::proto
