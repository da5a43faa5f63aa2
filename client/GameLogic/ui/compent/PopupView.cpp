/*
 * Shows a panel centred on the stage over an optional dimming mask, and takes both off again. The
 * constructor hides the panel and hooks the close button and the back key; setParent puts mask and
 * panel into a parent and hands over to showPanel. Both ways of closing go through onClickClose to
 * remove, which detaches the objects but keeps them, so setParent can show the popup again. After
 * release they are gone, and setParent and showPanel do nothing.
 */
#include "client/GameLogic/ui/compent/PopupView.h"

#include "client/basic/BackKey.h"
#include "client/basic/Module.h"
#include "client/basic/ScreenDim.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace GameLogic {

PopupView::PopupView(std::shared_ptr<platform::DisplayObjectContainer> panel, bool mask) : panel_(std::move(panel)) {
    if (!panel_) return;
    panel_->setVisible(false);
    if (mask) {
        // Popups that stack dim the screen once, under the topmost.
        mask_ =
            basic::ScreenDim::make("popupview_mask", 0.5, -100, -100, static_cast<int>(utils::Module::stageWidth() * 2),
                                   static_cast<int>(utils::Module::stageHeight() * 2));
    }
    sizeRef_ = panel_->getChildByName("DragSp");
    if (!sizeRef_) sizeRef_ = panel_;
    if (auto close = panel_->getChild<platform::DisplayObjectContainer>("CloseBtn")) {
        closeBtn_ = std::make_shared<zek::TouchButton>(close);
        closeId_ =
            closeBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onClickClose(e); });
        // The back key closes the popup as its close button does, while the
        // button shows; the screen under it keeps the key for later.
        backId_ = basic::closeOnBackKey(*panel_, close, [this](platform::Event& e) { onClickClose(e); });
    }
}

// Both handlers capture this, so they must come off before the popup goes: the panel and the
// button are shared and can outlive it.
PopupView::~PopupView() {
    if (closeBtn_ && closeId_) closeBtn_->removeEventListener(closeId_);
    if (panel_ && backId_) panel_->removeEventListener(backId_);
}

void PopupView::onClickClose(platform::Event&) { remove(); }

void PopupView::setParent(platform::DisplayObjectContainer& parent, std::function<void()> aniFinish, bool isPopup) {
    if (!panel_) return;
    // A mask still under the panel from an earlier showing leaves first, so
    // that it goes back directly below the panel, not above it.
    if (mask_)
        if (auto* p = mask_->parent()) p->removeChild(*mask_);
    parent.addChild(panel_);
    if (mask_) {
        // Inserting at the panel's own index pushes the panel up by one: with the panel at 4, the
        // mask takes 4 and the panel moves to 5. The panel must already be in the parent for its
        // index to be asked.
        parent.addChildAt(mask_, parent.getChildIndex(*panel_));
        mask_->setVisible(false);
    }
    panel_->setVisible(false);
    showPanel(std::move(aniFinish), isPopup);
}

void PopupView::release() {
    // Each id goes to 0 and each pointer is emptied once dealt with, so a second call, or the
    // destructor after it, finds nothing left to undo.
    if (panel_ && backId_) panel_->removeEventListener(backId_);
    backId_ = 0;
    if (closeBtn_) {
        if (closeId_) closeBtn_->removeEventListener(closeId_);
        closeId_ = 0;
        closeBtn_->destroy();
        closeBtn_.reset();
    }
    if (mask_) {
        mask_->graphics().clear();
        if (auto* p = mask_->parent()) p->removeChild(*mask_);
        mask_.reset();
    }
    if (panel_) {
        panel_->removeChildren();
        if (auto* p = panel_->parent()) p->removeChild(*panel_);
        panel_.reset();
    }
    sizeRef_.reset();
}

void PopupView::hide() {
    if (panel_)
        if (auto* p = panel_->parent()) p->removeChild(*panel_);
    if (mask_)
        if (auto* p = mask_->parent()) p->removeChild(*mask_);
}

void PopupView::remove() {
    if (panel_) panel_->setVisible(false);
    if (mask_) basic::ScreenDim::show(*mask_, false);
    // hide is virtual, so a subclass's version runs here too.
    hide();
}

bool PopupView::visible() const { return panel_ && panel_->visible(); }
void PopupView::setVisible(bool v) {
    if (panel_) panel_->setVisible(v);
}

void PopupView::showPanel(std::function<void()> aniFinish, bool isPopup) {
    if (!panel_) return;
    if (mask_) basic::ScreenDim::show(*mask_, true);
    panel_->setVisible(true);
    // Dividing the stage by the module scale gives panel units: a stage 1200 wide at scale 2 and a
    // reference 400 wide put x at (600 - 400) * 0.5 = 100. The size is read before the scale goes
    // to 0 below.
    const double w = sizeRef_->width(), h = sizeRef_->height();
    panel_->setX((utils::Module::stageWidth() / utils::Module::scaleX() - w) * 0.5);
    panel_->setY((utils::Module::stageHeight() / utils::Module::scaleY() - h) * 0.5);
    // With isPopup, aniFinish waits for the end of the scale-in; otherwise it runs before
    // showPanel returns.
    if (isPopup) {
        panel_->setScale(0);
        auto vars = platform::TweenVars().scale(1).ease(platform::ease::backOut);
        if (aniFinish) vars.onComplete(std::move(aniFinish));
        scaleIn_ = platform::Tween::to(panel_, 0.2, std::move(vars));
    } else if (aniFinish) {
        aniFinish();
    }
}

}  // namespace GameLogic
