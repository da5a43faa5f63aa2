/*
 * Draws one team slot from its reel and keeps that reel for later calls. showContent picks the
 * frames for a locked, empty or filled slot; switchChuzhanBtn then adds the sortie look on top, so
 * it has to run after showContent. Art children that were not found stay null and are skipped.
 */
#include "client/hire/view/ZhenweiPanel.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/CommonUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"

namespace hire {

namespace {

constexpr int CREATURE_PICTURE = 99006;

// Looked up anew on each use rather than stored, because the head belongs to the fighter frame of
// the card.
std::shared_ptr<platform::DisplayObjectContainer> head(const std::shared_ptr<platform::MovieClip>& card) {
    return card ? card->getChild<platform::DisplayObjectContainer>("head") : nullptr;
}

}  // namespace

ZhenweiPanel::ZhenweiPanel(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {
    if (!art_) return;
    // The resting height is taken once, before anything moves the panel; raised and lowered
    // positions are both worked out from it.
    restY_ = art_->y();
    card_ = art_->getChild<platform::MovieClip>("zhen");
    bg_ = art_->getChild<platform::MovieClip>("bg");
    if (bg_) bg_->stop();
    if (card_) card_->stop();
    chuzhan_ = art_->getChildByName("chuzhanBtn");
    onEquip_ = art_->getChildByName("on_equip");
    if (onEquip_) onEquip_->setVisible(false);
    putArea_ = art_->getChildByName("put_area");
    if (auto z = art_->getChild<platform::DisplayObjectContainer>("cardZhanli")) {
        zhanliArt_ = z;
        zhanli_ = std::make_unique<GameLogic::NumberBitmapRanger>(z);
    }
}

ZhenweiPanel::~ZhenweiPanel() = default;

void ZhenweiPanel::showContent(const std::shared_ptr<GameLogic::ReelInfo>& reel) {
    reel_ = reel;
    if (chuzhan_) chuzhan_->setVisible(false);
    // No reel means the slot is not granted: the panel drops back to its resting height and its
    // power is hidden.
    if (!reel) {
        if (card_) card_->gotoAndStop(1);
        if (art_) art_->setY(restY_);
        if (zhanliArt_) zhanliArt_->setVisible(false);
        if (bg_) bg_->gotoAndStop(2);
        return;
    }
    if (zhanliArt_) zhanliArt_->setVisible(true);
    pos_ = reel->pos;
    if (bg_) bg_->gotoAndStop(1);
    if (reel->hasFighter) {
        if (zhanli_) zhanli_->setNumber(reel->zhanli);
        // The card must reach frame 3 before head() is asked for its parts.
        if (card_) card_->gotoAndStop(3);
        if (auto h = head(card_)) {
            if (auto di = h->getChild<platform::MovieClip>("di_mc"); di && reel->cardItem)
                utils::CommonUtils::setIconDi(di.get(), reel->cardItem.get());
            if (auto icon = h->getChild<platform::DisplayObjectContainer>("iconMc"); icon && reel->fighter)
                GameLogic::IconServices::creature(reel->fighter->appr, CREATURE_PICTURE, *icon);
        }
    } else {
        if (zhanli_) zhanli_->setNumber(0);
        if (card_) card_->gotoAndStop(2);
    }
}

// An empty or ungranted slot cannot sortie, so only a slot with a fighter gets past the two
// checks.
void ZhenweiPanel::switchChuzhanBtn(bool tower) {
    if (!reel_) return;
    if (!reel_->hasFighter) {
        if (chuzhan_) chuzhan_->setVisible(false);
        return;
    }
    const bool sorties = tower ? reel_->onboard : reel_->onTeamBoard;
    if (chuzhan_) chuzhan_->setVisible(sorties);
    if (onEquip_) onEquip_->setVisible(sorties);
    // Set from restY_ and not from the current y, so repeated calls do not add up: a panel resting
    // at 200 goes to 150 and stays there.
    if (art_) art_->setY(sorties ? restY_ - RAISED : restY_);
    if (bg_) bg_->gotoAndStop(sorties ? 1 : 2);
}

// Hidden digits count as 0, so a slot that lost its reel does not report its former number.
int ZhenweiPanel::power() const { return zhanli_ && zhanliArt_ && zhanliArt_->visible() ? zhanli_->number() : 0; }

int ZhenweiPanel::cardFrame() const { return card_ ? card_->currentFrame() : 0; }

bool ZhenweiPanel::sortieShown() const { return chuzhan_ && chuzhan_->visible(); }

void ZhenweiPanel::destroy() {
    // Frame 3 is selected first so that the icon holder can be found and its picture cleared.
    if (card_) card_->gotoAndStop(3);
    if (auto h = head(card_))
        if (auto icon = h->getChild<platform::DisplayObjectContainer>("iconMc")) GameLogic::IconServices::clear(*icon);
    zhanli_.reset();
}

}  // namespace hire
