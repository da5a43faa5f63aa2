/*
 * Takes both rule pages out of the art and puts only the second into the popup's content area.
 */
#include "client/smithy/view/ComposeRuleView.h"

#include "client/GameLogic/ui/compent/TabList.h"
#include "platform/display/Sprite.h"

namespace smithy {

// The pages are held as members, so they outlive their removal from the parent; a missing
// "ruleArea" leaves both null, and every later use checks for that.
ComposeRuleView::ComposeRuleView(std::shared_ptr<platform::DisplayObjectContainer> art)
    : GameLogic::RulePanel(std::move(art)) {
    auto area = ui_->getChild<platform::DisplayObjectContainer>("ruleArea");
    if (area) {
        centent1_ = area->getChildByName("centent1");
        centent2_ = area->getChildByName("centent2");
    }
    tabs_ = std::make_unique<GameLogic::TabList>(ui_->getChild<platform::DisplayObjectContainer>("tablist"));
    for (const auto& page : {centent1_, centent2_})
        if (page && page->parent()) page->parent()->removeChild(*page);
    if (tabs_->container) tabs_->container->setVisible(false);
    if (contentSp_ && centent2_) contentSp_->addChild(centent2_);
}

ComposeRuleView::~ComposeRuleView() { ComposeRuleView::destroy(); }

void ComposeRuleView::show() {
    GameLogic::RulePanel::show();
    if (tabs_ && !tabs_->tabArray.empty()) tabs_->setCurrIndex(0);
}

// Dropping tabs_ lets the destructor call this again without destroying the tabs twice.
void ComposeRuleView::destroy() {
    if (tabs_) tabs_->destroy();
    tabs_.reset();
    GameLogic::RulePanel::destroy();
}

}  // namespace smithy
