/*
 * Shows one gained item as an icon and a number, then removes itself. updateDatas() picks the icon
 * and builds the digit clips, and newPlayTo() runs three chained tweens that finish in ended().
 * Two flags guard the end: removed_ lets onRelease run once, whichever of ended() and
 * onTimerComplete() comes first, and released_ lets the teardown run once. The symbol table and
 * the tween engine are borrowed, so both must outlive the toast.
 */
#include "client/messageBox/view/MessageBoxTextView.h"

#include <string>

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/BasicView.h"
#include "client/com/utils/Record.h"
#include "client/messageBox/view/Tween.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"

namespace messageBox {

MessageBoxTextView::MessageBoxTextView(platform::SymbolTable& art, Tween* tween) : tween_(tween), symbols_(art) {
    art_ = symbols_.createSprite("share_textView");
    if (art_) {
        addChild(art_);
        icon_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("iconMc"));
        h_ = art_->height();
    } else {
        platform::logWarning("MessageBoxTextView: the main movie has no share_textView; the toast is not drawn");
    }
    setMouseEnabled(false);
    setMouseChildren(false);
    setX(basic::BasicView::visibleWidth() / 2.0);
}

MessageBoxTextView::~MessageBoxTextView() = default;

void MessageBoxTextView::updateDatas(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when data holds another type, so
    // such input is handled like an empty body with id 0 and value 0.
    const auto* bodyPtr = std::any_cast<com::RecordPtr>(&data);
    const com::RecordPtr body = bodyPtr ? *bodyPtr : nullptr;
    id_ = body ? body->value<int>("id", 0) : 0;
    const int value = body ? body->value<int>("value", 0) : 0;
    auto row = utils::CommonUtils::GetItemCfg(id_);
    if (!row) {
        iconId_ = 0;
        creature_ = false;
        if (icon_) GameLogic::IconResManager::loadIcon(0, icon_);
        return;
    }
    // A positive fighterId wins. Otherwise a row of type 14 and level 0 carries the fighter's id
    // in its icon field: with icon 1203, fighter becomes 1203 and iconId_ becomes that fighter's
    // appr, not 1203.
    int fighter = 0;
    if (row->fighterId > 0)
        fighter = row->fighterId;
    else if (row->type == 14 && row->level == 0)
        fighter = row->icon;
    if (fighter > 0) {
        auto info = utils::ConfigResManager::instance().getFighterInfoById(fighter);
        iconId_ = info ? info->appr : 0;
        creature_ = true;
        if (icon_) GameLogic::IconResManager::loadCreatureIcon(iconId_, CREATURE_ICON_SET, icon_);
    } else {
        iconId_ = row->icon;
        creature_ = false;
        if (icon_) GameLogic::IconResManager::loadIcon(row->icon, icon_);
    }
    // The digits after the plus sign.
    digits_ = std::make_shared<platform::Sprite>();
    digits_->setName("digits");
    if (art_) {
        if (auto plus = art_->getChildByName("tipAddMc")) digits_->setPosition(plus->x() + plus->width(), plus->y());
        art_->addChild(digits_);
    }
    // Frames count from 1, so digit d sits on frame d + 1. The value 120 gives frames 2, 3 and 1
    // at x 0, 26 and 52. A minus sign is skipped, and k grows only for clips that were made, so no
    // gap is left.
    const std::string text = std::to_string(value);
    int k = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        auto digit = symbols_.createMovieClip("TipNumber");
        if (!digit) continue;
        digit->gotoAndStop(c - '0' + 1);
        digit->setX(DIGIT_GAP * k++);
        digits_->addChild(digit);
    }
}

void MessageBoxTextView::newPlayTo() {
    const double y0 = static_cast<double>(basic::BasicView::visibleHeight() / 2);
    setY(y0);
    auto self = std::static_pointer_cast<MessageBoxTextView>(shared_from_this());
    if (!tween_) {
        ended();
        return;
    }
    Tween* tw = tween_;
    // Each stage starts from the completion callback of the one before and begins at the values
    // where that one ended. With y0 = 320, y runs 320 to 305, 305 to 300, then 300 to 270. The
    // callbacks hold self, which keeps the toast alive until the chain ends or is stopped.
    tw->to(self, 180, {{"alpha", {0.3, 1}}, {"y", {y0, y0 - 15}}, {"scaleX", {1, 1.3}}, {"scaleY", {1, 1.3}}},
           [self, tw, y0] {
               tw->to(self, 140, {{"scaleX", {1.3, 1}}, {"scaleY", {1.3, 1}}, {"y", {y0 - 15, y0 - 20}}},
                      [self, tw, y0] {
                          tw->to(self, 1700, {{"alpha", {1, 0}}, {"y", {y0 - 20, y0 - 50}}}, [self] { self->ended(); });
                      });
           });
}

void MessageBoxTextView::ended() {
    if (!removed_) {
        removed_ = true;
        if (auto cb = std::move(onRelease)) cb();
    }
    release();
}

// Leaves released_ unset, so when the tween chain later reaches ended(), that call skips onRelease
// and still does the teardown. The guard keeps the object alive if the callback drops the owner's
// reference.
void MessageBoxTextView::onTimerComplete() {
    if (removed_) return;
    removed_ = true;
    auto guard = shared_from_this();
    if (auto cb = std::move(onRelease)) cb();
    if (parent()) parent()->removeChild(*this);
}

void MessageBoxTextView::release() {
    if (released_) return;
    released_ = true;
    if (tween_) {
        // One stop() call removes at most one tween of this toast, so it is repeated. An unchanged
        // count means none is left here and the remaining tweens belong to other targets; without
        // that check the loop would not end.
        while (tween_->runningCount()) {
            const auto before = tween_->runningCount();
            tween_->stop(this);
            if (tween_->runningCount() == before) break;
        }
    }
    if (icon_) GameLogic::IconResManager::clearIcon(icon_);
    if (digits_) {
        while (digits_->numChildren() > 0) digits_->removeChildAt(0);
        if (digits_->parent()) digits_->parent()->removeChild(*digits_);
    }
    if (parent()) parent()->removeChild(*this);
    if (art_) removeChild(*art_);
    art_.reset();
}

}  // namespace messageBox
