/*
 * Runs the banner as a chain of loop timers over one movie clip. The constructor prepares the
 * clip, play() shows it and books the first step, and later steps are booked from inside the one
 * before, so they cannot overtake each other. Ids of waiting timers sit in timers_. end() is the
 * common exit, reached from the last step, the destructor or the caster.
 */
#include "client/battle/view/SkillNameAndHeadPlayer.h"
#include "client/battle/view/BattleViewShared.h"

#include <algorithm>

#include "client/GameLogic/battle/BattleLayers.h"
#include "client/GameLogic/battle/BattleScene.h"
#include "client/battle/view/BattleBitmapSets.h"
#include "client/com/sound/SoundPlayer.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace battle {

using platform::Tween;
using platform::TweenVars;

namespace {
std::shared_ptr<platform::DisplayObject> nameOf(const platform::MovieClip& mc) { return mc.getChildByName("wenzi"); }
}  // namespace

SkillNameAndHeadPlayer::SkillNameAndHeadPlayer(BattleScene& scene, SkillNameBitmapdata& names,
                                               std::function<void()> callback, int skillEffId, bool isRed, double fps)
    : scene_(scene), callback_(std::move(callback)), red_(isRed), unitMs_(1000.0 / (fps > 0 ? fps : 12)) {
    // A missing clip is tolerated: play() still runs its timers, the darkening and the callback,
    // so the caster is told to go on even without the art.
    mc_ = battleArt(scene).createMovieClip("skillNameAni");
    if (!mc_) return;
    mc_->setName("skillName");
    mc_->stop();
    if (auto head = mc_->getChildByName("head")) head->setAlpha(0);
    if (auto wenzi = nameOf(*mc_)) {
        // The name picture goes into the first child of "wenzi"; a skill without one shows an empty name.
        if (auto* holder = wenzi->asContainer(); holder && holder->numChildren() > 0)
            if (auto bmp = std::dynamic_pointer_cast<platform::Bitmap>(holder->getChildAt(0)))
                bmp->setBitmapData(names.getSkillNameBmdById(skillEffId));
        wenzi->setVisible(false);
        if (!isRed) wenzi->setRotation(20);
    }
}

SkillNameAndHeadPlayer::~SkillNameAndHeadPlayer() { end(); }

// The id is known only after setTimeout returns, so the lambda reads it through a shared cell. At
// 12 fps a unit is 83.3 ms, so 13 units wait about 1083 ms.
void SkillNameAndHeadPlayer::after(int units, std::function<void()> fn) {
    auto id = std::make_shared<platform::TimerId>(0);
    *id = scene_.loop().setTimeout(units * unitMs_, [this, id, fn = std::move(fn)] {
        // The fired id leaves the list first, so end() clears only timers still waiting. Nothing
        // of this object is touched after fn(), which may destroy it.
        timers_.erase(std::remove(timers_.begin(), timers_.end(), *id), timers_.end());
        if (!ended_) fn();
    });
    timers_.push_back(*id);
}

void SkillNameAndHeadPlayer::play() {
    auto& layers = scene_.layers();
    auto& info = layers.infoLayer();
    if (mc_ && info) {
        // Over the caster's quarter of the screen (the scene's shift is not taken off).
        const double screenWidth = BattleLayers::DESIGN_WIDTH + 2.0 * layers.deltaX();
        mc_->setPosition(screenWidth * (red_ ? 0.25 : 0.75), BattleLayers::DESIGN_HEIGHT * 0.7);
        info->addChild(mc_);
    }
    layers.bgDarkenBegin();
    after(NAME_AT, [this] {
        if (auto wenzi = mc_ ? nameOf(*mc_) : nullptr) {
            wenzi->setVisible(true);
            wenzi->setScaleX(2);
            wenzi->setScaleY(2);
            // The tween takes seconds: 3 units at 12 fps are 250 ms, passed as 0.25.
            Tween::to(wenzi, NAME_ZOOM * unitMs_ / 1000, TweenVars().scale(1));
        }
        // Delays count from the current step, not from play(): 15 - 2 = 13 more units.
        after(CALLBACK_AT - NAME_AT, [this] {
            scene_.layers().bgDarkenEnd();
            // The caster may end (or drop) the banner from its callback.
            platform::LifeGuard::Watch alive = alive_.watch();
            // Calls a copy, because end() clears callback_ and may run inside this very call.
            if (auto cb = callback_) cb();
            // The watch is tested first: once it has expired, ended_ may no longer be read.
            if (alive.expired() || ended_) return;
            after(FADE_AT - CALLBACK_AT, [this] {
                if (auto wenzi = mc_ ? nameOf(*mc_) : nullptr)
                    Tween::to(wenzi, FADE * unitMs_ / 1000, TweenVars().alpha(0));
                after(END_AT - FADE_AT, [this] { end(); });
            });
        });
    });
}

void SkillNameAndHeadPlayer::end() {
    if (ended_) return;
    // Set before the teardown, so a repeated call, such as the destructor's after the last step,
    // returns at once.
    ended_ = true;
    for (auto id : timers_) scene_.loop().clearTimer(id);
    timers_.clear();
    callback_ = nullptr;
    if (mc_) {
        if (auto wenzi = nameOf(*mc_)) Tween::killTweensOf(wenzi.get());
        if (auto* p = mc_->parent()) p->removeChild(*mc_);
    }
    mc_.reset();
}

}  // namespace battle
