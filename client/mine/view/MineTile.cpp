/*
 * Draws one slot record on a tile clip and reports clicks on it. setVo picks the occupied or the
 * empty look and can be called again and again as the tile is reused; updateTime then changes only
 * the countdown of the player's own slot. destroy detaches the tile from its clip, and the
 * destructor calls it as well.
 */
#include "client/mine/view/MineTile.h"

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/utils/CommonUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace mine {

namespace art = GameLogic::art;

MineTile::MineTile(std::shared_ptr<platform::DisplayObjectContainer> clip, int index,
                   std::function<MineViewer()> viewer, std::function<void(MineTile&)> click)
    : clip_(std::move(clip)), index_(index), viewer_(std::move(viewer)), click_(std::move(click)) {
    if (!clip_) return;
    state_ = art::box(clip_.get(), "state_mc");
    none_ = art::box(clip_.get(), "none_mc");
    myself_ = clip_->getChildByName("is_myself");
    type_ = art::clip(clip_.get(), "mine_type");
    effect_ = art::clip(clip_.get(), "effect");
    timeTf_ = art::field(state_.get(), "timeTf");
    nameTf_ = art::field(state_.get(), "nameTf");
    lvTf_ = art::field(state_.get(), "lvTf");
    art::show(myself_, false);
    // With mouse children off, a press on any text or picture inside the tile arrives as a click
    // on the clip itself.
    clip_->setMouseChildren(false);
    // The listener captures this, so destroy has to remove it before the tile goes away.
    clickId_ = clip_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
        if (click_) click_(*this);
    });
}

MineTile::~MineTile() { destroy(); }

void MineTile::destroy() {
    // A null clip means there was none or destroy has already run, which makes a second call
    // harmless.
    if (!clip_) return;
    if (clickId_) clip_->removeEventListener(clickId_);
    clickId_ = 0;
    removeAni();
    clip_.reset();
    vo_.reset();
}

// False for no record, an empty slot or a missing viewer, so callers need no checks of their own.
bool MineTile::mine() const { return vo_ && !vo_->empty && viewer_ && vo_->guid == viewer_().roleId; }

void MineTile::setVo(MineVoPtr vo) {
    vo_ = std::move(vo);
    // The mark is cleared first because the previous record may have been the player's own. A null
    // record stops right after this and leaves the other looks unchanged.
    art::show(myself_, false);
    if (!vo_) return;
    if (!vo_->empty) {
        art::show(none_, false);
        art::show(state_, true);
        if (mine()) {
            if (nameTf_) nameTf_->setTextColor(OWN_COLOUR);
            art::show(myself_, true);
            art::setText(timeTf_, GameLogic::TimeUtils::countDown2(vo_->leftTime));
        } else {
            if (nameTf_) nameTf_->setTextColor(OTHER_COLOUR);
            // Another player's slot shows a fixed text in place of a countdown, and updateTime
            // leaves it alone.
            art::setText(timeTf_, utils::CommonUtils::GetUiTipsText(TEXT_IDLE));
        }
        art::setText(lvTf_, "Lv. " + std::to_string(vo_->level));
        art::setText(nameTf_, vo_->name);
        if (effect_) {
            effect_->setVisible(true);
            effect_->play();
        }
    } else {
        art::show(state_, false);
        if (none_) {
            none_->setVisible(true);
            if (nameTf_) nameTf_->setTextColor(EMPTY_COLOUR);
        }
        // Stops the animation a former occupant left running.
        removeAni();
    }
    // Only the slot with id 2 switches its look: vip 3 or higher gives frame 2, while vip 2 or a
    // missing viewer gives frame 1.
    if (vo_->id == 2 && type_) type_->gotoAndStop(viewer_ && viewer_().vip >= 3 ? 2 : 1);
}

void MineTile::updateTime(double seconds) {
    if (mine()) art::setText(timeTf_, GameLogic::TimeUtils::countDown2(seconds));
}

void MineTile::removeAni() {
    if (!effect_) return;
    effect_->stop();
    effect_->setVisible(false);
}

}  // namespace mine
