/*
 * Builds the two sides of a fight as lists of JSON fighters. The red side is made from the team
 * slots the formation's answers keep, so it shows the attack that worn gear has added; the blue
 * side comes from the caller, who can have it built from the server's tables. Red ids count from 1
 * and blue ids from 11. One function joins both lists with the names and levels into the record of
 * the fight.
 */
#include "tools/devserver/RoleTeam.h"

#include <algorithm>
#include <iostream>

#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

platform::JsonValue roleTeam(DevServer& server, const std::string& account) {
    platform::JsonValue red = platform::JsonValue::array();
    auto* hire = server.answers<HireAnswerSet>();
    const std::string role = server.var("roleName", account);
    // `hire` is part of the condition, so without the formation's answers the team is an empty
    // list.
    for (int i = 0; hire; ++i) {
        const auto* slot = hire->teamSlotAt(account, i);
        if (!slot) break;
        // An empty slot is passed over without using up an id: fighters in slots 0 and 2 get the
        // ids 1 and 2.
        if (!slot->contains("fighter") || !(*slot)["fighter"].is_object()) continue;
        const auto& f = (*slot)["fighter"];
        // A fighter enters at full health: hp 50 with maxHp 200 gives 200, and without either
        // value it is 1, so nobody starts dead.
        const int hp = std::max({valueOr<std::int32_t>(f, "hp", 0), valueOr<std::int32_t>(f, "maxHp", 0), 1});
        const int attack = std::max(1, valueOr<std::int32_t>(f, "minattack", 1));
        std::string name = f.contains("name") && f["name"].is_string() ? f["name"].get<std::string>() : std::string();
        // Only the first fighter in the list borrows the role's name; a later one without a name
        // stays nameless.
        if (name.empty() && red.empty()) name = role;
        red.push_back({{"id", static_cast<int>(red.size()) + 1},
                       {"appr", valueOr<std::int32_t>(f, "appr", 7)},
                       {"name", name},
                       {"level", std::max(1, valueOr<std::int32_t>(f, "level", 1))},
                       {"hp", hp},
                       {"hpMax", std::max(hp, valueOr<std::int32_t>(f, "maxHp", hp))},
                       {"speed", valueOr<std::int32_t>(f, "speed", 100)},
                       {"minAttack", attack},
                       {"maxAttack", attack},
                       {"minFangyu", std::max(0, valueOr<std::int32_t>(f, "defense", 0))},
                       {"skills", platform::JsonValue::array()}});
    }
    return red;
}

// Ids follow the fighters that were found: for {5, 0, 7} with both in the tables, 5 becomes 11 and
// 7 becomes 12.
platform::JsonValue tableFighters(DevServer& server, const std::vector<int>& ids, int level) {
    platform::JsonValue out = platform::JsonValue::array();
    for (int id : ids) {
        if (id == 0) continue;
        auto f = server.tables().fighter(id, level);
        if (!f) {
            std::cout << "devserver: the tables have no fighter " << id << "; it stays out of the fight" << std::endl;
            continue;
        }
        (*f)["id"] = 11 + static_cast<int>(out.size());
        out.push_back(std::move(*f));
    }
    return out;
}

FightSides roleAgainst(DevServer& server, const std::string& account, platform::JsonValue blue, const std::string& foe,
                       int foeLevel, int foeAppr) {
    FightSides sides;
    sides.red = roleTeam(server, account);
    int next = 11;
    // Fighters that already have an id keep it, as those from tableFighters do.
    for (auto& f : blue)
        if (f.is_object() && !f.contains("id")) f["id"] = next++;
    sides.blue = std::move(blue);
    sides.redName = server.var("roleName", account);
    // Without the role's answers `redLevel` keeps its default.
    if (auto* roles = server.answers<RoleAnswerSet>()) sides.redLevel = roles->values(account).level;
    sides.blueName = foe;
    sides.blueLevel = foeLevel;
    sides.blueAppr = foeAppr;
    return sides;
}

}  // namespace devserver
