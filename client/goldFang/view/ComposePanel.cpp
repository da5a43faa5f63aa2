/*
 * Fills the compose tab's slots from a dropped gem, sends the request to combine the pair, and
 * empties the tab when a material is dragged away. A gem enters through updateComposePreview,
 * which first clears a different gem and then lets updateItem fill both materials, the result and
 * the texts. The items held by the three labels are the panel's working state: onCompose builds
 * its request from them, and the drag handlers test them to decide what to draw or clear. The
 * panel must have a parent before addMask is called, and destroy ends its use.
 */
#include "client/goldFang/view/ComposePanel.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/ui/smithy/Effects.h"
#include "client/GameLogic/ui/smithy/SettingGemTile.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/goldFang/GoldFangProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace goldFang {

using GameLogic::mathext;

// The text is the attribute's name followed by its formatted value. An unknown id or an item
// without base attributes gives an empty string, so callers can write the result into a field
// untested.
std::string firstAttributeText(int itemId) {
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(itemId);
    if (!cfg || cfg->baseProps.empty()) return {};
    const auto& p = cfg->baseProps.front();
    return utils::CommonUtils::GetAttributesText(p.type) + GameLogic::socketValueText(p.type, p.base);
}

namespace {

// Art without this child gives null instead of a button, which is why the uses of the compose
// buttons test the pointer first.
std::shared_ptr<zek::TouchButton> buttonOver(platform::DisplayObjectContainer& art, const std::string& name) {
    auto skin = art.getChild<platform::DisplayObjectContainer>(name);
    return skin ? std::make_shared<zek::TouchButton>(skin) : nullptr;
}

// A slot missing from the art is created empty and added under its name, so the label built on it
// has a container and a later lookup by name finds it.
std::shared_ptr<platform::DisplayObjectContainer> slotOf(platform::DisplayObjectContainer& art,
                                                         const std::string& name) {
    auto slot = art.getChild<platform::DisplayObjectContainer>(name);
    if (!slot) {
        slot = std::make_shared<platform::Sprite>();
        slot->setName(name);
        art.addChild(slot);
    }
    return slot;
}

// Accepts null because the side clips are optional in the art and destroy passes them here
// unchecked.
void stopHidden(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) return;
    clip->gotoAndStop(1);
    clip->setVisible(false);
}

}  // namespace

// Null art is replaced by an empty sprite, so ui_ can be dereferenced from here on. The labels are
// built before the press listeners, which attach to the labels' containers.
ComposePanel::ComposePanel(std::shared_ptr<platform::DisplayObjectContainer> art, GoldFangProxy& proxy)
    : proxy_(proxy),
      ui_(art ? std::move(art) : std::make_shared<platform::Sprite>()),
      dragArea_(std::make_shared<platform::Sprite>()) {
    auto& a = *ui_;
    equipLabel_ = std::make_unique<GameLogic::ItemLabel>(slotOf(a, "equip_slot"), 1);
    for (int i = 0; i < 2; ++i)
        previewLabels_[static_cast<std::size_t>(i)] =
            std::make_unique<GameLogic::ItemLabel>(slotOf(a, "sloton_" + std::to_string(i)), 1);
    attrTf0_ = a.getChild<platform::TextField>("attrTf0");
    attrTf1_ = a.getChild<platform::TextField>("attrTf1");
    attrTf_ = a.getChild<platform::TextField>("attrTf");
    costTf_ = a.getChild<platform::TextField>("costTf");
    nameTf_ = a.getChild<platform::TextField>("nameTf");
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(87004));
    composeBtn_ = buttonOver(a, "composeBtn");
    quickComposeBtn_ = buttonOver(a, "composeBtn1");
    // Starts disabled because there is no pair yet; updateItem enables it once a partner is found.
    if (composeBtn_) composeBtn_->setEnabled(false);
    if (quickComposeBtn_) {
        quickComposeBtn_->setEnabled(false);
        if (quickComposeBtn_->skin) quickComposeBtn_->skin->setVisible(false);
    }
    completeEffect_ = a.getChild<platform::MovieClip>("complete_effect");
    hechengEffect_ = a.getChild<platform::MovieClip>("hecheng_effect");
    leftEff_ = a.getChild<platform::MovieClip>("leftEff");
    rightEff_ = a.getChild<platform::MovieClip>("rightEff");
    for (const auto& c : {completeEffect_, hechengEffect_, leftEff_, rightEff_}) GameLogic::prepareEffect(c);
    if (composeBtn_)
        composeId_ =
            composeBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onCompose(); });
    // These listeners capture this, so their ids are kept for destroy to detach them.
    for (int i = 0; i < 2; ++i)
        pressIds_[static_cast<std::size_t>(i)] =
            previewLabels_[static_cast<std::size_t>(i)]->labelContainer()->addEventListener(
                platform::MouseEvent::MOUSE_DOWN, [this, i](platform::Event&) { pressMaterial(i); });
}

ComposePanel::~ComposePanel() { destroy(); }

// Lays the drop rectangle around material 0, measured in stage coordinates. It does nothing while
// the panel has no parent, so it has to be called after the panel is attached.
void ComposePanel::addMask() {
    auto slot = previewLabels_[0]->labelContainer();
    auto* parent = ui_->parent();
    if (!slot || !parent) return;
    const auto origin = slot->localToGlobal({0, 0});
    dragArea_->graphics().clear();
    dragArea_->graphics().beginFill(0x000000, 1);
    // The rectangle reaches 100 to the left of the slot, 200 to its right, and 30 above and below.
    // A 60 by 60 slot at (200, 150) gives x from 100 to 460 and y from 120 to 240.
    dragArea_->graphics().drawRect(origin.x - 100, origin.y - 30, slot->width() + 300, slot->height() + 60);
    dragArea_->graphics().endFill();
    dragArea_->setName("dragArea");
    parent->addChild(dragArea_);
    // Alpha 0 keeps the rectangle unseen even while showDragArea has made it visible during a
    // drag.
    dragArea_->setAlpha(0);
    dragArea_->setVisible(false);
}

// The cost field is left alone here; reset writes it itself.
void ComposePanel::clearTexts() {
    for (const auto& t : {attrTf0_, attrTf1_, attrTf_})
        if (t) t->setText("");
}

// A gem with the id already held changes nothing, so its partner is not looked up again until the
// slots have been cleared. A null gem empties the two materials but leaves the result and the
// texts.
void ComposePanel::updateComposePreview(const GameLogic::ItemPtr& gem) {
    if (!gem) {
        clearPreview();
        return;
    }
    const auto& held = previewLabels_[0]->item();
    if (!held) {
        if (composeBtn_) composeBtn_->setEnabled(false);
        if (quickComposeBtn_) quickComposeBtn_->setEnabled(false);
        updateItem(gem);
    } else if (held->ItemID() != gem->ItemID()) {
        // The old pair, result and texts go before updateItem runs, because it may refuse the new
        // gem or find no product, and the previous gem's data would then stay on show.
        if (composeBtn_) composeBtn_->setEnabled(false);
        if (quickComposeBtn_) quickComposeBtn_->setEnabled(false);
        equipLabel_->reset();
        clearPreview();
        clearTexts();
        updateItem(gem);
    }
}

// Expects a non-null gem and a compose button that is already disabled: the button is enabled when
// a partner exists but not disabled when there is none.
void ComposePanel::updateItem(const GameLogic::ItemPtr& gem) {
    auto& tables = utils::ConfigResManager::instance();
    auto cfg = tables.getItemCfgById(gem->ItemID());
    // The refusal comes before any slot is filled, so a level 8 gem goes in and a level 9 gem
    // leaves the slots untouched. An item without a config row passes too, with cost 0 and no
    // product.
    if (cfg && cfg->level >= kTopLevel) {
        mathext::openWarning(1603);
        return;
    }
    previewLabels_[0]->setItemVo(gem);
    if (auto partner = proxy_.getComposeItemAt(*gem)) {
        previewLabels_[1]->setItemVo(partner);
        if (composeBtn_) composeBtn_->setEnabled(true);
    } else {
        previewLabels_[1]->setItemVo(gem, {}, true, true);
    }
    // Both material slots show gems of one id, so a single lookup serves both texts.
    const std::string attr = firstAttributeText(gem->ItemID());
    if (attrTf0_) attrTf0_->setText(attr);
    if (attrTf1_) attrTf1_->setText(attr);
    if (costTf_) costTf_->setText(cfg ? std::to_string(cfg->costNum) : "0");
    // Without a product the result slot is not written; if it is empty, onCompose sends nothing.
    auto made = cfg ? GameLogic::ItemFactory::CreateItemById(cfg->composeItemId) : nullptr;
    if (made) {
        if (attrTf_) attrTf_->setText(firstAttributeText(made->ItemID()));
        equipLabel_->setItemVo(made);
    }
}

void ComposePanel::clearPreview() {
    for (auto& l : previewLabels_)
        if (l) l->reset();
}

// destroy has already released the labels, so a late call has to return before touching them.
void ComposePanel::reset() {
    if (destroyed_) return;
    equipLabel_->reset();
    dragArea_->setVisible(false);
    clearPreview();
    clearTexts();
    if (costTf_) costTf_->setText("x0");
    if (composeBtn_) composeBtn_->setEnabled(false);
    if (quickComposeBtn_) quickComposeBtn_->setEnabled(false);
}

bool ComposePanel::visible() const { return ui_ && ui_->visible(); }
void ComposePanel::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}
void ComposePanel::showDragArea(bool on) {
    if (dragArea_) dragArea_->setVisible(on);
}

// All three slots must be filled before anything is sent. The request names the two gems by Guid,
// and the slots keep their items after the send.
void ComposePanel::onCompose() {
    if (!equipLabel_ || !equipLabel_->item() || !previewLabels_[0]->item() || !previewLabels_[1]->item()) return;
    utils::LoadingBar::show();
    GameLogic::smithy::ReqLevelUpGemCntPtl request(previewLabels_[0]->item()->Guid(),
                                                   previewLabels_[1]->item()->Guid());
    GameLogic::SocketConnection::sendBin(request);
}

// An empty slot starts no drag. The drag begins at the slot's stage position, and its moves and
// release come back through onMove and onUp.
void ComposePanel::pressMaterial(int index) {
    if (index < 0 || index > 1 || !previewLabels_[static_cast<std::size_t>(index)]->item()) return;
    auto* stage = ui_->stage();
    if (!stage) return;
    pressed_ = index;
    const auto origin = previewLabels_[static_cast<std::size_t>(index)]->labelContainer()->localToGlobal({0, 0});
    drag_.start(
        *stage, origin.x, origin.y, [this] { onMove(); }, [this] { onUp(); });
    // The square is on the stage from the press, its icon from the first move.
    drag_.move();
}

void ComposePanel::onMove() {
    if (!drag_.stage()) return;
    // Both materials have the same item id, so the icon of material 0 serves whichever of them was
    // pressed.
    if (equipLabel_->item() && previewLabels_[0]->item())
        GameLogic::IconServices::icon(previewLabels_[0]->item()->Icon(), drag_.follower());
    showDragArea(true);
    drag_.move();
}

void ComposePanel::stopFollowing() {
    drag_.stop();
    drag_.forget();
}

void ComposePanel::onUp() {
    // The stage and pointer are read before stopFollowing ends the drag, because the hit tests
    // below still need them.
    auto* stage = drag_.stage();
    const double x = stage ? stage->pointerX() : 0, y = stage ? stage->pointerY() : 0;
    stopFollowing();
    pressed_ = -1;
    if (!stage) return;
    // A release over the drop area or the result slot is no removal. Elsewhere the result label is
    // emptied before it goes out with the notification, and reset then clears the rest. The drop
    // area is hidden only after this test.
    if (!GameLogic::pointOn(dragArea_.get(), stage, x, y) &&
        !GameLogic::pointOn(equipLabel_->labelContainer().get(), stage, x, y)) {
        equipLabel_->reset();
        utils::Module::SendNotification(GoldFangProxy::EVENT_DRAG_REMOVE, equipLabel_.get());
        reset();
    }
    showDragArea(false);
    // With an empty result slot the materials are cleared even after a release inside the drop
    // area, as happens for a gem that makes no product.
    if (!equipLabel_->item()) {
        clearPreview();
        clearTexts();
    }
}

// If the combine clip is missing, the side clips are not started either, since its last frame is
// what hides them again.
void ComposePanel::playCompleteEffect() {
    GameLogic::playOnce(completeEffect_);
    if (!hechengEffect_) return;
    hechengEffect_->setVisible(true);
    for (const auto& side : {leftEff_, rightEff_})
        if (side) {
            side->setVisible(true);
            side->gotoAndPlay(1);
        }
    // The script is stored in the combine clip itself, so a strong pointer to that clip would form
    // a cycle and keep it alive.
    std::weak_ptr<platform::MovieClip> fx = hechengEffect_, left = leftEff_, right = rightEff_;
    hechengEffect_->addFrameScript(hechengEffect_->totalFrames(), [fx, left, right] {
        auto c = fx.lock();
        if (!c) return;
        c->stop();
        c->setVisible(false);
        c->addFrameScript(c->totalFrames(), nullptr);
        if (auto l = left.lock()) stopHidden(l);
        if (auto r = right.lock()) stopHidden(r);
    });
    hechengEffect_->gotoAndPlay(1);
}

// The flag makes a second call, such as the destructor's after an explicit destroy, do nothing.
// The drag and the listeners go first because their callbacks use this panel and its labels.
void ComposePanel::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    stopFollowing();
    if (composeBtn_ && composeId_) composeBtn_->removeEventListener(composeId_);
    for (int i = 0; i < 2; ++i)
        if (pressIds_[static_cast<std::size_t>(i)])
            previewLabels_[static_cast<std::size_t>(i)]->labelContainer()->removeEventListener(
                pressIds_[static_cast<std::size_t>(i)]);
    if (equipLabel_) equipLabel_->relase();
    dragArea_->graphics().clear();
    // The drop rectangle is a child of the panel's parent, not of ui_, so emptying ui_ would not
    // remove it.
    if (dragArea_->parent()) dragArea_->parent()->removeChild(*dragArea_);
    GameLogic::dropEffect(completeEffect_);
    GameLogic::dropEffect(hechengEffect_);
    for (auto& l : previewLabels_)
        if (l) l->relase();
    if (composeBtn_) composeBtn_->destroy();
    if (quickComposeBtn_) quickComposeBtn_->destroy();
    stopHidden(leftEff_);
    stopHidden(rightEff_);
    if (ui_) ui_->removeChildren();
}

// A missing field reads the same as an empty one.
std::string ComposePanel::text(const char* field) const {
    auto t = ui_ ? ui_->getChild<platform::TextField>(field) : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace goldFang
