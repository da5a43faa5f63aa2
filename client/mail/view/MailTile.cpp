/*
 * Draws one mail record onto a row's art and sends that record as a notification when the row is
 * clicked. setVo() stores the record and redraws, so one tile can serve different mails in turn;
 * selection is kept apart from it and changes only through setSelected(). Art parts that are
 * absent are skipped.
 */
#include "client/mail/view/MailTile.h"

#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/mail/MailProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace mail {

MailTile::MailTile(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    if (!ui_) return;
    name_ = std::dynamic_pointer_cast<platform::TextField>(ui_->getChildByName("nameTf"));
    time_ = std::dynamic_pointer_cast<platform::TextField>(ui_->getChildByName("timeTf"));
    box_ = std::dynamic_pointer_cast<platform::MovieClip>(ui_->getChildByName("box_state"));
    bg_ = std::dynamic_pointer_cast<platform::MovieClip>(ui_->getChildByName("bg_state"));
    type_ = std::dynamic_pointer_cast<platform::MovieClip>(ui_->getChildByName("type_icon"));
    award_ = ui_->getChildByName("hasaward_mc");
    sel_ = ui_->getChildByName("sel_sp");
    button_ = zek::TouchButton::overArt(ui_);
    // Reads vo_ at the time of the click, so a reused tile reports the mail it shows now.
    button_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this](platform::Event&) {
        utils::Module::SendNotification(MailProxy::EVENT_CLICKMAIL, com::makeRecord({{"mail", vo_}}));
    });
}

MailTile::~MailTile() { destroy(); }

void MailTile::setVo(const MailTitleVO& vo) {
    vo_ = vo;
    draw();
}

void MailTile::draw() {
    if (name_) name_->setText(vo_.title);
    if (time_) time_->setText(GameLogic::TimeUtils::transDate2(static_cast<double>(vo_.sendTime)));
    const bool unread = vo_.state == 0;
    // State 0 means unread: box frame 1 and background frame 2. Any other state swaps them to 2
    // and 1.
    if (box_) box_->gotoAndStop(unread ? 1 : 2);
    if (bg_) bg_->gotoAndStop(unread ? 2 : 1);
    if (type_) type_->gotoAndStop(vo_.type == 0 ? 2 : 1);
    setHasAward(vo_.hasAward);
    // Has to follow the choice by state above, since it overrides it: sent mail gets box frame 2
    // even with state 0.
    if (box_ && vo_.mailType == MailTitleVO::SENT) box_->gotoAndStop(2);
}

// The award mark and the box exclude each other, so a mail with an award shows no box.
void MailTile::setHasAward(bool on) {
    if (award_) award_->setVisible(on);
    if (box_) box_->setVisible(!on);
}

void MailTile::setSelected(bool on) {
    selected_ = on;
    if (name_) name_->setTextColor(on ? SELECTED_COLOR : UNSELECTED_COLOR);
    if (sel_) sel_->setVisible(on);
}

void MailTile::removeParent() {
    if (ui_) basic::BasicView::removeFromParent(ui_.get());
}

// Safe to repeat, as button_ is reset. The listener captures this and so must go before the tile
// does.
void MailTile::destroy() {
    if (button_) {
        button_->removeEventListenersOf(this);
        button_->destroy();
        button_.reset();
    }
    removeParent();
}

}  // namespace mail
