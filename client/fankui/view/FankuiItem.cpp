/*
 * Binds the text fields of one history row and fills them from an entry. The heights are measured
 * once in the constructor, before updateData sets any text, so they stay those of the art.
 */
#include "client/fankui/view/FankuiItem.h"

#include <algorithm>

#include "client/GameLogic/utils/mathext.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace fankui {

FankuiItem::FankuiItem(std::shared_ptr<platform::Sprite> row) : row_(std::move(row)) {
    if (!row_) return;
    time_ = std::dynamic_pointer_cast<platform::TextField>(row_->getChildByName("time"));
    content_ = std::dynamic_pointer_cast<platform::TextField>(row_->getChildByName("contentTxt"));
    if (content_) textHeight_ = content_->height();
    rowHeight_ = row_->height();
    if (content_) content_->setCacheAsBitmap(true);
}

void FankuiItem::updateData(const SuggestData& entry) {
    entry_ = entry;
    // Both texts come from the server: escaped before they enter the fields' markup.
    if (time_) time_->setHtmlText(GameLogic::mathext::escapeHtml(entry.suggestTime));
    if (content_) content_->setHtmlText(GameLogic::mathext::escapeHtml(entry.suggestInfo));
}

// The result is kept from going negative: 3 lines give 2, while 1 or 0 lines give 0, as does a row
// without the field.
int FankuiItem::getNumLine() const { return content_ ? std::max(0, content_->numLines() - 1) : 0; }

}  // namespace fankui
