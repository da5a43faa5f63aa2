/*
 * Builds the battle's layers as sibling sprites in one container and runs the effects on the
 * background. setup and clear create and drop all layers together, so a set container means that
 * every layer exists. The shake moves only the background sprite on a loop timer, and the
 * darkening fades the same sprite above the black backdrop, so fighters and UI are not affected.
 */
#include "client/GameLogic/battle/BattleLayers.h"

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace battle {

void BattleLayers::setup(const std::shared_ptr<platform::DisplayObjectContainer>& container, double visibleWidth) {
    clear();
    container_ = container;
    backdrop_ = std::make_shared<platform::Sprite>();
    backdrop_->graphics().beginFill(0x000000);
    backdrop_->graphics().drawRect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    backdrop_->graphics().endFill();
    for (auto* layer : {&bg_, &screenEff_, &creature_, &info_, &ui_, &guide_, &debug_})
        *layer = std::make_shared<platform::Sprite>();
    for (const auto& layer : {backdrop_, bg_, screenEff_, creature_, info_, ui_, guide_, debug_})
        container_->addChild(layer);
    // Half the spare width, cut to a whole number: 1280 visible units give 72, and a screen
    // narrower than the design gives a negative shift.
    deltaX_ = static_cast<int>(0.5 * (visibleWidth - DESIGN_WIDTH));
    container_->setX(deltaX_);
}

void BattleLayers::clear() {
    // The timer's callback holds this object's address, so it has to stop before the layers, or
    // the object itself, go away.
    if (shakeTimer_) loop_.clearTimer(shakeTimer_);
    shakeTimer_ = 0;
    if (!container_) return;
    if (bg_) platform::Tween::killTweensOf(platform::TweenTarget(bg_));
    for (const auto& layer : {debug_, guide_, ui_, info_, creature_, screenEff_, bg_, backdrop_}) {
        layer->removeChildren();
        container_->removeChild(*layer);
    }
    backdrop_->graphics().clear();
    backdrop_ = bg_ = screenEff_ = creature_ = info_ = ui_ = guide_ = debug_ = nullptr;
    container_ = nullptr;
}

platform::Stage* BattleLayers::stage() const { return container_ ? container_->stage() : nullptr; }

void BattleLayers::pushFighterUp(const platform::DisplayObject& fighter) {
    // contains also accepts deeper descendants, while setChildIndex needs a direct child, hence
    // the parent check.
    if (creature_ && creature_->contains(&fighter) && fighter.parent() == creature_.get())
        creature_->setChildIndex(fighter, creature_->numChildren() - 1);
}

void BattleLayers::pullFighterDown(const platform::DisplayObject& fighter) {
    if (creature_ && creature_->contains(&fighter) && fighter.parent() == creature_.get())
        creature_->setChildIndex(fighter, 0);
}

// Each cycle visits the corners (0,0), (d,0), (d,d) and (0,d), with one resting step before and
// after. Level 1 thus takes 6 steps: rest, (0,0), (12,0), (12,12), (0,12), rest. The last step
// puts the layer back at x0, y0; a call during a shake is dropped, since it would take a displaced
// position as its origin.
void BattleLayers::bgShake(int level) {
    if (!bg_ || shakeTimer_) return;
    const int cycles = level == 1 ? 1 : level == 2 ? 2 : 3;
    const double d = level == 1 ? 12 : level == 2 ? 17 : 22;
    const double x0 = bg_->x(), y0 = bg_->y();
    auto step = std::make_shared<int>(0);
    const int steps = cycles * 4 + 2;
    shakeTimer_ = loop_.setInterval(SHAKE_INTERVAL_MS, [this, step, steps, d, x0, y0] {
        const int i = (*step)++;
        double dx = 0, dy = 0;
        if (i > 0 && i < steps - 1) {
            const int phase = (i - 1) % 4;
            dx = (phase == 1 || phase == 2) ? d : 0;
            dy = (phase == 2 || phase == 3) ? d : 0;
        }
        if (bg_) {
            bg_->setX(x0 + dx);
            bg_->setY(y0 + dy);
        }
        if (*step >= steps) {
            loop_.clearTimer(shakeTimer_);
            shakeTimer_ = 0;
        }
    });
}

// The layer is tweened as a display object, so the tween reaches its alpha;
// a new darkening tween overwrites the alpha of a running one.
void BattleLayers::bgDarkenBegin() {
    if (!bg_) return;
    platform::Tween::to(platform::TweenTarget(bg_), DARKEN_SECONDS, platform::TweenVars().alpha(DARKEN_ALPHA));
}

void BattleLayers::bgDarkenEnd() {
    if (!bg_) return;
    platform::Tween::to(platform::TweenTarget(bg_), LIGHTEN_SECONDS, platform::TweenVars().alpha(1));
}

}  // namespace battle
