/*
 * Binds a cell of map art to a stage record and keeps its look and touch state in step with that
 * record. setSkin comes first: it finds the cell's named children, adds an empty bitmap for the
 * gray picture and starts listening for clicks. setVo then fills those parts, leaving an open
 * stage with live parts and mouse input, and a locked one with a gray copy and no input. Named
 * children may be absent from the art, so each is checked before use. destroy takes the listener
 * and the display links away again.
 */
#include "client/normalRaid/view/RaidTile.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/normalRaid/NormalRaidProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace normalRaid {

RaidTile::~RaidTile() { destroy(); }

// A null cell leaves skin_ empty, which turns setVo, setVisible and visible into harmless no-ops
// for the display.
void RaidTile::setSkin(std::shared_ptr<platform::Sprite> cell) {
    skin_ = std::move(cell);
    if (!skin_) return;
    skin_->setButtonMode(true);
    raidMc_ = skin_->getChild<platform::Sprite>("raid_mc");
    nameMc_ = skin_->getChild<platform::DisplayObjectContainer>("name_mc");
    if (nameMc_) {
        nameMc_->setMouseEnabled(false);
        nameMc_->setMouseChildren(false);
        nameTf_ = nameMc_->getChild<platform::TextField>("nameTf");
        if (nameTf_) nameTf_->setCacheAsBitmap(true);
    }
    for (int i = 0; i < CONST_STAR_COUNT; ++i) {
        stars_[i] = skin_->getChildByName("star_" + std::to_string(i));
        if (auto io = std::dynamic_pointer_cast<platform::InteractiveObject>(stars_[i])) io->setMouseEnabled(false);
    }
    for (int i = 0; i < 2; ++i) nums_[i] = skin_->getChild<platform::MovieClip>("num_" + std::to_string(i));
    // Added after the art's own children, so the gray picture covers them when setVo fills it.
    gray_ = std::make_shared<platform::Bitmap>();
    gray_->setX(-92);
    gray_->setY(0);
    gray_->setSmoothing(true);
    skin_->addChild(gray_);
    // Nothing of the cell takes touches until an open stage is shown.
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    avatar_ = skin_->getChild<platform::Sprite>("avatar");
    if (avatar_) {
        avatar_->setMouseEnabled(false);
        avatar_->setMouseChildren(false);
    }
    if (auto art = skin_->getChild<platform::DisplayObjectContainer>("strategyBtn")) {
        strategyBtn = std::make_shared<zek::TouchButton>(art, nullptr, false);
        strategyBtn->setVisible(false);
    }
    iconMc = skin_->getChild<platform::MovieClip>("iconMc");
    if (iconMc) {
        iconMc->stop();
        // The kind badge lies over the stage picture; a tap on it is a tap on the stage.
        iconMc->setMouseEnabled(false);
        iconMc->setMouseChildren(false);
    }
    // The listener is tied to this tile's raw pointer, so destroy has to remove it before the tile
    // goes away.
    if (raidMc_) raidMc_->addEventListener(platform::MouseEvent::CLICK, this, &RaidTile::onTouch);
}

// The record is stored even when nothing can be drawn, so a null one leaves the picture as it was
// but makes onTouch ignore taps. gray_ needs no check below, because setSkin creates it whenever
// skin_ is set.
void RaidTile::setVo(std::shared_ptr<GameLogic::RaidSectionInfo> vo, bool eliteKind) {
    vo_ = std::move(vo);
    if (!skin_ || !vo_) return;
    const bool open = vo_->open;
    skin_->setButtonMode(open);
    if (iconMc) iconMc->gotoAndStop(eliteKind ? 2 : 1);
    const bool boss = vo_->type == 2;
    if (boss) {
        if (nameMc_) nameMc_->setVisible(false);
        if (avatar_) avatar_->setVisible(true);
        for (auto& n : nums_)
            if (n) n->setVisible(false);
    } else {
        if (avatar_) avatar_->setVisible(false);
        if (nameMc_) nameMc_->setVisible(true);
        if (nameTf_) nameTf_->setText(vo_->name);
        showNumber(vo_->totalRaid);
    }
    if (open) {
        if (nameMc_) nameMc_->setVisible(!boss);
        skin_->setMouseEnabled(true);
        skin_->setMouseChildren(true);
        gray_->setBitmapData(nullptr);
        // Stars fill from the left: with star at 2, star_0 and star_1 show and star_2 hides.
        for (int i = 0; i < CONST_STAR_COUNT; ++i)
            if (stars_[i]) stars_[i]->setVisible(i < vo_->star);
        if (iconMc) iconMc->setVisible(true);
        return;
    }
    // Lifts the avatar to the last child index, above gray_, and it is not among the parts hidden
    // after the copy.
    if (avatar_) skin_->setChildIndex(*avatar_, skin_->numChildren() - 1);
    // The stars hide before the copy is taken, so they do not appear in the gray picture.
    for (auto& s : stars_)
        if (s) s->setVisible(false);
    // The gray picture is taken of the cell as it looks now, then the pieces it shows hide.
    gray_->setBitmapData(nullptr);
    // gray_ is itself a child of skin_, so it had to be emptied first or the previous picture
    // would be copied into the new one.
    GameLogic::mathext::copyBitmapChangeGray(gray_.get(), skin_.get());
    if (iconMc) iconMc->setVisible(false);
    for (auto& n : nums_)
        if (n) n->setVisible(false);
    if (nameMc_) nameMc_->setVisible(false);
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
}

// Shows at most two characters, one per clip; later ones are ignored, and an empty text hides both
// clips.
void RaidTile::showNumber(const std::string& text) {
    for (std::size_t i = 0; i < 2; ++i) {
        auto& clip = nums_[i];
        if (!clip) continue;
        if (i < text.size()) {
            clip->setVisible(true);
            const char c = text[i];
            // Frames 1 to 9 hold their own digit, and everything else, zero included, goes to
            // frame 10. "10" therefore puts the first clip on frame 1 and the second on frame 10.
            const int d = c >= '1' && c <= '9' ? c - '0' : 10;
            clip->gotoAndStop(d);
        } else {
            clip->setVisible(false);
            clip->stop();
        }
    }
    // A lone digit sits further right, at 30 instead of 19, since the second clip is hidden.
    if (nums_[0]) nums_[0]->setX(text.size() == 1 ? 30 : 19);
}

void RaidTile::setVisible(bool v) {
    if (skin_) skin_->setVisible(v);
}

bool RaidTile::visible() const { return skin_ && skin_->visible(); }

void RaidTile::onTouch(platform::MouseEvent&) {
    if (!vo_ || !vo_->open) return;
    utils::Module::SendNotification(NormalRaidProxy::OPEN_DETAIL, com::makeRecord({{"data", vo_}}));
}

// Runs once: an explicit call followed by the destructor finds destroyed_ set and returns. The
// listener goes first, while raidMc_ is still in place.
void RaidTile::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (raidMc_) raidMc_->removeEventListener(platform::MouseEvent::CLICK, this, &RaidTile::onTouch);
    if (avatar_)
        if (auto mc = avatar_->getChild<platform::DisplayObjectContainer>("mc")) mc->removeChildren();
    if (gray_) {
        gray_->setBitmapData(nullptr);
        if (gray_->parent()) gray_->parent()->removeChild(*gray_);
    }
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(*skin_);
    strategyBtn.reset();
    if (skin_) skin_->removeChildren();
    vo_.reset();
    for (auto& s : stars_) s.reset();
}

}  // namespace normalRaid
