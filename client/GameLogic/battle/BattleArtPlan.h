#pragma once
// What the battle art package loads for a battle and what it evicts: the keys
// and paths of the background, the skill and buff effects, the fog, the
// creature fight movies and head images, in the order of loading; and the
// names of the bitmap clips the scene asks for.
#include <functional>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/battle/BattleRecords.h"

namespace battle {

struct BattleResourceKeys {
    static constexpr std::string_view BG = "BattleResPackage_background";
    static constexpr std::string_view SKILL_EFF = "skill";
    static constexpr std::string_view BUFF_EFFECT = "BattleResPackage_buffEffect";
    static constexpr std::string_view EFFECT = "BattleResPackage_effect";
    static constexpr std::string_view CREATURE_ACTION = "BattleResPackage_creatureAction";
    static constexpr std::string_view SKILL_NAME_HEAD_PNG = "BattleResPackage_skillNameHeadPng";
    static constexpr int INJURE_SKILL_ID = 1000;
    static constexpr std::string_view FOG_EFFECT_KEY = "BattleResPackage_effect|fogaction";

    static std::string background(int bgId) { return std::string(BG) + "|" + std::to_string(bgId); }
    static std::string skill(int id) { return std::string(SKILL_EFF) + std::to_string(id) + "_"; }
    static std::string buff(int id) { return std::string(BUFF_EFFECT) + "|" + std::to_string(id); }
    static std::string fog() { return std::string(EFFECT) + "|fog"; }
    static std::string creature(int appr) {
        return std::string(CREATURE_ACTION) + "|" + std::to_string(appr) + "|fight";
    }
    static std::string head(int appr) { return std::string(SKILL_NAME_HEAD_PNG) + "|" + std::to_string(appr); }
    // The fight movie's clip of an action: "d04", "d12".
    static std::string creatureClip(int actionId);
    // Frame-cache names of the clips handed out.
    static std::string creatureClipCache(int appr, int actionId);
};

struct ArtRequest {
    std::string key;
    std::string path;  // below the resource folder; movies without their extension
};

struct ArtPlan {
    std::vector<ArtRequest> requests;  // in the order of loading
    std::vector<std::string> evict;    // keys of the main cache to unload
};

struct ArtCacheView {
    // Whether some load cache holds the key.
    std::function<bool(const std::string& key)> cached;
    // Every key of the main cache.
    std::vector<std::string> mainCacheKeys;
    // Keys already requested for this battle.
    std::vector<std::string> requested;
    // Art that another screen kept open still shows (never evicted).
    std::function<bool(const std::string& key)> inUse;
};

// Marks every fighter isComeOut.
ArtPlan planBattleArt(proto::BattleStartInfo& start, const ArtCacheView& cache);

}  // namespace battle
