/*
 * Shows one page of a popup by stopping its text clip on the frame of that number; without the
 * clip no page is selected and page returns 0.
 */
#include "client/helper/view/HelperTextPanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "platform/movie/MovieClip.h"

namespace helper {

HelperTextPanel::HelperTextPanel(std::shared_ptr<platform::DisplayObjectContainer> panel)
    : GameLogic::PopupView(std::move(panel), true) {
    if (ui()) txtMc_ = std::dynamic_pointer_cast<platform::MovieClip>(ui()->getChildByName("txtMc"));
}

void HelperTextPanel::show(int page) {
    if (auto layer = GameLogic::LayerManager::uiLayer()) setParent(*layer);
    if (txtMc_) txtMc_->gotoAndStop(page);
}

int HelperTextPanel::page() const { return txtMc_ ? txtMc_->currentFrame() : 0; }

}  // namespace helper
