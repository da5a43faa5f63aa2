/*
 * Shows the climber in the tower by scrolling two stacked sets of layers, A and B, past a fixed
 * view while a clip runs from one side to the other. Each set carries four floor labels; the one
 * that leaves at the bottom is put back on top with new numbers, so two sets serve any height. The
 * climber's clips are loaded first, and a notification tells when they are ready. showStandAni
 * then puts the climber in place, playRun climbs one floor, and a second notification ends each
 * climb. setDirection jumps to a floor without moving. sets_, right_ and floorIndex_ must agree,
 * since playRun works from them.
 */
#include "client/lostTower/view/ClimbTowerAni.h"

#include <algorithm>
#include <cmath>

#include "client/Const.h"
#include "client/basic/Module.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/load/LoadEvent.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "client/lostTower/LostTowerProxy.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace lostTower {

namespace {

constexpr int STAND = 4, RUN = 12;
constexpr int STAND_FPS = 8, RUN_FPS = 12, EFFECT_FPS = 24;
constexpr double MOVE_SECONDS = 1.0;

std::shared_ptr<platform::DisplayObjectContainer> childBox(const platform::DisplayObjectContainer* in,
                                                           std::string_view name) {
    return in ? in->getChild<platform::DisplayObjectContainer>(std::string(name)) : nullptr;
}

// A new y for a set that comes into view: it lands on 0 rather than pass it.
double stepRule(double y) {
    // A set at -10 would reach FLOOR_HEIGHT - 10 and is put at 0 instead, while one already at 0
    // goes on to FLOOR_HEIGHT. This keeps small remainders from adding up when SET_HEIGHT is no
    // exact multiple of a floor.
    const double next = y + ClimbTowerAni::FLOOR_HEIGHT;
    return next > 0 && next < ClimbTowerAni::FLOOR_HEIGHT ? 0 : next;
}

}  // namespace

// A null label gives three null clips, which writeFloorDigits skips, so callers need not test for
// missing art.
std::array<std::shared_ptr<platform::MovieClip>, 3> digitClipsOf(const platform::DisplayObjectContainer* label) {
    std::array<std::shared_ptr<platform::MovieClip>, 3> out;
    for (int i = 0; i < 3; ++i)
        out[static_cast<std::size_t>(i)] =
            label ? label->getChild<platform::MovieClip>("num_" + std::to_string(i)) : nullptr;
    return out;
}

void writeFloorDigits(const std::array<std::shared_ptr<platform::MovieClip>, 3>& clips, std::int32_t value,
                      bool blankZero) {
    // A digit clip shows again the digit it made before, rather than make it anew.
    for (const auto& c : clips)
        if (c && !c->keepsFrameChildren()) c->keepFrameChildren();
    if (value < 0 || (value == 0 && blankZero)) {
        for (const auto& c : clips) {
            if (!c) continue;
            c->gotoAndStop(1);
            c->setVisible(false);
        }
        return;
    }
    // Three digits at most, as there are three clips and kX has rows for one to three digits.
    const std::string digits = std::to_string(value).substr(0, 3);
    // Row by number of digits, column by digit, so short numbers sit centred: 7 stands at 21, 42
    // at 10 and 31, 105 at 0, 21 and 42.
    static constexpr double kX[3][3] = {{21, 0, 0}, {10, 31, 0}, {0, 21, 42}};
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const auto& c = clips[i];
        if (!c) continue;
        if (i >= digits.size()) {
            c->setVisible(false);
            continue;
        }
        const int d = digits[i] - '0';
        // Frames 1 to 9 show their own digit and frame 10 shows the zero, so 105 uses frames 1, 10
        // and 5.
        c->gotoAndStop(d == 0 ? 10 : d);
        c->setX(kX[digits.size() - 1][i]);
        c->setVisible(true);
    }
}

ClimbTowerAni::ClimbTowerAni(std::shared_ptr<platform::DisplayObjectContainer> map) : map_(std::move(map)) {
    auto* m = map_.get();
    avatar_ = childBox(m, "avatar_mc");
    mask_ = m ? m->getChildByName("maskArea") : nullptr;
    auto bg1 = m ? m->getChildByName("bgmap_1") : nullptr;
    auto bg2 = m ? m->getChildByName("bgmap_2") : nullptr;
    auto copy1 = childBox(m, "copy_1");
    auto copy2 = childBox(m, "copy_2");
    auto floorA = childBox(m, "floor");
    auto floorB = childBox(m, "floor2");
    // Set B's backdrop: bitmap copies of set A's, drawn once.
    const auto copyOf = [this](const std::shared_ptr<platform::DisplayObject>& src,
                               const std::shared_ptr<platform::DisplayObjectContainer>& into) {
        if (!src || !into) return;
        const auto r = src->getBounds(src.get());
        // The bitmap begins at the source's own origin, so it must reach the right and bottom
        // edges: bounds with x 10 and width 300 need 310 pixels. The minimum of 1 keeps the size
        // valid for empty art.
        const int w = std::max(1, static_cast<int>(r.x + r.width)), h = std::max(1, static_cast<int>(r.y + r.height));
        auto data = platform::BitmapData::create(w, h, true, 0);
        data->draw(*src);
        auto bmp = std::make_shared<platform::Bitmap>(data);
        into->removeChildren();
        into->addChild(bmp);
        // Only x is copied; y belongs to the scrolling and is set by placeSet.
        into->setX(src->x());
        copies_.push_back(bmp);
    };
    copyOf(bg1, copy1);
    copyOf(bg2, copy2);
    sets_[0].layers = {bg1, bg2, floorA};
    sets_[1].layers = {copy1, copy2, floorB};
    // The six layers scroll under one mask.
    if (m && mask_) {
        auto holder = std::make_shared<platform::Sprite>();
        holder->setName("scroll_layers");
        // Finds the lowest layer's place, so the holder goes in there and whatever stood above the
        // layers, such as the avatar, stays above them. Only direct children of the map are asked
        // for an index.
        int at = m->numChildren();
        for (auto& s : sets_)
            for (auto& l : s.layers)
                if (l && l->parent() == m) at = std::min(at, m->getChildIndex(*l));
        m->addChildAt(holder, at);
        for (auto& s : sets_)
            for (auto& l : s.layers)
                if (l) holder->addChild(l);
        holder->setMask(mask_);
    }
    // Labels 0 to 3 belong to set A and 4 to 7 to set B; setLabels and wrap count on this split.
    for (int i = 0; i < 4; ++i) {
        labels_[static_cast<std::size_t>(i)] = childBox(floorA.get(), "floor_" + std::to_string(i));
        labels_[static_cast<std::size_t>(i + 4)] = childBox(floorB.get(), "floor_" + std::to_string(i));
    }
    for (int i = 0; i < 8; ++i) setLabel(i, 0);
    placeSet(sets_[0], 0, true);
    placeSet(sets_[1], -SET_HEIGHT, false);
    if (auto effect = m ? m->getChild<platform::MovieClip>("tower_auto_effect") : nullptr) {
        fightEff_ = com::BmdClip::create(effect, false, "LostTower_towerAutoEffect", std::nullopt, EFFECT_FPS);
        fightEff_->setName("tower_auto_effect");
        fightEff_->setX(effect->x());
        fightEff_->setY(effect->y());
        effectY_ = effect->y();
        fightEff_->setVisible(false);
        fightEff_->setMouseEnabled(false);
        fightEff_->setMouseChildren(false);
        // The index is read before the effect is removed, so the bitmap clip takes over exactly
        // its place in the drawing order.
        const int at = m->getChildIndex(*effect);
        m->removeChild(*effect);
        m->addChildAt(fightEff_, at);
    }
    queue_ = com::LoadPackage::create(std::string("Tower"), true, com::LoadCache::mainCache(), 1);
    // The callbacks test this watch before they touch the object, since destroy() revokes it and
    // an event may still be on its way.
    auto alive = alive_.watch();
    queue_->addEventListener(com::LoadEvent::SINGLE_COMPLETE, platform::ListenerKey(this, 0),
                             [this, alive](platform::Event& e) {
                                 if (alive.expired()) return;
                                 auto* le = dynamic_cast<com::LoadEvent*>(&e);
                                 if (!le || !le->item()) return;
                                 auto picker = le->item()->picker();
                                 if (!picker || picker->empty()) {
                                     platform::logInfo("tower: the climber's movie " + le->item()->url() +
                                                       " could not be read; the tower shows no climber");
                                     // Ends here without EVENT_SHOWTOWERANI, so whoever waits for
                                     // it is not told that clips are ready.
                                     return;
                                 }
                                 // Uses the appearance wanted now, not the one that was loaded. If
                                 // they differ, the lookup by caption does not take the finished
                                 // movie and the wait goes on.
                                 loadActions(appr_);
                             });
    queue_->addEventListener(com::LoadEvent::ERROR, platform::ListenerKey(this, 1), [](platform::Event&) {
        platform::logInfo("tower: the climber's battle actions could not be loaded; the tower shows no climber");
    });
}

ClimbTowerAni::~ClimbTowerAni() { destroy(); }

double ClimbTowerAni::setAY() const { return sets_[0].y; }
double ClimbTowerAni::setBY() const { return sets_[1].y; }
bool ClimbTowerAni::setAVisible() const { return sets_[0].visible; }
bool ClimbTowerAni::setBVisible() const { return sets_[1].visible; }

void ClimbTowerAni::notify(std::string_view name) { utils::Module::SendNotification(name); }

void ClimbTowerAni::notifyStopped() {
    // Without body or type, whatever a handler set on it last time.
    stopped_.setBody({});
    stopped_.setType({});
    utils::Module::SendNotification(stopped_);
}

// Puts the tower at its lowest position, set A in view and B hidden one set height above, before
// the clips are there. floorIndex_ is left as it was; setDirection gives it its value.
void ClimbTowerAni::addFighterRes(std::int32_t appr) {
    placeSet(sets_[0], 0, true);
    placeSet(sets_[1], -SET_HEIGHT, false);
    right_ = false;
    loadActions(appr);
}

void ClimbTowerAni::resetFighterRes(std::int32_t appr) {
    loadActions(appr);
    // A negative floorIndex_ means no floor to go back to, so the map is then left alone.
    if (floorIndex_ >= 0) setDirection(floorIndex_);
}

// Makes the stand and run clips if the movie is in a cache, otherwise queues it; the queue's
// complete event calls this again. Clips are made only while actions_ is empty, so a change of
// appearance takes effect only after resetAni().
void ClimbTowerAni::loadActions(std::int32_t appr) {
    appr_ = appr;
    const std::string caption = std::string(ACTION_PREFIX) + "|" + std::to_string(appr) + "|fight";
    auto item = com::LoadCache::getItemInAllCaches(caption);
    auto picker = item ? item->picker() : nullptr;
    if (picker && !picker->empty()) {
        if (actions_.empty()) {
            for (int action : {STAND, RUN}) {
                // The frames are shared by name: the name carries the climber's appearance.
                const std::string name =
                    std::string(ACTION_PREFIX) + std::to_string(action) + "|tower" + std::to_string(appr);
                std::shared_ptr<platform::MovieClip> source;
                // With the frames already cached under this name the movie is not opened; source
                // stays null and the clip is made from the cache.
                if (!com::BmdCache::hasBmdClipCache(name)) {
                    // Pads to two digits: action 4 is "d04" and action 12 is "d12".
                    const std::string clipName = (action < 10 ? "d0" : "d") + std::to_string(action);
                    source = picker->getMovieClip(clipName);
                    if (!source) {
                        platform::logInfo("tower: the climber's movie has no " + clipName);
                        continue;
                    }
                }
                actions_[std::string(ACTION_PREFIX) + std::to_string(action)] =
                    com::BmdClip::create(source, false, name, std::nullopt, action == STAND ? STAND_FPS : RUN_FPS);
            }
        }
        notify(LostTowerProxy::EVENT_SHOWTOWERANI);
        return;
    }
    // One request per caption, however often this is called while the movie is still loading.
    if (std::find(requested_.begin(), requested_.end(), caption) == requested_.end()) {
        com::LoadOptions options;
        options.key = caption;
        options.tips = "加载战斗动作...";
        options.canSkip = true;
        options.loadContext = std::make_shared<com::LoadContext>(com::LoadContext{false});
        queue_->add(client::Const::resAddress + "creature/" + std::to_string(appr) + "/fight." +
                        com::LoadType::movieExtension(),
                    options);
        requested_.push_back(caption);
    }
    queue_->start(1);
}

// Drops the stored clips and their requests, which lets loadActions build another appearance. The
// clip on the stage, actionMc_, is not touched.
void ClimbTowerAni::resetAni() {
    for (auto& [name, clip] : actions_)
        if (clip) clip->release();
    actions_.clear();
    if (queue_)
        for (const auto& caption : requested_) queue_->removeLoadItem(caption, true);
    requested_.clear();
    appr_ = 0;
}

// The first argument is ignored, because actions_ holds one appearance at a time. Returns null for
// an action that has not been loaded.
std::shared_ptr<com::BmdClip> ClimbTowerAni::getCreaturActionMc(std::int32_t, int action, int playType) const {
    auto it = actions_.find(std::string(ACTION_PREFIX) + std::to_string(action));
    if (it == actions_.end() || !it->second) return nullptr;
    std::shared_ptr<com::BmdClip> copy;
    switch (playType) {
    case 1: copy = it->second->reverse(); break;
    case 2: copy = it->second->cloneAndReverse(); break;
    default: copy = it->second->clone(); break;
    }
    if (copy) copy->setScale(1);
    return copy;
}

std::shared_ptr<com::BmdClip> ClimbTowerAni::actionClip(int action, int fps) const {
    // Play type 0 gives a clone. replaceClip destroys the clip it shows, and the stored original
    // has to survive that.
    auto clip = getCreaturActionMc(appr_, action, 0);
    if (clip) clip->setFrameRate(fps);
    return clip;
}

// Swaps the climber's clip and owns the new one; null leaves no climber. Position and direction
// come from right_ and facing_, so callers set those first.
void ClimbTowerAni::replaceClip(std::shared_ptr<com::BmdClip> clip) {
    if (actionMc_) {
        // The old clip may still be running across, and its tween would go on to a destroyed clip.
        platform::Tween::killTweensOf(actionMc_);
        actionMc_->destory();
    }
    actionMc_ = std::move(clip);
    if (!actionMc_) return;
    actionMc_->setX(right_ ? RIGHT_X : LEFT_X);
    actionMc_->setScaleX(facing_);
    if (avatar_) avatar_->addChild(actionMc_);
    actionMc_->play();
}

void ClimbTowerAni::showStandAni() {
    facing_ = right_ ? 1 : -1;
    replaceClip(actionClip(STAND, STAND_FPS));
    // Applies a floor that setDirection got before there was a clip. It is cleared first, so it is
    // used once and later stands keep the floor reached by running.
    if (pendingFloor_ && actionMc_) {
        const std::int32_t f = *pendingFloor_;
        pendingFloor_.reset();
        applyDirection(f);
    }
}

// Climbs one floor: the clip crosses to the other side while both sets move down by one floor
// height. right_ keeps the starting side until the crossing ends, so the run clip starts where the
// climber stood.
void ClimbTowerAni::playRun() {
    replaceClip(actionClip(RUN, RUN_FPS));
    const bool toRight = !right_;
    auto alive = alive_.watch();
    if (actionMc_) {
        platform::Tween::to(actionMc_, MOVE_SECONDS,
                            platform::TweenVars().x(toRight ? RIGHT_X : LEFT_X).onComplete([this, alive, toRight] {
                                if (alive.expired()) return;
                                right_ = toRight;
                                facing_ = toRight ? 1 : -1;
                                showStandAni();
                            }));
    } else {
        // Without a clip the climber changes sides at once; the tower still scrolls and still
        // reports the end.
        right_ = toRight;
        facing_ = toRight ? 1 : -1;
    }
    ++floorIndex_;
    // applyDirection hides these two labels at floor 0, and the first climb has to bring them
    // back.
    showLabel(0, true);
    showLabel(1, true);
    Set& a = sets_[0];
    Set& b = sets_[1];
    // The sign of A's y tells which set is in view. A set that reaches SET_HEIGHT turns negative
    // only in wrap(), at the end of the move, so the next run has to wait for the stopped
    // notification or it would pick the wrong set.
    const bool aInView = a.y >= 0;
    Set& arriving = aInView ? b : a;
    Set& leaving = aInView ? a : b;
    const int leavingLabels = aInView ? 0 : 4;
    // The set above was hidden by placeSet and must be shown before it slides in.
    arriving.visible = true;
    for (auto& l : arriving.layers)
        if (l) l->setVisible(true);
    moveSet(arriving, stepRule(arriving.y), true);
    Set* leavingPtr = &leaving;
    // Capped at SET_HEIGHT, the very value wrap() tests for, so a set that has left the view is
    // recognised however the floor heights add up.
    moveSet(leaving, std::min(leaving.y + FLOOR_HEIGHT, SET_HEIGHT), true, [this, alive, leavingPtr, leavingLabels] {
        if (alive.expired()) return;
        wrap(*leavingPtr, leavingLabels);
    });
}

// Ends each climb. A set that has left the view goes back on top, numbered from two above the
// current floor: at floor 5 it gets 7 to 10, matching what applyDirection(5) writes there. The
// notification goes out whether or not a set was moved.
void ClimbTowerAni::wrap(Set& s, int firstLabel) {
    if (s.y >= SET_HEIGHT) {
        placeSet(s, -SET_HEIGHT, false);
        setLabels(firstLabel, floorIndex_ + 2);
    }
    notifyStopped();
}

void ClimbTowerAni::setDirection(std::int32_t floor) {
    // The map is placed at once; a climber whose clip comes later stands where it says.
    if (!actionMc_) pendingFloor_ = floor;
    applyDirection(floor);
}

// Places everything for floor f without moving. Even floors stand right and odd ones, like 0,
// left. Floors 5 and 6 both put 3 to 6 on set A and 7 to 10 on set B; only y differs, by one floor
// height. That is the step playRun makes, so a climb goes on smoothly from a placed floor.
void ClimbTowerAni::applyDirection(std::int32_t f) {
    // Tweens still running would pull the layers away from the positions set below.
    for (auto& s : sets_)
        for (auto& l : s.layers)
            if (l) platform::Tween::killTweensOf(l);
    const bool even = f > 0 && f % 2 == 0;
    right_ = even;
    facing_ = even ? 1 : -1;
    if (actionMc_) {
        platform::Tween::killTweensOf(actionMc_);
        actionMc_->setX(right_ ? RIGHT_X : LEFT_X);
        actionMc_->setScaleX(facing_);
    }
    floorIndex_ = f;
    if (even) {
        placeSet(sets_[0], FLOOR_HEIGHT, true);
        placeSet(sets_[1], FLOOR_HEIGHT - SET_HEIGHT, true);
        setLabels(0, f - 3);
        setLabels(4, f + 1);
    } else {
        placeSet(sets_[0], 0, true);
        placeSet(sets_[1], -SET_HEIGHT, false);
        setLabels(0, f - 2);
        setLabels(4, f + 2);
    }
    // At floor 0 the lowest two labels would stand for -2 and -1, so they are hidden.
    showLabel(0, f != 0);
    showLabel(1, f != 0);
}

// The fight effect takes the climber's place: it appears on the side given by right_ and the
// avatar is hidden until it is switched off.
void ClimbTowerAni::playEffect(bool on) {
    effectOn_ = on;
    if (fightEff_) {
        if (on) {
            fightEff_->setX(right_ ? EFFECT_RIGHT_X : EFFECT_LEFT_X);
            fightEff_->setY(effectY_);
            // Adding it again moves it above the map's other children.
            if (map_) map_->addChild(fightEff_);
            fightEff_->play();
        } else {
            fightEff_->stop();
        }
        fightEff_->setVisible(on);
    }
    if (avatar_) avatar_->setVisible(!on);
}

void ClimbTowerAni::setLabels(int first, std::int32_t from) {
    for (int i = 0; i < 4; ++i) setLabel(first + i, from + i);
}

void ClimbTowerAni::setLabel(int label, std::int32_t value) {
    // Stored as 0 for floors below the first, while the drawing below still gets the negative
    // value and blanks its digits.
    labelValues_[static_cast<std::size_t>(label)] = std::max(0, value);
    const auto& l = labels_[static_cast<std::size_t>(label)];
    writeFloorDigits(digitClipsOf(l.get()), value);
    // A floor below the first has no number, and then no plate for one.
    if (auto plate = l ? l->getChildByName("plate") : nullptr) plate->setVisible(value > 0);
}

bool ClimbTowerAni::plateShown(int label) const {
    const auto& l = labels_[static_cast<std::size_t>(label)];
    const auto plate = l ? l->getChildByName("plate") : nullptr;
    return plate && plate->visible();
}

void ClimbTowerAni::showLabel(int label, bool on) {
    if (auto& l = labels_[static_cast<std::size_t>(label)]) l->setVisible(on);
}

void ClimbTowerAni::placeSet(Set& s, double y, bool visible) {
    s.y = y;
    s.visible = visible;
    for (auto& l : s.layers) {
        if (!l) continue;
        // Ends a scroll still in progress, which would otherwise overwrite the y set next.
        platform::Tween::killTweensOf(l);
        l->setY(y);
        l->setVisible(visible);
    }
}

void ClimbTowerAni::moveSet(Set& s, double y, bool animated, std::function<void()> done) {
    // Holds the target at once, not the drawn position, so later steps reckon from where the set
    // will end.
    s.y = y;
    bool first = true;
    for (auto& l : s.layers) {
        if (!l) continue;
        if (!animated) {
            l->setY(y);
            continue;
        }
        // The layers move by whole pixels: a vector layer drawn at a whole-pixel
        // move of where it was drawn before composes the picture it keeps
        // instead of drawing its shapes again at each fraction of a pixel.
        platform::DisplayObject* layer = l.get();
        auto vars = platform::TweenVars().property(
            {"y", [layer] { return layer->y(); }, [layer](double v) { layer->setY(std::round(v)); }}, y);
        // Only the first layer present carries the callback. All layers take the same time, and
        // one on each would wrap and notify up to three times.
        if (first && done) vars.onComplete(done);
        platform::Tween::to(l, MOVE_SECONDS, std::move(vars));
        first = false;
    }
    // A set without art still ends its move.
    if (first && done) platform::Tween::delayedCall(MOVE_SECONDS, done);
}

// Safe to call again, as the destructor does. The watch is revoked first, which also covers a
// pending delayedCall that no killTweensOf here would stop.
void ClimbTowerAni::destroy() {
    alive_.revoke();
    if (queue_) {
        queue_->removeEventListenersOf(this);
        queue_->releaseNotUnload();
        // Gone before resetAni() runs, which then skips its requests and only releases the clips.
        queue_.reset();
    }
    if (fightEff_) {
        fightEff_->stop();
        fightEff_->removeFromParent();
        fightEff_.reset();
    }
    resetAni();
    if (actionMc_) platform::Tween::killTweensOf(actionMc_);
    for (auto& s : sets_)
        for (auto& l : s.layers)
            if (l) platform::Tween::killTweensOf(l);
    if (actionMc_) {
        actionMc_->destory();
        actionMc_.reset();
    }
    // The bitmap copies of the backdrops were made by the constructor, so their pixels are freed
    // here.
    for (auto& c : copies_)
        if (c && c->bitmapData()) c->bitmapData()->dispose();
    copies_.clear();
    for (auto& s : sets_) s.layers.clear();
    labels_ = {};
}

}  // namespace lostTower
