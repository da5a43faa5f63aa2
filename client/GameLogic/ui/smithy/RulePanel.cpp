/*
 * Builds a modal popup around the given art, shows it and takes it apart. The constructor lifts
 * the rule clip out of its area and leaves an empty sprite there; updateData hangs the clip in
 * that sprite, and show moves the dim from inside the popup to just below it. The close button and
 * the destructor both end in destroy, after which updateData, addMask and show do nothing.
 */
#include "client/GameLogic/ui/smithy/RulePanel.h"

#include "client/basic/ScreenDim.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace GameLogic {

// An empty sprite stands in for missing art, so the later methods use `ui_` without a null test.
RulePanel::RulePanel(std::shared_ptr<platform::DisplayObjectContainer> art)
    : ui_(art ? std::move(art) : std::make_shared<platform::Sprite>()),
      contentSp_(std::make_shared<platform::Sprite>()) {
    if (auto close = ui_->getChild<platform::DisplayObjectContainer>("CloseBtn"))
        closeBtn_ = std::make_shared<zek::TouchButton>(close);
    auto area = ui_->getChild<platform::DisplayObjectContainer>("ruleArea");
    if (area) {
        content1_ = area->getChildByName("centent");
        if (content1_) area->removeChild(*content1_);
        area->addChild(contentSp_);
    }
    const auto* stage = ui_->stage();
    const double w = stage ? stage->stageWidth() : 960, h = stage ? stage->stageHeight() : 640;
    // Over a screen or another box the dim is the screen's one dim (ScreenDim).
    mask_ = basic::ScreenDim::make("ruleMask", 0.5, -100, -100, w * 2, h * 2);
    ui_->addChildAt(mask_, 0);
    initialize();
}

RulePanel::~RulePanel() { destroy(); }

void RulePanel::initialize() {
    if (closeBtn_)
        closeId_ = closeBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onClose(); });
}

void RulePanel::onClose() { destroy(); }

void RulePanel::updateData() {
    if (!contentSp_) return;
    contentSp_->removeChildren();
    if (content1_) contentSp_->addChild(content1_);
}

void RulePanel::addMask(platform::DisplayObjectContainer* parent) {
    if (!parent || !mask_ || destroyed_) return;
    if (mask_->parent()) mask_->parent()->removeChild(*mask_);
    // The index is read after the mask has left its old parent. With the mask at 2 and the popup
    // at 3, the removal moves the popup to 2, so the mask goes in at 2 and the popup ends at 3
    // again.
    parent->addChildAt(mask_, parent->getChildIndex(*ui_));
}

void RulePanel::show() {
    if (destroyed_) return;
    addMask(ui_->parent());
    ui_->setVisible(true);
    ui_->setScale(0);
    const auto* stage = ui_->stage();
    const double w = stage ? stage->stageWidth() : 960, h = stage ? stage->stageHeight() : 640;
    // The scale is already 0 here: a width and height of 0 on a 960 by 640 stage put the art at
    // 480, 320, the point it grows from.
    ui_->setPosition((w - ui_->width()) / 2, (h - ui_->height()) / 2);
    platform::Tween::to(std::static_pointer_cast<platform::DisplayObject>(ui_), 0.2,
                        platform::TweenVars().scale(1).ease(platform::ease::backOut));
}

void RulePanel::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (contentSp_) contentSp_->removeChildren();
    contentSp_.reset();
    if (closeBtn_) {
        if (closeId_) closeBtn_->removeEventListener(closeId_);
        closeBtn_->destroy();
        closeBtn_.reset();
    }
    // show keeps no handle to its tween, so it is stopped through its target; otherwise it could
    // go on scaling a popup already taken apart.
    platform::Tween::killTweensOf(ui_.get());
    ui_->removeChildren();
    // The emptied popup leaves its layer too: each rule request makes a new one.
    if (ui_->parent()) ui_->parent()->removeChild(*ui_);
    if (mask_) {
        mask_->graphics().clear();
        if (mask_->parent()) mask_->parent()->removeChild(*mask_);
        mask_.reset();
    }
}

bool RulePanel::visible() const { return ui_->visible(); }
void RulePanel::setVisible(bool v) { ui_->setVisible(v); }

}  // namespace GameLogic
