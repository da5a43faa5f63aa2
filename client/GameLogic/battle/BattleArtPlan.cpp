/*
 * Works out which art a battle has to load and which keys can leave the main cache, without
 * loading or unloading anything itself. The requests follow a fixed order: background, effects,
 * fog, then each fighter's movie and head image with its pet's movie. Keys needed by the fighters
 * are gathered on the way, and the final pass evicts creature art outside that set.
 */
#include "client/GameLogic/battle/BattleArtPlan.h"

#include <algorithm>
#include <cstdlib>

namespace battle {

// Only 0 to 9 get a leading zero: 4 gives "d04", 12 gives "d12" and -1 gives "d-1".
std::string BattleResourceKeys::creatureClip(int actionId) {
    return std::string("d") + (actionId <= 9 && actionId >= 0 ? "0" : "") + std::to_string(actionId);
}

std::string BattleResourceKeys::creatureClipCache(int appr, int actionId) {
    return std::string(CREATURE_ACTION) + "|" + std::to_string(appr) + "|" + std::to_string(actionId);
}

namespace {
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

ArtPlan planBattleArt(proto::BattleStartInfo& start, const ArtCacheView& cache) {
    using K = BattleResourceKeys;
    ArtPlan plan;
    // A copy that grows with each request, so two fighters with the same appr ask for their movie
    // once.
    std::vector<std::string> requested = cache.requested;
    std::vector<std::string> paths;
    auto isCached = [&](const std::string& key) { return cache.cached && cache.cached(key); };
    auto request = [&](const std::string& key, const std::string& path) {
        // The load package holds every address once.
        if (contains(paths, path)) return;
        paths.push_back(path);
        plan.requests.push_back({key, path});
        requested.push_back(key);
    };

    const std::string bg = K::background(start.bgID);
    if (!isCached(bg) && !contains(requested, bg))
        request(bg, "ui/dialog/fightui/background/" + std::to_string(start.bgID) + ".jpg");
    // Old backgrounds go without asking inUse; only this battle's own stays.
    for (const auto& key : cache.mainCacheKeys)
        if (key.find(K::BG) != std::string::npos && key != bg) plan.evict.push_back(key);

    std::vector<int> effects;
    for (int id : start.effectList)
        if (id != 0) effects.push_back(id);
    effects.push_back(K::INJURE_SKILL_ID);
    for (int id : effects) {
        const std::string key = id > 0 ? K::skill(id) : K::buff(id);
        // Repeated ids are not tested here; request() drops them by their path.
        if (isCached(key)) continue;
        // The sign selects the kind: 12 loads "skill/12/12", while -7 loads "effects/buff/-7/7",
        // with the sign kept in the folder only.
        if (id > 0)
            request(key, "skill/" + std::to_string(id) + "/" + std::to_string(id));
        else
            request(key, "effects/buff/" + std::to_string(id) + "/" + std::to_string(std::abs(id)));
    }

    const std::string fog = K::fog();
    if (!isCached(fog) && !contains(requested, fog)) request(fog, "effects/others/fog/fog");

    std::vector<std::string> keep;
    auto creature = [&](int appr) {
        const std::string key = K::creature(appr);
        if (!contains(requested, key) && !isCached(key)) request(key, "creature/" + std::to_string(appr) + "/fight");
        // Kept even when nothing was requested, otherwise a movie already cached would be evicted
        // below.
        keep.push_back(key);
    };
    for (const auto& f : start.allFighterList) {
        creature(f->appr);
        const std::string head = K::head(f->appr);
        if (!contains(requested, head) && !isCached(head))
            request(head, "creature/" + std::to_string(f->appr) + "/99006.png");
        keep.push_back(head);
        f->isComeOut = true;
        if (f->hasPet) creature(f->petAppr);
    }
    for (const auto& key : cache.mainCacheKeys) {
        const bool creatureArt =
            key.find(K::CREATURE_ACTION) != std::string::npos || key.find(K::SKILL_NAME_HEAD_PNG) != std::string::npos;
        if (!creatureArt || contains(keep, key)) continue;
        // A movie another screen still shows stays loaded.
        if (cache.inUse && cache.inUse(key)) continue;
        plan.evict.push_back(key);
    }
    return plan;
}

}  // namespace battle
