// The art a battle asks for, in loading order, and what it evicts.
#include <gtest/gtest.h>

#include "client/GameLogic/battle/BattleArtPlan.h"
#include "tests/client/GameLogic/battle/BattleRig.h"

using namespace battle;
using namespace battle::testing;
using K = BattleResourceKeys;

namespace {

// Sends the JSON through the same record reader that battles use and returns the start info of the
// first event. The fixed change event completes the battle and plays no part in the plan.
std::shared_ptr<proto::BattleStartInfo> startOf(const std::string& json) {
    platform::JsonValue battle{
        {"events",
         {platform::JsonValue::parse(json), platform::JsonValue::parse(R"({"change": {"red": 1, "blue": 2}})")}}};
    return readBattle(battle).at(0)->startInfo;
}

std::vector<std::string> paths(const ArtPlan& p) {
    std::vector<std::string> out;
    for (const auto& r : p.requests) out.push_back(r.path);
    return out;
}

}  // namespace

TEST(BattleArt, RequestsInLoadingOrder) {
    // Positive effect ids load from the skill folder and negative ones from the buff folder, 0 is
    // skipped and the repeated 5 is asked for once. The pet shares appearance 7 with its fighter,
    // so it adds no request. Skill 1000 and the fog come without being listed.
    auto start = startOf(R"({"start": {"effects": [5, -28, 0, 5], "bg": 3,
        "red": [{"id": 1, "appr": 7, "hp": 1, "pet": {"id": 1, "appr": 7}}], "blue": [{"id": 2, "appr": 8, "hp": 1}]}})");
    const ArtPlan plan = planBattleArt(*start, {});
    EXPECT_EQ(paths(plan),
              (std::vector<std::string>{"ui/dialog/fightui/background/3.jpg", "skill/5/5", "effects/buff/-28/28",
                                        "skill/1000/1000", "effects/others/fog/fog", "creature/7/fight",
                                        "creature/7/99006.png", "creature/8/fight", "creature/8/99006.png"}));
    EXPECT_EQ(plan.requests[1].key, "skill5_");
    // The key keeps the minus sign, while the file inside the -28 folder is named by the plain 28.
    EXPECT_EQ(plan.requests[2].key, "BattleResPackage_buffEffect|-28");
    EXPECT_EQ(plan.requests[5].key, "BattleResPackage_creatureAction|7|fight");
    EXPECT_TRUE(start->allFighterList[0]->isComeOut);
    EXPECT_TRUE(plan.evict.empty());
    // Clip names pad the number to two digits.
    EXPECT_EQ(K::creatureClip(4), "d04");
    EXPECT_EQ(K::creatureClip(12), "d12");
    EXPECT_EQ(K::creatureClip(0), "d00");
}

TEST(BattleArt, CachedArtAndEviction) {
    auto start = startOf(
        R"({"start": {"bg": 4, "red": [{"id": 1, "appr": 7, "hp": 1}], "blue": [{"id": 2, "appr": 9, "hp": 1}]}})");
    ArtCacheView cache;
    // The cache holds what this battle needs (background 4, skill 1000, the fog, appearances 7 and
    // 9) plus leftovers: background 3 and appearances 5 and 6.
    const std::vector<std::string> held = {K::background(3), K::background(4), K::skill(1000), K::fog(),
                                           K::creature(7),   K::head(7),       K::creature(9), K::head(9),
                                           K::creature(5),   K::head(5),       K::creature(6)};
    cache.cached = [&](const std::string& k) { return std::find(held.begin(), held.end(), k) != held.end(); };
    cache.mainCacheKeys = held;
    // The tower screen still shows appearance 6.
    cache.inUse = [](const std::string& k) { return k == K::creature(6); };
    const ArtPlan plan = planBattleArt(*start, cache);
    EXPECT_TRUE(plan.requests.empty());  // all in the cache: nothing to load
    // Evicted keys are those the battle does not need and nobody uses, in the order of the cache's
    // key list. Appearance 6 is not needed either, but the in-use check keeps it.
    EXPECT_EQ(plan.evict, (std::vector<std::string>{K::background(3), K::creature(5), K::head(5)}));
}
