#pragma once
// What the views of one battle share: the digit and skill-name bitmap sets,
// the caption clips and the creature art look-up. The presentation keeps one
// per battle scene and drops it when the scene's views are gone.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "client/battle/view/BattleBitmapSets.h"
#include "client/battle/view/FighterSkillPlayer.h"
#include "platform/movie/MovieClip.h"

namespace platform {
class SymbolTable;
}

namespace battle {

class BattleScene;

// The art of the run the scene was made with (the symbol table of its
// loop's services): what every view of the battle is made from.
platform::SymbolTable& battleArt(BattleScene& scene);

// A creature clip of one appearance and action, tinted with the appearance's
// colour and scaled by 1.5; nullptr when the art has none.
std::shared_ptr<platform::MovieClip> creatureActionClip(platform::SymbolTable& art, int appr, int actionID);
// An effect clip of the battle art: the cast "__skill_<id>" (else
// "__skill_cast"), the hit "__hit_<id>" (else "__hit_effect") or, kind 0, the
// extra clip "__skill_<id>_f"; nullptr when the art has none.
std::shared_ptr<SkillClip> skillEffectClip(platform::SymbolTable& art, bool isRed, int effect, bool isA, int spType);
// The colour a placeholder figure of an appearance is tinted with (0xRRGGBB).
std::uint32_t appearanceColour(int appr);

struct BattleViewShared {
    std::shared_ptr<NumberBitmapdata> digits;
    std::shared_ptr<SkillNameBitmapdata> skillNames;
    // The caption clip of each kind (1..8), made on first use.
    std::map<int, std::shared_ptr<platform::MovieClip>> captions;
    // Sound assets found missing in this battle (reported once each).
    std::set<std::string> missingSounds;

    // Each made from `art` (the battle's, battleArt) on first use.
    const std::shared_ptr<NumberBitmapdata>& numberBitmapdata(platform::SymbolTable& art);
    SkillNameBitmapdata& skillnameBitmapdata(platform::SymbolTable& art);
    std::shared_ptr<platform::MovieClip> captionClip(platform::SymbolTable& art, int kind);
    void dispose();
};

}  // namespace battle
