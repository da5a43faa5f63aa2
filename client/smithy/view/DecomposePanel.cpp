/*
 * Collects items in ten slots, previews what breaking them down yields and passes the list on. The
 * slots are the source of truth: preview() rebuilds _decomposes and the totals from them after an
 * item is added or dragged out. Dragging runs from pressSlot() through onMove() to onUp(), with
 * pressed_ holding the slot in hand and drag_ the moving icon. The real button and its grey copy
 * are shown in turn, depending on whether the list is empty.
 */
#include "client/smithy/view/DecomposePanel.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/smithy/SmithyProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace smithy {

using GameLogic::mathext;

// Builds on the given art and fills in missing slots with empty sprites, so all ten labels exist.
// addMask() is separate because it needs the panel to have a parent already.
DecomposePanel::DecomposePanel(std::shared_ptr<platform::DisplayObjectContainer> art)
    : ui_(art ? std::move(art) : std::make_shared<platform::Sprite>()),
      dragArea_(std::make_shared<platform::Sprite>()) {
    auto& a = *ui_;
    for (int i = 0; i < CONST_DECOMPOSE_NUM; ++i) {
        auto slot = a.getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        if (!slot) {
            slot = std::make_shared<platform::Sprite>();
            slot->setName("slot_" + std::to_string(i));
            a.addChild(slot);
        }
        labels_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::ItemLabel>(slot, 1);
        pressIds_[static_cast<std::size_t>(i)] =
            slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this, i](platform::Event&) { pressSlot(i); });
    }
    numTf_ = a.getChild<platform::TextField>("numTf");
    costTf_ = a.getChild<platform::TextField>("costTf");
    coinTf_ = a.getChild<platform::TextField>("coinTf");
    if (auto skin = a.getChild<platform::DisplayObjectContainer>("decomposeBtn")) {
        // The grey stand-in: the button's art drawn once and turned grey.
        const auto r = skin->getBounds(skin.get());
        const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
        // Empty or very large art gets no grey copy; the real button is still built and hidden.
        if (w >= 1 && h >= 1 && w <= 4096 && h <= 4096) {
            auto colour = platform::BitmapData::create(w, h, true, 0);
            platform::Matrix m;
            // Art may start off its own origin: with bounds at x = -5, the drawing is shifted by 5
            // so that its left edge lands on column 0 of the bitmap.
            m.translate(-r.x, -r.y);
            colour->draw(*skin, m);
            grey_ = std::make_shared<platform::Bitmap>(mathext::changeGray(colour.get()));
            grey_->setName("decomposeBtnGrey");
            // Adds the same offset back so the copy covers the art: a skin at x = 200 with bounds
            // at -5 puts it at 195.
            grey_->setPosition(skin->x() + r.x, skin->y() + r.y);
            a.addChild(grey_);
        }
        button_ = std::make_shared<zek::TouchButton>(skin);
        clickId_ = button_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onDecompose(); });
    }
    // The list starts empty, so the grey copy stands in for the button.
    if (grey_) grey_->setVisible(true);
    if (button_ && button_->skin) button_->skin->setVisible(false);
}

DecomposePanel::~DecomposePanel() { destroy(); }

// Lays an unseen rectangle over the slot grid, measured from the first slot, for onUp() to test
// releases against. Call it once the panel has a parent; before that it does nothing. A repeated
// call clears and redraws the same sprite.
void DecomposePanel::addMask() {
    auto first = labels_[0] ? labels_[0]->labelContainer() : nullptr;
    auto* parent = ui_->parent();
    if (!first || !parent) return;
    const auto origin = first->localToGlobal({0, 0});
    dragArea_->graphics().clear();
    dragArea_->graphics().beginFill(0x000000, 1);
    // With the first slot at (50, 80) the area runs from 40 to 465 across and from 70 to 236 down.
    dragArea_->graphics().drawRect(origin.x - 10, origin.y - 10, 425, 166);
    dragArea_->graphics().endFill();
    dragArea_->setName("dragArea");
    parent->addChild(dragArea_);
    dragArea_->setAlpha(0);
    dragArea_->setVisible(false);
}

bool DecomposePanel::visible() const { return ui_ && ui_->visible(); }
void DecomposePanel::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}
void DecomposePanel::showDragArea(bool on) {
    if (dragArea_) dragArea_->setVisible(on);
}

// Empties the slots and totals directly, without going through preview() or telling the server.
void DecomposePanel::reset() {
    if (destroyed_) return;
    for (auto& l : labels_)
        if (l) l->reset();
    _decomposes.clear();
    for (const auto& t : {numTf_, costTf_, coinTf_})
        if (t) t->setText("x0");
    showDragArea(false);
    if (grey_) grey_->setVisible(true);
    if (button_ && button_->skin) button_->skin->setVisible(false);
}

bool DecomposePanel::addDecompose(const GameLogic::ItemPtr& item) {
    if (!item) return false;
    for (auto& l : labels_)
        if (l && !l->item()) {
            l->setItemVo(item);
            preview();
            return true;
        }
    return false;
}

// Matches by item object, not by item id, so two separate pieces of the same kind are told apart.
GameLogic::ItemLabel* DecomposePanel::getDecomposeLabel(const GameLogic::ItemLabel& cell) const {
    if (!cell.item()) return nullptr;
    for (const auto& l : labels_)
        if (l && l->item() == cell.item()) return l.get();
    return nullptr;
}

// Recomputes everything from the slots, so the ids follow slot order. Stones and cost are known
// locally; the coin comes later through setRestitutionCoin().
void DecomposePanel::preview() {
    _decomposes.clear();
    int stones = 0, cost = 0;
    auto& tables = utils::ConfigResManager::instance();
    for (const auto& l : labels_) {
        if (!l || !l->item()) continue;
        const auto& item = l->item();
        _decomposes.push_back(item->Guid());
        // An item without a config entry adds nothing to the totals, but its id is still sent.
        if (auto cfg = tables.getItemCfgById(item->ItemID())) {
            const auto* equip = dynamic_cast<const GameLogic::EquipItem*>(item.get());
            // A piece with decomposeNum 2 and 3 random properties adds 6 stones; anything that is
            // not equipment adds none, yet its cost still counts.
            stones += cfg->decomposeNum * static_cast<int>(equip ? equip->randCount() : 0);
            cost += cfg->costNum;
        }
    }
    if (numTf_) numTf_->setText("x" + std::to_string(stones));
    if (costTf_) costTf_->setText("x" + std::to_string(cost));
    const bool any = !_decomposes.empty();
    if (any) {
        // The views point into the strings of _decomposes, so that list must not change until the
        // request has been sent.
        std::vector<std::string_view> ids(_decomposes.begin(), _decomposes.end());
        GameLogic::smithy::ReqPreViewSplitItemInfoCntPtl request(ids);
        GameLogic::SocketConnection::sendBin(request);
    } else if (coinTf_) {
        // With nothing to ask about, the coin field loses its number instead of keeping the last
        // answer.
        coinTf_->setText("x");
    }
    if (grey_) grey_->setVisible(!any);
    if (button_ && button_->skin) button_->skin->setVisible(any);
}

void DecomposePanel::setRestitutionCoin(int coin) {
    if (coinTf_) coinTf_->setText("x" + std::to_string(coin));
}

// Only raises the notification; the slots stay filled until clearDecomposeLabel() or reset()
// empties them.
void DecomposePanel::onDecompose() {
    if (_decomposes.empty()) return;
    utils::Module::SendNotification(SmithyProxy::PROTOCOL_DECOMPOSE, com::makeRecord({{"arr", _decomposes}}));
}

// Begins a drag on a filled slot. Nothing happens off the stage, and the slot keeps its item for
// the whole drag.
void DecomposePanel::pressSlot(int index) {
    auto* l = labels_[static_cast<std::size_t>(index)].get();
    if (!l || !l->item()) return;
    auto* stage = ui_->stage();
    if (!stage) return;
    pressed_ = index;
    const auto origin = l->labelContainer()->localToGlobal({0, 0});
    drag_.start(
        *stage, origin.x, origin.y, [this] { onMove(); }, [this] { onUp(); });
}

// Moves the icon along and turns the drop area on; a move without a pressed slot is ignored.
void DecomposePanel::onMove() {
    if (!drag_.stage() || pressed_ < 0) return;
    auto* l = labels_[static_cast<std::size_t>(pressed_)].get();
    // The square comes onto the stage at the first move, with the item's icon.
    if (drag_.move() && l && l->item()) GameLogic::IconServices::icon(l->item()->Icon(), drag_.follower());
    showDragArea(true);
}

void DecomposePanel::stopFollowing() {
    drag_.stop();
    drag_.forget();
}

// Removes the item only when it is let go outside both the drop area and its own slot, so a plain
// press or a move within the grid changes nothing.
void DecomposePanel::onUp() {
    auto* stage = drag_.stage();
    // The pointer and the slot index are read before stopFollowing() and the reset of pressed_
    // give up the drag's state.
    const double x = stage ? stage->pointerX() : 0, y = stage ? stage->pointerY() : 0;
    const int index = pressed_;
    stopFollowing();
    pressed_ = -1;
    if (!stage || index < 0) return;
    auto* l = labels_[static_cast<std::size_t>(index)].get();
    if (l && l->item() && !GameLogic::pointOn(dragArea_.get(), stage, x, y) &&
        !GameLogic::pointOn(l->labelContainer().get(), stage, x, y)) {
        // The label is passed on before its reset, so receivers can still read the item from it;
        // preview() follows the reset so that the item drops out of the list.
        utils::Module::SendNotification(SmithyProxy::EVENT_DRAG_REMOVE, l);
        l->reset();
        preview();
    }
    showDragArea(false);
}

// Empties the filled slots with an effect on each. With no picker or no clip the slots are emptied
// all the same. The fields are set directly, so no preview request goes out.
void DecomposePanel::clearDecomposeLabel(com::LoadPicker* picker) {
    for (auto& l : labels_) {
        if (!l || !l->item()) continue;
        if (auto clip = picker ? picker->getMovieClip("decompose_effect") : nullptr) {
            clip->setBlendMode(platform::BlendMode::Add);
            // The effect lies over the slot and must not catch presses meant for it.
            clip->setMouseEnabled(false);
            clip->setPosition(30, 33);
            l->labelContainer()->addChild(clip);
            clip->gotoAndStop(1);
            l->playEffect(clip);
        }
        l->reset();
    }
    _decomposes.clear();
    if (grey_) grey_->setVisible(true);
    if (button_ && button_->skin) button_->skin->setVisible(false);
    for (const auto& t : {numTf_, costTf_, coinTf_})
        if (t) t->setText("x0");
    showDragArea(false);
}

// Runs once, and stops any drag first because its callbacks hold this.
void DecomposePanel::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    stopFollowing();
    if (button_ && clickId_) button_->removeEventListener(clickId_);
    dragArea_->graphics().clear();
    // addMask() puts the area in the panel's parent rather than in ui_, so it has to be taken out
    // separately.
    if (dragArea_->parent()) dragArea_->parent()->removeChild(*dragArea_);
    if (button_) button_->destroy();
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i]) {
            // The press listeners also hold this, and the slot sprites may outlive the panel, so
            // each is removed while its label still gives access to the container.
            if (pressIds_[i]) labels_[i]->labelContainer()->removeEventListener(pressIds_[i]);
            labels_[i]->relase();
        }
    _decomposes.clear();
}

std::string DecomposePanel::text(const char* field) const {
    auto t = ui_ ? ui_->getChild<platform::TextField>(field) : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace smithy
