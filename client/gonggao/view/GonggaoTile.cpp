/*
 * Shows one notice on a list row and reports a tap on it to its owner. The row keeps its own copy
 * of the notice, so the tap handler hands out whatever update() stored last. The clip is shared
 * with the list, hence the listener has to come off before the tile goes.
 */
#include "client/gonggao/view/GonggaoTile.h"

#include "client/GameLogic/utils/mathext.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace gonggao {

GonggaoTile::GonggaoTile(std::shared_ptr<platform::MovieClip> clip, Select onSelect)
    : mc_(std::move(clip)), onSelect_(std::move(onSelect)) {
    if (!mc_) return;
    mc_->gotoAndStop(1);
    mc_->setMouseChildren(false);
    mc_->addEventListener(platform::MouseEvent::CLICK, this, &GonggaoTile::onTap);
}

GonggaoTile::~GonggaoTile() { destroy(); }

// The copy is stored before the clip check, so notice() is current even on a row without art.
void GonggaoTile::update(const GonggaoData& notice) {
    notice_ = notice;
    if (!mc_) return;
    // The title is the server's plain text.
    if (auto title = std::dynamic_pointer_cast<platform::TextField>(mc_->getChildByName("title")))
        title->setHtmlText(GameLogic::mathext::escapeHtml(notice.title));
    if (auto badge = std::dynamic_pointer_cast<platform::MovieClip>(mc_->getChildByName("guanfang")))
        badge->gotoAndStop(notice.titleType);
    if (auto badge = std::dynamic_pointer_cast<platform::MovieClip>(mc_->getChildByName("huodong")))
        badge->gotoAndStop(notice.gonggaoType);
}

void GonggaoTile::onTap(platform::Event&) {
    if (!mc_) return;
    mc_->gotoAndStop(2);
    if (onSelect_) onSelect_(notice_);
}

// May run before the destructor runs it again: the second pass finds mc_ empty and does nothing.
void GonggaoTile::destroy() {
    if (mc_) mc_->removeEventListener(platform::MouseEvent::CLICK, this, &GonggaoTile::onTap);
    mc_.reset();
    onSelect_ = nullptr;
}

}  // namespace gonggao
