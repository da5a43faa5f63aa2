#pragma once
// What the views of one battle share: the digit and skill-name bitmap sets,
// the caption clips and the creature art look-up. The presentation keeps one
// per battle scene and drops it when the scene's views are gone.
#include <map>
#include <memory>

#include "client/battle/view/BattleBitmapSets.h"
#include "platform/movie/MovieClip.h"

namespace battle {

// A creature clip of one appearance and action, tinted with the appearance's
// colour and scaled by 1.5; nullptr when the art has none.
std::shared_ptr<platform::MovieClip> creatureActionClip(int appr, int actionID);
// The colour a placeholder figure of an appearance is tinted with (0xRRGGBB).
std::uint32_t appearanceColour(int appr);

struct BattleViewShared {
    std::shared_ptr<NumberBitmapdata> digits;
    std::shared_ptr<SkillNameBitmapdata> skillNames;
    // The caption clip of each kind (1..8), made on first use.
    std::map<int, std::shared_ptr<platform::MovieClip>> captions;

    const std::shared_ptr<NumberBitmapdata>& numberBitmapdata();
    SkillNameBitmapdata& skillnameBitmapdata();
    std::shared_ptr<platform::MovieClip> captionClip(int kind);
    void dispose();
};

}  // namespace battle
