/*
 * Finds and makes the art that the views of one battle draw with. Creature, skill and hit clips
 * are asked for by symbol names built from their ids, mostly with a general symbol to fall back
 * on, and are created on each call. The digit set, the skill-name set and the caption clips are
 * instead made on first request and kept in BattleViewShared until dispose() detaches and drops
 * them.
 */
#include "client/battle/view/BattleViewShared.h"

#include "client/GameLogic/battle/BattleScene.h"
#include "platform/display/Geometry.h"
#include "platform/movie/SymbolTable.h"

namespace battle {

platform::SymbolTable& battleArt(BattleScene& scene) { return scene.loop().services().ensure<platform::SymbolTable>(); }

std::uint32_t appearanceColour(int appr) {
    static constexpr std::uint32_t palette[] = {0xE05050, 0x50A0E0, 0x60C060, 0xE0B040, 0xB070E0, 0x40C0C0,
                                                0xE07830, 0xF0E060, 0x8080FF, 0xFF80C0, 0xA0E040, 0x806040};
    // The sign is dropped so that the remainder is a valid index. Appearance -3 and appearance 3
    // both give entry 3, 0xE0B040, and 14 gives 14 % 12 = 2, 0x60C060.
    const auto n = static_cast<unsigned>(appr < 0 ? -appr : appr);
    return palette[n % (sizeof palette / sizeof palette[0])];
}

std::shared_ptr<platform::MovieClip> creatureActionClip(platform::SymbolTable& table, int appr, int actionID) {
    auto clip = table.createMovieClip("__creature_" + std::to_string(appr) + "_" + std::to_string(actionID));
    if (!clip) {
        clip = table.createMovieClip("__creature_" + std::to_string(actionID));
        if (!clip) return nullptr;
        // Only the general figure is tinted; a clip found under its own appearance keeps its
        // colours. For appearance 0 the colour is 0xE05050, so red is multiplied by 224/255, about
        // 0.88, and green and blue by 80/255, about 0.31.
        const std::uint32_t c = appearanceColour(appr);
        platform::ColorTransform tint;
        tint.redMultiplier = ((c >> 16) & 0xFF) / 255.0;
        tint.greenMultiplier = ((c >> 8) & 0xFF) / 255.0;
        tint.blueMultiplier = (c & 0xFF) / 255.0;
        clip->setColorTransform(tint);
    }
    clip->setScale(1.5);
    return clip;
}

std::shared_ptr<SkillClip> skillEffectClip(platform::SymbolTable& table, bool, int effect, bool isA, int spType) {
    const std::string id = std::to_string(effect);
    std::shared_ptr<platform::MovieClip> clip;
    // The extra kind is tested before isA, so isA has no say in it, and it has no general symbol
    // to fall back on.
    if (spType == FighterSkillPlayer::SPTYPE_EXTRASKILL) {
        clip = table.createMovieClip("__skill_" + id + "_f");
    } else if (isA) {
        clip = table.createMovieClip("__skill_" + id);
        if (!clip) clip = table.createMovieClip("__skill_cast");
    } else {
        clip = table.createMovieClip("__hit_" + id);
        if (!clip) clip = table.createMovieClip("__hit_effect");
    }
    return SkillClip::of(std::move(clip));
}

const std::shared_ptr<NumberBitmapdata>& BattleViewShared::numberBitmapdata(platform::SymbolTable& art) {
    if (!digits) digits = std::make_shared<NumberBitmapdata>(artBitmaps(art));
    return digits;
}

SkillNameBitmapdata& BattleViewShared::skillnameBitmapdata(platform::SymbolTable& art) {
    if (!skillNames) skillNames = std::make_shared<SkillNameBitmapdata>(artBitmaps(art));
    return *skillNames;
}

std::shared_ptr<platform::MovieClip> BattleViewShared::captionClip(platform::SymbolTable& art, int kind) {
    static const char* const symbols[] = {"",
                                          "__Battle_Baoji",
                                          "__Battle_Fanji",
                                          "__Battle_Gedang",
                                          "__Battle_Shanbi",
                                          "__Battle_Pofang",
                                          "__Battle_Fantan",
                                          "__Battle_Xuanyun",
                                          "__Battle_Xinyun"};
    // The kind indexes the symbol table below, so the range is checked first; entry 0 is only a
    // filler that lets kinds count from 1.
    if (kind < 1 || kind > 8) return nullptr;
    // This adds an empty slot even when the art then lacks the symbol, so a later call tries again
    // and dispose() has to test for null.
    auto& slot = captions[kind];
    if (!slot) {
        slot = art.createMovieClip(symbols[kind]);
        if (!slot) return nullptr;
        slot->gotoAndStop(1);
        if (kind == 1) slot->setScale(2);
    }
    return slot;
}

void BattleViewShared::dispose() {
    // A caption may still hang on a fighter's state sprite, so it is taken off its parent before
    // the map lets go of it.
    for (auto& [kind, clip] : captions)
        if (clip)
            if (auto* parent = clip->parent()) parent->removeChild(*clip);
    captions.clear();
    missingSounds.clear();
    // The digit set is handed out as a shared pointer, so it is destroyed explicitly instead of
    // counting on reset() to be the last release.
    if (digits) digits->destroy();
    digits.reset();
    if (skillNames) skillNames->destroy();
    skillNames.reset();
}

}  // namespace battle
