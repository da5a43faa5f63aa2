/*
 * Shows the end of a list of chat lines on a fixed set of rows owned by the caller. draw picks the
 * lines that fit, reuses rows that already show them and passes on to layout, which stacks the
 * rows in the holder. attach may come later or fail; the rows are then placed without scrolling.
 */
#include "client/chat/view/ChatList.h"

#include <algorithm>
#include <exception>

#include "client/chat/view/ChatItem.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace chat {

ChatList::ChatList(std::shared_ptr<platform::DisplayObjectContainer> area) : area_(std::move(area)) {
    contents_ = std::make_shared<platform::Sprite>();
    contents_->setName("contents");
    if (!area_) return;
    auto scrollbar = area_->getChildByName("scrollbar");
    masker_ = area_->getChildByName("maskArea");
    // Runs from the last child to the first, because a removal shifts the indices of the children
    // behind it.
    for (int i = area_->numChildren() - 1; i >= 0; --i) {
        auto c = area_->getChildAt(i);
        if (c != scrollbar && c != masker_) area_->removeChildAt(i);
    }
    area_->addChild(contents_);
}

ChatList::~ChatList() { destroy(); }

void ChatList::attach(platform::Stage* stage) {
    // Repeated calls keep the first scroll view; without a mask none is made.
    if (scroll_ || !area_ || !stage || !masker_) return;
    try {
        scroll_ = std::make_unique<zek::ScrollView>(area_, contents_, stage, zek::ScrollView::CONST_DIRCETION_VERTICAL,
                                                    FRICTION, false, 0, nullptr,
                                                    zek::ScrollView::ScrollRectSource(masker_), false);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("chat: the lines do not scroll: ") + e.what());
    }
}

void ChatList::layout(const std::vector<std::unique_ptr<ChatItem>>& rows, std::size_t shown) {
    const ChatItem* before = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i]->instance();
        if (!row) continue;
        if (i >= shown) {
            if (row->parent() == contents_.get()) contents_->removeChild(*row);
            continue;
        }
        // The step depends on the row above: a first row of 2 lines at y 5 puts the next at 2 + 5
        // + 68 = 75.
        const double y =
            before ? CAP_Y + before->instance()->y() + ChatItem::SINGLE_ITEM_HEIGHT * before->getNumLine() : ITEM_Y;
        row->setPosition(ITEM_X, y);
        if (row->parent() != contents_.get()) contents_->addChild(row);
        before = rows[i].get();
    }
    if (scroll_) {
        scroll_->updateViewArea();
        scroll_->setPosition(scroll_->max());
    }
}

void ChatList::draw(std::vector<std::unique_ptr<ChatItem>>& rows,
                    const std::vector<std::shared_ptr<utils::ChatData>>* lines, const std::string& ownName) {
    const std::size_t n = lines ? lines->size() : 0;
    const std::size_t first = n > rows.size() ? n - rows.size() : 0;
    const std::size_t shown = std::min(n, rows.size());
    // Matches when the window moved on by exactly one line: the second row holds the new first
    // line and the last row the new last but one. shown > 1 keeps both indices valid.
    if (shown == rows.size() && shown > 1 && rows.back()->data() && rows[1]->data() == (*lines)[first] &&
        rows.back()->data() == (*lines)[first + shown - 2])
        std::rotate(rows.begin(), rows.begin() + 1, rows.end());
    // Records are compared by pointer, so one changed in place is not drawn again. A new own name
    // redraws every shown row, since the name is part of the markup.
    for (std::size_t i = 0; i < shown; ++i)
        if (rows[i]->data() != (*lines)[first + i] || ownName != drawnFor_)
            rows[i]->updateData((*lines)[first + i], ownName);
    drawnFor_ = ownName;
    layout(rows, shown);
}

void ChatList::destroy() {
    if (scroll_) scroll_->destroy();
    scroll_.reset();
    if (contents_) contents_->removeChildren();
}

}  // namespace chat
