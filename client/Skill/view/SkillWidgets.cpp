/*
 * Draws skill pictures from the data they are given and turns mouse presses on them into taps,
 * drags and lock touches. SkillIcon serves the grid and SkillCao a slot; both listen for down and
 * up on their own art and use a PressFollow to watch the stage while the button is held. A press
 * stores the pointer position, a move beyond DRAG_DISTANCE reports one drag, and a release without
 * a drag can report a tap. The widgets leave the skill data unchanged and only call the callbacks
 * their owner has set.
 */
#include "client/Skill/view/SkillWidgets.h"

#include <cmath>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace Skill {

namespace {

// A null container gives null, so the helpers below do nothing for art that is absent or lacks the
// named piece.
std::shared_ptr<platform::DisplayObject> child(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                               const char* name) {
    return c ? c->getChildByName(name) : nullptr;
}

void show(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name, bool on) {
    if (auto o = child(c, name)) o->setVisible(on);
}

bool shown(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name) {
    auto o = child(c, name);
    return o && o->visible();
}

void levelText(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& text) {
    auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(c, "useSp"));
    if (auto tf = box ? std::dynamic_pointer_cast<platform::TextField>(box->getChildByName("text")) : nullptr)
        tf->setText(text);
}

platform::Stage* stageOf() { return GameLogic::LayerManager::stage(); }

// Straight-line distance, and strictly greater: a pointer moved by 3 and 4 has gone 5, which is
// not far for a distance of 5.
bool far(const platform::Point& from, double x, double y, double distance) {
    return std::hypot(x - from.x, y - from.y) > distance;
}

// The widget takes the touches; its pieces let them through.
void takeTouches(const std::shared_ptr<platform::DisplayObjectContainer>& art) {
    if (!art) return;
    art->setMouseChildren(false);
    show(art, "kuangMc", false);
}

}  // namespace

// ------------------------------------------------------------------ follow

void PressFollow::start(platform::Stage* stage, std::function<void(double, double)> onMove,
                        std::function<void()> onUp) {
    // Drops the listeners of an earlier press first, since their ids are about to be overwritten
    // and could no longer be removed. With no stage the follow stays idle. onUp does not end the
    // follow by itself; the caller's handler has to call stop().
    stop();
    if (!stage) return;
    stage_ = stage;
    moveId_ = stage->addEventListener(platform::MouseEvent::MOUSE_MOVE, [this, onMove](platform::Event&) {
        if (stage_) onMove(stage_->pointerX(), stage_->pointerY());
    });
    upId_ = stage->addEventListener(platform::MouseEvent::MOUSE_UP, [onUp](platform::Event&) { onUp(); });
}

// A null stage_ marks an idle follow, so repeated calls do no harm.
void PressFollow::stop() {
    if (!stage_) return;
    stage_->removeEventListener(moveId_);
    stage_->removeEventListener(upId_);
    stage_ = nullptr;
    moveId_ = upId_ = 0;
}

// ------------------------------------------------------------------ grid icon

SkillIcon::SkillIcon(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {
    if (!art_) return;
    takeTouches(art_);
    show(art_, "lockMc", false);
    show(art_, "useSp", false);
    show(art_, "zhuangjingMc", false);
    show(art_, "tianfuMc", false);
    downId_ = art_->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) { press(); });
    upId_ = art_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { releasedOn(); });
}

SkillIcon::~SkillIcon() { release(); }

std::shared_ptr<platform::DisplayObjectContainer> SkillIcon::iconMc() const {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(art_, "iconMc"));
}

// Clearing pictured_ makes the next updateData load the new skill's picture, whatever its grey
// state; nothing is redrawn here.
void SkillIcon::updateCfg(std::shared_ptr<utils::SkillCfg> cfg) {
    cfg_ = std::move(cfg);
    grey_ = false;
    pictured_ = false;
}

// Null data means the skill is not learned. Both marks are hidden first, so tianfu(true) has to be
// called after this, not before.
void SkillIcon::updateData(std::shared_ptr<utils::SkillInfo> data) {
    data_ = std::move(data);
    show(art_, "zhuangjingMc", false);
    show(art_, "tianfuMc", false);
    const int icon = cfg_ ? cfg_->icon : 0;
    if (data_) {
        show(art_, "useSp", true);
        levelText(art_, "Lv." + std::to_string(data_->level));
        // The picture is loaded again only when it changes from grey to coloured or was never
        // loaded; a mere level change touches just the text.
        if (grey_ || !pictured_) GameLogic::SkillIconManager::loadSkillIcon(icon, iconMc(), false, true);
        grey_ = false;
        show(art_, "zhuangjingMc", data_->special > 0);
    } else {
        show(art_, "useSp", false);
        if (!grey_ || !pictured_) GameLogic::SkillIconManager::loadSkillIcon(icon, iconMc(), true, true);
        grey_ = true;
    }
    pictured_ = true;
}

void SkillIcon::tianfu(bool on) { show(art_, "tianfuMc", on); }
bool SkillIcon::tianfuShown() const { return shown(art_, "tianfuMc"); }
bool SkillIcon::zhuanjingShown() const { return shown(art_, "zhuangjingMc"); }

void SkillIcon::press() {
    moved_ = false;
    pressed_ = true;
    auto* stage = stageOf();
    // A grey icon is not followed and so can't be dragged, but pressed_ is already set, so it can
    // still be tapped.
    if (grey_ || !stage) return;
    down_ = {stage->pointerX(), stage->pointerY()};
    follow_.start(
        stage, [this](double x, double y) { moved(x, y); }, [this] { follow_.stop(); });
}

void SkillIcon::moved(double x, double y) {
    if (!far(down_, x, y, DRAG_DISTANCE)) return;
    // Ending the follow before the callback keeps further moves of the same press from reporting a
    // second drag.
    follow_.stop();
    moved_ = true;
    if (onDrag) onDrag(*this);
}

void SkillIcon::releasedOn() {
    // Read before the flags are reset on the next line; a press that became a drag is no tap.
    const bool tap = pressed_ && !moved_;
    pressed_ = moved_ = false;
    follow_.stop();
    if (tap && onTap) onTap(*this);
}

// Also run by the destructor. The follow goes first because its listeners capture this; the null
// art_ left behind makes a second call harmless.
void SkillIcon::release() {
    follow_.stop();
    if (!art_) return;
    art_->removeEventListener(downId_);
    art_->removeEventListener(upId_);
    if (auto icon = iconMc()) GameLogic::SkillIconManager::clearSkillIcon(icon);
    if (art_->parent()) art_->parent()->removeChild(*art_);
    art_.reset();
    onTap = nullptr;
    onDrag = nullptr;
}

// ------------------------------------------------------------------ slot

SkillCao::SkillCao(std::shared_ptr<platform::DisplayObjectContainer> art, int pos) : art_(std::move(art)), pos_(pos) {
    if (!art_) return;
    takeTouches(art_);
    show(art_, "lockMc", false);
    downId_ = art_->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) { press(); });
    upId_ = art_->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { releasedOn(); });
}

SkillCao::~SkillCao() { release(); }

std::shared_ptr<platform::DisplayObjectContainer> SkillCao::iconMc() const {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(art_, "iconMc"));
}

void SkillCao::clearPicture() {
    if (auto icon = iconMc()) GameLogic::SkillIconManager::clearSkillIcon(icon);
}

// Null data hides the whole slot. Otherwise the marks and lock are cleared, then state 0 shows the
// lock alone, an open slot without a known skill stays empty, and a filled one gets picture, level
// and at most one mark.
void SkillCao::updateData(std::shared_ptr<utils::SkillEquipment> data) {
    data_ = std::move(data);
    if (!art_) return;
    if (!data_) {
        art_->setVisible(false);
        show(art_, "useSp", false);
        return;
    }
    art_->setVisible(true);
    show(art_, "zhuangjingMc", false);
    show(art_, "tianfuMc", false);
    show(art_, "lockMc", false);
    if (data_->state == 0) {
        show(art_, "lockMc", true);
        show(art_, "useSp", false);
        clearPicture();
        return;
    }
    levelText(art_, "Lv." + std::to_string(data_->level));
    auto cfg = data_->skillid > 0 ? utils::ConfigResManager::instance().getSkillCfgById(data_->skillid) : nullptr;
    if (!cfg) {
        clearPicture();
        show(art_, "useSp", false);
        return;
    }
    GameLogic::SkillIconManager::loadSkillIcon(cfg->icon, iconMc(), false, true);
    show(art_, "useSp", true);
    // A talent match returns early, so the talent mark takes precedence over the one for special
    // skills.
    if (talents_) {
        for (int id : *talents_)
            if (id == data_->skillid) {
                show(art_, "tianfuMc", true);
                return;
            }
    }
    if (learned_)
        for (const auto& s : *learned_)
            if (s.skillid == data_->skillid && s.special > 0) show(art_, "zhuangjingMc", true);
}

bool SkillCao::isHit(const platform::Rectangle& picture) const {
    if (!art_ || !art_->stage()) return false;
    const auto r = art_->getBounds(art_->stage());
    // The centre of the dragged picture decides, not its overlap. Left and top edges count, right
    // and bottom do not: a picture at x 100 and 40 wide has its centre at 120, which hits a slot
    // starting at 120 but not one ending there.
    const double cx = picture.x + picture.width / 2, cy = picture.y + picture.height / 2;
    return cx >= r.x && cx < r.x + r.width && cy >= r.y && cy < r.y + r.height;
}

bool SkillCao::tianfuShown() const { return shown(art_, "tianfuMc"); }
bool SkillCao::zhuanjingShown() const { return shown(art_, "zhuangjingMc"); }
bool SkillCao::locked() const { return data_ && data_->state == 0 && data_->skillid == 0; }

void SkillCao::press() {
    auto* stage = stageOf();
    pressed_ = true;
    if (!stage) return;
    // Fixed at the moment of the press, so a data update during the hold does not change whether
    // moves count as a drag.
    const bool holds = data_ && data_->skillid > 0;
    down_ = {stage->pointerX(), stage->pointerY()};
    // A release anywhere clears the press; a held skill follows the pointer.
    follow_.start(
        stage,
        [this, holds](double x, double y) {
            if (holds) moved(x, y);
        },
        [this] {
            pressed_ = false;
            follow_.stop();
        });
}

void SkillCao::moved(double x, double y) {
    if (!far(down_, x, y, DRAG_DISTANCE)) return;
    follow_.stop();
    pressed_ = false;
    // The callback runs while the slot still has its picture; the picture is cleared only
    // afterwards. data_ keeps the skill until the next updateData.
    if (onDrag) onDrag(*this);
    clearPicture();
}

void SkillCao::releasedOn() {
    // The stage handler set in press() also clears pressed_, so a tap depends on this listener
    // running before that one.
    const bool tap = pressed_ && data_ && data_->skillid > 0;
    if (tap && onTap) onTap(*this);
    if (locked() && onLockedUp) onLockedUp(*this);
    follow_.stop();
    pressed_ = false;
}

// The picture is cleared while art_ is still set, because iconMc() finds it through art_.
void SkillCao::release() {
    follow_.stop();
    if (!art_) return;
    art_->removeEventListener(downId_);
    art_->removeEventListener(upId_);
    clearPicture();
    if (art_->parent()) art_->parent()->removeChild(*art_);
    art_.reset();
    onTap = onDrag = onLockedUp = nullptr;
}

}  // namespace Skill
