/*
 * Prepares the art clip as a scrolling list: the constructor measures the template rows, strips
 * the clip and adds an empty sprite for the rows. The scroll view follows in attach, and resetPos
 * works with or without it.
 */
#include "client/gonggao/view/GonggaoList.h"

#include <exception>

#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace gonggao {

GonggaoList::GonggaoList(std::shared_ptr<platform::DisplayObjectContainer> clip) : ui_(std::move(clip)) {
    // Created before the clip check, so contents() can take rows even without a clip.
    contents_ = std::make_shared<platform::Sprite>();
    contents_->setName("contents");
    if (!ui_) return;
    scrollbar_ui_ = ui_->getChildByName("scrollbar");
    masker_ui_ = ui_->getChildByName("maskArea");
    if (auto templates =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ui_->getChildByName("content_mc"))) {
        auto item0 = templates->getChildByName("item0");
        auto item1 = templates->getChildByName("item1");
        if (item0) {
            ITEM_X = static_cast<int>(item0->x());
            ITEM_Y = static_cast<int>(item0->y());
        }
        // With the templates at y 10 and 58 the pitch is 48; if either is missing, the default
        // stays.
        if (item0 && item1) CAP_Y = static_cast<int>(item1->y() - item0->y());
    }
    // Counting down keeps the indexes still to be visited valid after a removal. The templates go
    // here too, so they are measured first.
    for (int i = ui_->numChildren() - 1; i >= 0; --i) {
        auto c = ui_->getChildAt(i);
        if (c != scrollbar_ui_ && c != masker_ui_) ui_->removeChildAt(i);
    }
    ui_->addChild(contents_);
}

GonggaoList::~GonggaoList() { destroy(); }

void GonggaoList::attach(platform::Stage* stage) {
    if (scroll_ || !ui_ || !stage) return;
    try {
        scroll_ = std::make_unique<zek::ScrollView>(
            ui_, contents_, stage, zek::ScrollView::CONST_DIRCETION_VERTICAL, FRICTION, false, 0, nullptr,
            masker_ui_ ? zek::ScrollView::ScrollRectSource(masker_ui_) : zek::ScrollView::ScrollRectSource(), false);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("announcements: the notice list does not scroll: ") + e.what());
    }
}

void GonggaoList::resetPos() {
    if (scroll_) {
        // The area is refreshed first because the rows may have changed since the last call.
        scroll_->updateViewArea();
        scroll_->resetPos();
    } else if (contents_) {
        contents_->setY(0);
    }
}

void GonggaoList::destroy() {
    if (contents_) contents_->removeChildren();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace gonggao
