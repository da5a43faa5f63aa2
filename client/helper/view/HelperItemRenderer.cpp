/*
 * Fills one row sprite from an entry and passes taps on its button to the callback given at
 * construction, together with the entry the row holds.
 */
#include "client/helper/view/HelperItemRenderer.h"

#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace helper {

namespace {
std::string uiText(int id) { return utils::CommonUtils::GetUiTips(id) ? utils::CommonUtils::GetUiTipsText(id) : ""; }
}  // namespace

HelperItemRenderer::HelperItemRenderer(std::shared_ptr<platform::Sprite> row, int i, Click onClick)
    : index(i), row_(std::move(row)), onClick_(std::move(onClick)) {
    if (!row_) return;
    if (auto skin = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(row_->getChildByName("btn"))) {
        btn_ = zek::TouchButton::overArt(skin);
        // Reads data at the time of the tap, so a row refreshed by updateData reports its new
        // counts.
        btn_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this](platform::Event&) {
            if (onClick_) onClick_(data);
        });
    }
}

HelperItemRenderer::~HelperItemRenderer() { destroy(); }

// Ids count from 1: id 1 reads text 80500 and id 8 reads text 80507.
std::string HelperItemRenderer::getName(int id) { return uiText(NAME_TEXT + id - 1); }

std::shared_ptr<platform::TextField> HelperItemRenderer::field(const char* name) const {
    return row_ ? std::dynamic_pointer_cast<platform::TextField>(row_->getChildByName(name)) : nullptr;
}

void HelperItemRenderer::updateData(const HelperCommonInfo& entry) {
    data = entry;
    if (!row_) return;
    auto name = field("nameTf"), state = field("incompTf"), count = field("pgTf");
    if (name) name->setText(getName(entry.id));
    const bool counted = entry.type != 0;
    if (state) state->setVisible(counted);
    if (count) count->setVisible(counted);
    // An entry of type 0 keeps its button enabled even when both numbers are equal, for example 0
    // and 0; a counted entry at 3 of 3 has it disabled.
    const bool done = entry.dayTimes == entry.times;
    if (state) state->setText(uiText(done ? DONE_TEXT : NOT_DONE_TEXT));
    if (btn_) btn_->setEnabled(!(done && counted));
    if (count) count->setText(std::to_string(entry.dayTimes) + "/" + std::to_string(entry.times));
    // The row with index 3 lands at y = 186.
    row_->setY(ROW_HEIGHT * index);
}

// The destructor calls this again after an explicit call. The sprite is left where it is; the view
// takes it out of the list.
void HelperItemRenderer::destroy() {
    if (btn_) {
        btn_->removeEventListenersOf(this);
        btn_->destroy();
        btn_.reset();
    }
    onClick_ = nullptr;
}

}  // namespace helper
