/*
 * Turns a list of suggestions into a column of rows that scrolls under the mask of an art clip.
 * The constructor strips the clip down to scrollbar and mask and adds an empty contents sprite,
 * attach puts a scroll view on it, and each update rebuilds the rows from nothing. Rows are laid
 * out in one pass, since each takes its y from the row before it. Without a scroll view the rows
 * are still built.
 */
#include "client/fankui/view/FankuiList.h"

#include <exception>

#include "client/fankui/view/FankuiItem.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace fankui {

FankuiList::FankuiList(platform::SymbolTable& art, std::shared_ptr<platform::DisplayObjectContainer> clip)
    : art_(art), ui_(std::move(clip)) {
    contents_ = std::make_shared<platform::Sprite>();
    contents_->setName("contents");
    if (!ui_) return;
    scrollbar_ = ui_->getChildByName("scrollbar");
    masker_ = ui_->getChildByName("maskArea");
    // Runs from the last child down, because a removal shifts the indices of the children after
    // it.
    for (int i = ui_->numChildren() - 1; i >= 0; --i) {
        auto c = ui_->getChildAt(i);
        if (c != scrollbar_ && c != masker_) ui_->removeChildAt(i);
    }
    ui_->addChild(contents_);
}

FankuiList::~FankuiList() { destroy(); }

void FankuiList::attach(platform::Stage* stage) {
    // A second call does nothing while a scroll view exists; after destroy a new one can be
    // attached.
    if (scroll_ || !ui_ || !stage || !masker_) return;
    try {
        scroll_ = std::make_unique<zek::ScrollView>(ui_, contents_, stage, zek::ScrollView::CONST_DIRCETION_VERTICAL,
                                                    FRICTION, false, 0, nullptr,
                                                    zek::ScrollView::ScrollRectSource(masker_), false);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("feedback: the history does not scroll: ") + e.what());
    }
}

void FankuiList::update(const std::vector<SuggestData>& list) {
    contents_->removeChildren();
    items_.clear();
    double y = ITEM_Y;
    for (const SuggestData& entry : list) {
        auto row = art_.createSprite("fankuiItem");
        if (!row) {
            platform::logWarning("feedback: the module art has no fankuiItem symbol");
            break;
        }
        auto item = std::make_unique<FankuiItem>(row);
        // Both heights are taken before this row gets its text and its field is resized. They are
        // kept for later updates, as only a zero is replaced.
        if (SINGLE_TEXT_HEIGHT == 0) SINGLE_TEXT_HEIGHT = item->artTextHeight();
        if (SINGLE_ITEM_HEIGHT == 0) SINGLE_ITEM_HEIGHT = item->artRowHeight();
        item->updateData(entry);
        const int extra = item->getNumLine();
        if (item->contentTxt()) item->contentTxt()->setHeight((extra + 1) * SINGLE_TEXT_HEIGHT);
        if (!items_.empty()) {
            const FankuiItem& before = *items_.back();
            // With a row height of 40 and a line height of 16, a row at y 5 with one extra line
            // puts the next at 2 + 5 + 40 + 16 = 63.
            y = CAP_Y + before.sprite()->y() + SINGLE_ITEM_HEIGHT + SINGLE_TEXT_HEIGHT * before.getNumLine();
        }
        row->setPosition(ITEM_X, y);
        contents_->addChild(row);
        items_.push_back(std::move(item));
    }
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->resetPos();
    } else {
        contents_->setY(0);
    }
}

void FankuiList::destroy() {
    if (contents_) contents_->removeChildren();
    items_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace fankui
