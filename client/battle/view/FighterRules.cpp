// The rules the fighter view follows: how a skill clip is placed, what a skill's end does, body heights.
#include "client/battle/view/Fighter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/PlaybackStep.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/battle/view/BattleViewShared.h"
#include "client/battle/view/ScreenShake.h"
#include "client/battle/view/SkillSounds.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/sound/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace battle {

void prepareSkillClip(platform::DisplayObject& clip, int effect, bool isA, int spType, const EffectTables& tables) {
    const bool extra = spType == FighterSkillPlayer::SPTYPE_EXTRASKILL;
    clip.setScaleX(!isA && !extra ? -1 : 1);  // a hit clip starts mirrored
    const SkillEffConfig* row = tables.skillRow(effect);
    const double s = row && row->scale > 0 ? row->scale : 1;  // no row: the clip's own size
    const double signedS = clip.scaleX() < 0 ? -s : s;
    double sx = signedS, sy = s;
    std::optional<platform::BlendMode> blend;
    switch (effect) {
    case 1:
    case 3:
    case 4:
    case 16:
    case 21:
    case 30:
    case 31:
    case 36:
    case 38:
    case 50: blend = platform::BlendMode::Add; break;
    case 7:
    case 22:
        blend = platform::BlendMode::Add;
        sx = s;
        break;
    case 35:
        blend = platform::BlendMode::Screen;
        sx = s;
        break;
    case 27:
    case 32:
    case 47:
    case 1000: sx = s; break;
    case 20:
    case 24:
    case 26: sx = -s; break;
    case 2: sx = isA ? signedS : -s; break;
    case 13:
        if (isA || extra) blend = platform::BlendMode::Invert;
        break;
    case 25: sx = extra ? -s : signedS; break;
    case 33:
        if (!extra) {
            clip.setBlendMode(platform::BlendMode::Add);  // the scale stays as the clip starts
            return;
        }
        sx = -s;
        break;
    case 40:
        if (!extra) blend = platform::BlendMode::Add;
        break;
    default: break;
    }
    clip.setScaleX(sx);
    clip.setScaleY(sy);
    if (blend) clip.setBlendMode(*blend);
}

SkillEndRule skillEndRule(const SkillPlay& p) {
    SkillEndRule r;
    const int e = p.skillID;
    const auto in = [e](std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), e) != ids.end(); };
    if (p.isA) {
        // The cast's end, on the caster.
        const bool together = SkillID::isPlayTogetherSkill(e);
        r.startHit = p.hitSkillId > 0 && !together && p.hitSkillId != 26 && p.hitSkillId != 50;
        r.stand = (p.actionID == ActionID::SKILL_5 && !in({20, 24, 33})) || in({2, 30, 7});
        const bool passive = SkillID::isBeidongSkill(e);
        r.releases = passive || (e == 17 && p.hitSkillId == 0) || in({22, 16, 27, 30, 32, 12, 47, 35, 37, 21, 7, 38});
        if (r.releases) {
            r.dropsPassive = passive;
            r.petHome = passive && p.isPet;
            r.home = !passive && e == 38;
            r.stand = r.stand || r.home;
        } else {
            r.bodyDown = e == 10;
            // No hit is to come (none, or one that never plays as a hit): the
            // cast's end is the effect's end, or its caster would wait for ever.
            const bool hitComes = r.startHit || (together && p.hitSkillId > 0);
            r.fallback = !hitComes;
        }
        return r;
    }
    // The hit's end, on the target, for its caster.
    r.resume = p.actionID == ActionID::SKILL_2 || p.actionID == ActionID::SKILL_8;
    r.stand = r.resume || p.actionID == ActionID::SKILL_1 || p.actionID == ActionID::SKILL_6 ||
              p.actionID == ActionID::SKILL_9;
    if (SkillID::isNeedWaitSkill(e)) {
        r.releases = true;
        r.home = SkillID::isAppendSkill(e);
        r.petHome = p.isPet && e == 29;
        r.stand = r.stand || r.home || e == 39 || r.petHome;
    } else {
        // The hit was the effect's last piece: a caster still waiting goes on.
        r.fallback = true;
    }
    return r;
}

int creatureBodyHeight(platform::Services& run, int appr) {
    auto* views = run.find<BattleViewServices>();
    const int height = views && views->creatureHeight ? views->creatureHeight(appr) : 0;
    // The configured height scaled with the creature art, less its feet and head room.
    const int body = height > 0 ? static_cast<int>(height * 1.5 - 40) : 0;
    return body != 0 ? body : Fighter::DEFAULT_BODY_HEIGHT;
}

}  // namespace battle
