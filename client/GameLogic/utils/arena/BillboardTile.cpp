/*
 * Shows one leaderboard entry in a ready-made clip, skipping the parts the clip lacks. The
 * constructor finds the parts by name and notes where the caption and the value stand. After that
 * setVo() fills in the entry, setGrid() the place and setType() the caption's frame and layout.
 * The look-up button reads the stored entry when it is tapped, so one listener serves a row that
 * is refilled many times.
 */
#include "client/GameLogic/utils/arena/BillboardTile.h"

#include <algorithm>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<platform::DisplayObjectContainer>& in, const char* name) {
    return in ? in->getChild<T>(name) : nullptr;
}
void text(const std::shared_ptr<platform::TextField>& tf, std::string_view t) {
    if (tf) tf->setText(t);
}
}  // namespace

BillboardTile::BillboardTile(std::shared_ptr<platform::DisplayObjectContainer> clip,
                             std::function<void(const arena::RankElem&)> lookUp)
    : ui(std::move(clip)) {
    nameTf = child<platform::TextField>(ui, "nameTf");
    lvTf = child<platform::TextField>(ui, "lvTf");
    contentTf = child<platform::TextField>(ui, "rpTf");
    rankTf = child<platform::TextField>(ui, "rankTf");
    if (auto digits = child<platform::DisplayObjectContainer>(ui, "rankMc"))
        rankMc = std::make_shared<NumberBitmapRanger>(digits);
    iconMc = child<platform::DisplayObjectContainer>(ui, "iconMc");
    selBg = child<platform::DisplayObjectContainer>(ui, "tile_bg");
    typeMc_ = child<platform::MovieClip>(ui, "typeMc");
    // These original positions are the base for setType(), which moves both parts and must be able
    // to put them back.
    if (typeMc_) typeAt_ = {typeMc_->x(), typeMc_->y()};
    if (contentTf) valueAt_ = {contentTf->x(), contentTf->y()};
    checkSkin_ = child<platform::DisplayObjectContainer>(ui, "checkBtn");
    if (checkSkin_) {
        checkSkin_->setVisible(false);
        checkBtn_ = std::make_shared<zek::TouchButton>(checkSkin_, nullptr, false);
        checkBtn_->addEventListener(platform::MouseEvent::CLICK, [this, lookUp = std::move(lookUp)](platform::Event&) {
            if (vo_ && vo_->appr != 0 && !vo_->isComputer && lookUp) lookUp(*vo_);
        });
    }
}

namespace {
constexpr std::uint32_t HEAD_SIZE = 54;
constexpr double CAPTION_GAP = 6;
}  // namespace

BillboardTile::~BillboardTile() { destroy(); }

// Blanks the place text too, which setVo() leaves alone for an empty entry. The stored entry stays
// in vo_.
void BillboardTile::clear() {
    if (iconMc) iconMc->removeChildren();
    for (const auto& tf : {nameTf, lvTf, contentTf, rankTf}) text(tf, "");
    if (typeMc_) {
        typeMc_->gotoAndStop(1);
        typeMc_->setVisible(false);
    }
    if (checkSkin_) checkSkin_->setVisible(false);
}

void BillboardTile::setVo(std::optional<arena::RankElem> vo) {
    vo_ = std::move(vo);
    // An empty entry sends the caption back to frame 1, and filling the row later only makes it
    // visible again. setType() must therefore follow setVo() to bring back the frame of another
    // board kind.
    if (!vo_ || vo_->appr == 0) {
        if (iconMc) iconMc->removeChildren();
        for (const auto& tf : {nameTf, lvTf, contentTf}) text(tf, "");
        if (typeMc_) {
            typeMc_->gotoAndStop(1);
            typeMc_->setVisible(false);
        }
        if (checkSkin_) checkSkin_->setVisible(false);
        return;
    }
    if (iconMc) {
        // The old head is taken out first, so a refilled row does not stack icons.
        iconMc->removeChildren();
        // The card face fills the row's head frame.
        IconResManager::loadCreatureIcon(vo_->appr, 99000, iconMc, {}, true, false, 0, 0, HEAD_SIZE, HEAD_SIZE);
    }
    text(nameTf, vo_->name);
    text(lvTf, "Lv." + std::to_string(vo_->lv));
    text(contentTf, vo_->value);
    if (typeMc_) typeMc_->setVisible(true);
    if (checkSkin_) checkSkin_->setVisible(!vo_->isComputer);
}

// For places 1 to 3 the digits and the text keep what they held before.
void BillboardTile::setGrid(int place) {
    if (place <= 3) return;
    if (rankMc) rankMc->setNumber(place);
    text(rankTf, std::to_string(place));
}

void BillboardTile::setType(int kind) {
    if (typeMc_) typeMc_->gotoAndStop(kind);
    if (kind == SWAP_KIND && typeMc_ && contentTf) {
        // The figure comes first, where the caption stood, and the caption
        // follows the figure's own text so that the two never overlap.
        contentTf->setX(typeAt_.x);
        contentTf->setY(valueAt_.y);
        // The width is measured now, so the value must already have been set by setVo(). With the
        // caption at 200, the value at 260 and a text 80 wide, the caption moves to 286; with a
        // text 30 wide, 236 falls short and 260 is used.
        typeMc_->setX(std::max(valueAt_.x, typeAt_.x + contentTf->textWidth() + CAPTION_GAP));
        typeMc_->setY(typeAt_.y);
        return;
    }
    // Other kinds restore both places, since the row may have been swapped by an earlier kind 6.
    if (typeMc_) {
        typeMc_->setX(typeAt_.x);
        typeMc_->setY(typeAt_.y);
    }
    if (contentTf) {
        contentTf->setX(valueAt_.x);
        contentTf->setY(valueAt_.y);
    }
}

// The button's listener captures this and has to go first. The destructor calls this again, so
// each step checks its pointer.
void BillboardTile::destroy() {
    if (checkBtn_) {
        checkBtn_->removeAllEventListeners();
        checkBtn_->destroy();
    }
    checkBtn_.reset();
    if (rankMc) rankMc->destroy();
    rankMc.reset();
    if (iconMc) iconMc->removeChildren();
    ui.reset();
}

}  // namespace GameLogic
