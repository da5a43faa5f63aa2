/*
 * Runs the hub's sky and buttons and owns the panels opened from it. Each panel sits in a shared
 * pointer that is emptied either when the hub closes it or through the panel's onReleased
 * callback. Callbacks that can outlive the hub test a guard first. Releasing the panels revokes
 * that guard, stops the tweens and empties the slots, after which the hub is not meant to be used
 * again.
 */
#include "client/TrialLand/TrialView.h"

#include "client/TrialLand/TrialProxy.h"
#include "client/TrialLand/view/DragonPanels.h"
#include "client/TrialLand/view/StagePanels.h"
#include "client/basic/BasicMediator.h"
#include "client/com/load/LoadPicker.h"
#include "platform/core/Log.h"
#include "platform/display/InteractiveObject.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace TrialLand {

// The action table and the proxy are held by reference, so both have to outlive the view.
TrialView::TrialView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> art, Container layer, TrialActions& actions,
                     TrialProxy& proxy)
    : basic::BasicView(std::move(mediator), std::move(art)),
      layer_(std::move(layer)),
      actions_(actions),
      proxy_(proxy) {
    setName(std::string(INSTANCE_NAME));
}

// Covers a hub destroyed without an earlier releasePanels; after one, the second call finds
// everything empty.
TrialView::~TrialView() {
    alive_.revoke();
    releasePanels();
}

void TrialView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    if (!a) return;
    // Wraps a button's action so that it does nothing once the hub has let go of its panels.
    const auto guarded = [alive = alive_.watch()](std::function<void()> f) {
        return [alive, f = std::move(f)] {
            if (!alive.expired()) f();
        };
    };
    buttons_.add(a, "trialBtn1", guarded([this] { openBoneMountainPanel(); }));
    buttons_.add(a, "trialBtn2", guarded([this] { openBoneLin(); }));
    buttons_.add(a, "trialBtn3", guarded([this] { openDragonPanel(); }));
    // The sky: each cloud drifts 120 points and back in legs of 30 s, each bird
    // 160 points and back in legs of 5 s, growing and shrinking.
    for (const char* name : {"cloud1", "cloud2", "cloud3", "birdMc1", "birdMc2", "birdMc3", "birdMc4"}) {
        auto d = a->getChildByName(name);
        if (!d) continue;
        // The place in the art is stored as home, the point from which both legs are measured.
        drifting_.emplace_back(d, platform::Point{d->x(), d->y()});
    }
    for (const char* name : {"cloud2", "cloud3", "birdMc4"})
        if (auto d = std::dynamic_pointer_cast<platform::InteractiveObject>(a->getChildByName(name)))
            d->setMouseEnabled(false);
    // Started only when the list is complete: the legs address it by index, and growing it could
    // move the entries.
    for (std::size_t i = 0; i < drifting_.size(); ++i) drift(i);
}

// Direction comes from the position alone: within 1 point of home the next leg goes out, otherwise
// back. A bird with home x = 40 flies to 200 at scale 0.8; there the distance is 160, so the next
// leg returns to 40 at scale 0.4.
void TrialView::drift(std::size_t i) {
    auto& [d, home] = drifting_[i];
    const bool bird = d->name().rfind("birdMc", 0) == 0;
    const bool out = std::abs(d->x() - home.x) < 1;
    platform::TweenVars vars;
    vars.x(out ? home.x + (bird ? 160 : 120) : home.x);
    if (bird) vars.scale(out ? 0.8 : 0.4);
    // The guard is tested before the index is used, since the list is cleared on release.
    vars.ease(platform::ease::linear).onComplete([this, i, alive = alive_.watch()] {
        if (!alive.expired()) drift(i);
    });
    platform::Tween::to(d, bird ? 5.0 : 30.0, std::move(vars));
}

std::shared_ptr<PlacePanel> TrialView::openPlace(std::int32_t trialType, std::string_view symbol) {
    auto pick = picker();
    auto art = pick ? pick->getSprite(symbol) : nullptr;
    if (!art) {
        platform::logWarning("trial land: the art has no " + std::string(symbol) + "; the place is not shown");
        return nullptr;
    }
    art->setName(std::string(symbol));
    auto panel = basic::BasicView::create<PlacePanel>(mediator(), art, layer_, actions_, proxy_, trialType);
    // Type 1 uses the mountain's slot, any other the forest's. The reference names a member of the
    // hub, so the callback below may use it only while the guard holds.
    auto& slot = trialType == 1 ? mountain_ : forest_;
    panel->onReleased = [alive = alive_.watch(), &slot, weak = std::weak_ptr<PlacePanel>(panel)] {
        // A panel empties the slot only if it is still the one in it; a late release of an old
        // panel must not drop its successor.
        if (!alive.expired() && slot == weak.lock()) slot.reset();
    };
    panel->show();
    return panel;
}

// The old panel goes first, so two never show together. If the art is missing, the slot ends up
// empty.
void TrialView::openBoneMountainPanel() {
    if (mountain_) mountain_->release();
    mountain_ = openPlace(1, "woodmountain_ui");
}

void TrialView::openBoneLin() {
    if (forest_) forest_->release();
    forest_ = openPlace(2, "wetboneLin_ui");
}

// Whichever places are open get the stage, each with the trial type of its own data; with none
// open nothing happens.
void TrialView::openDifficultyPanel(const TrialWoodInfo& stage, Team cards) {
    if (forest_) forest_->updateDifficultyPanel(stage, proxy_.boneLinInfo.trialType, cards);
    if (mountain_) mountain_->updateDifficultyPanel(stage, proxy_.boneMountainInfo.trialType, cards);
}

// An open panel is used again and only refreshed; a new one is built just when the slot is empty.
void TrialView::openDragonPanel() {
    if (!dragon_) {
        auto pick = picker();
        auto art = pick ? pick->getSprite("dragonPanel") : nullptr;
        if (!art) {
            platform::logWarning("trial land: the art has no dragonPanel; the dragon hole is not shown");
            return;
        }
        art->setName("dragonPanel");
        dragon_ = basic::BasicView::create<DragonPanel>(mediator(), art, layer_, actions_, proxy_);
        dragon_->onReleased = [this, alive = alive_.watch(), weak = std::weak_ptr<DragonPanel>(dragon_)] {
            if (!alive.expired() && dragon_ == weak.lock()) dragon_.reset();
        };
    }
    dragon_->show();
    dragon_->updateDragonItem();
}

// The pointer is moved out before the release, so the slot is already empty when onReleased runs,
// and the local copy keeps the panel alive until the call returns.
void TrialView::CloseDragonPanl() {
    if (auto d = std::move(dragon_)) d->release();
}

void TrialView::releaseGuess() {
    if (auto g = std::move(guess_)) g->release();
}

// The dragon panel and any running game close before the art is looked up, so if the art is
// missing neither remains on screen.
void TrialView::OpenGuessPanel(const DragonBox& box) {
    CloseDragonPanl();
    releaseGuess();
    auto pick = picker();
    auto art = pick ? pick->getSprite("bjc_ui") : nullptr;
    if (!art) {
        platform::logWarning("trial land: the art has no bjc_ui; the game is not shown");
        return;
    }
    art->setName("bjc_ui");
    guess_ = basic::BasicView::create<GuessPanel>(mediator(), art, layer_, actions_, proxy_);
    guess_->onReleased = [this, alive = alive_.watch(), weak = std::weak_ptr<GuessPanel>(guess_)] {
        if (!alive.expired() && guess_ == weak.lock()) guess_.reset();
    };
    guess_->show();
    guess_->initInfo(box);
}

void TrialView::updateGuessReuslt() {
    if (!guess_) return;
    if (proxy_.revert)
        guess_->updateSettleMentPanel();
    else
        guess_->showResultPanel();
}

void TrialView::updateGuessPanle(bool closed) {
    // With maxcycle 3, gCycle 3 ends the game and brings the dragon hole back, while gCycle 2
    // resets the panel for another round.
    if (closed || proxy_.dragonInfo.maxcycle <= proxy_.gCycle) {
        openDragonPanel();
        releaseGuess();
        return;
    }
    if (guess_) guess_->resetPanel();
}

void TrialView::updateDragonInfo() {
    if (dragon_) dragon_->updateDragonItem();
}

void TrialView::releasePanels() {
    // With the guard revoked, the panels' callbacks no longer empty the slots, so the moves below
    // do it. The tweens are killed before the list that names their targets is cleared.
    alive_.revoke();
    for (auto& [d, home] : drifting_) platform::Tween::killTweensOf(d.get());
    drifting_.clear();
    buttons_.clear();
    if (auto d = std::move(dragon_)) d->release();
    releaseGuess();
    if (auto m = std::move(mountain_)) m->release();
    if (auto f = std::move(forest_)) f->release();
}

}  // namespace TrialLand
