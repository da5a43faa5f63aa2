#pragma once
// The skill-name banner: before a named skill the background darkens and the
// skill's name picture zooms in over the caster's half of the screen; 15 time
// units in, the background lightens and the caster is told to go on; at 29
// units the banner leaves. A unit is 1/fps seconds (12, or 24 sped up). Every
// pending step is cancelled when the banner ends or is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class MovieClip;
}

namespace battle {

class BattleScene;
class SkillNameBitmapdata;

class SkillNameAndHeadPlayer {
public:
    static constexpr int SKILL_XIELUNYAN = 32;
    static constexpr int NAME_AT = 2, NAME_ZOOM = 3, CALLBACK_AT = 15, FADE_AT = 21, FADE = 8, END_AT = 29;

    SkillNameAndHeadPlayer(BattleScene& scene, SkillNameBitmapdata& names, std::function<void()> callback,
                           int skillEffId, bool isRed, double fps);
    ~SkillNameAndHeadPlayer();
    SkillNameAndHeadPlayer(const SkillNameAndHeadPlayer&) = delete;
    SkillNameAndHeadPlayer& operator=(const SkillNameAndHeadPlayer&) = delete;

    // Puts the banner on the info layer and runs it.
    void play();
    // Ends it at once: off the layer, nothing pending, the callback forgotten.
    void end();
    // The banner clip; nullptr once the banner has ended.
    const std::shared_ptr<platform::MovieClip>& mc() const { return mc_; }
    bool ended() const { return ended_; }

private:
    void after(int units, std::function<void()> fn);

    BattleScene& scene_;
    std::function<void()> callback_;
    bool red_;
    double unitMs_;
    std::shared_ptr<platform::MovieClip> mc_;
    std::vector<platform::TimerId> timers_;
    bool ended_ = false;
    platform::LifeGuard alive_;
};

}  // namespace battle
