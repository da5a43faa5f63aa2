/*
 * Binds one row of art to a person and turns its button clicks into requests or the menu
 * notification. The window fills a row with setVo and then setType, in that order, because setType
 * reads the person's flags to choose between a button and its mark. A row outlives the person it
 * shows: removeParent only detaches it, while destroy drops the listeners and the art for good.
 * Pieces missing from the art stay null and are skipped throughout.
 */
#include "client/friends/view/FriendTile.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/friends/FriendProxy.h"
#include "client/friends/net/FriendMessages.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace friends {

using GameLogic::SocketConnection;
using utils::LoadingBar;

namespace {

using Container = platform::DisplayObjectContainer;

// Null when the art or the named child is missing, so callers test the result before use.
std::shared_ptr<zek::TouchButton> tileButton(const std::shared_ptr<Container>& art, const char* name) {
    auto skin = art ? art->getChild<Container>(name) : nullptr;
    return skin ? zek::TouchButton::overArt(skin) : nullptr;
}

// Hides the art under the button, not the button object, so its listener stays attached while it
// is out of sight.
void showTileButton(const std::shared_ptr<zek::TouchButton>& b, bool on) {
    if (b && b->skin) b->skin->setVisible(on);
}

// Shared by the buttons whose request carries just the person's guid. The spinner goes up after
// the send, so an empty row neither sends nor leaves a spinner behind.
template <class Request>
void sendWith(const std::shared_ptr<utils::PersonVO>& person) {
    if (!person) return;
    Request request(person->guid);
    SocketConnection::sendBin(request);
    LoadingBar::show();
}

}  // namespace

FriendTile::FriendTile(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<bool()> atGiveLimit)
    : ui_(std::move(ui)), atGiveLimit_(std::move(atGiveLimit)) {
    // Without art the tile is inert: no button is wired, and the setters and visible() still work
    // through their null checks.
    if (!ui_) return;
    nameTf_ = ui_->getChild<platform::TextField>("nameTf");
    levelTf_ = ui_->getChild<platform::TextField>("levelTf");
    fightTf_ = ui_->getChild<platform::TextField>("fightTf");
    // Stops the name and level texts from taking the touches that land on them; fightTf_ keeps its
    // default.
    for (const auto& tf : {nameTf_, levelTf_})
        if (tf) tf->setMouseEnabled(false);
    avatar_ = ui_->getChild<Container>("avatar_mc");
    presented_ = ui_->getChildByName("presented_mc");
    applyed_ = ui_->getChildByName("applyed_mc");
    const auto on = [this](std::shared_ptr<zek::TouchButton>& b, const char* name, void (FriendTile::*fn)()) {
        b = tileButton(ui_, name);
        if (b)
            b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                [this, fn](platform::Event&) { (this->*fn)(); });
    };
    on(presentBtn_, "presentBtn", &FriendTile::onPresent);
    on(functionBtn_, "functionBtn", &FriendTile::onFunction);
    on(applyBtn_, "applyBtn", &FriendTile::onApply);
    on(agreeBtn_, "agreeBtn", &FriendTile::onAgree);
    on(rejectBtn_, "rejectBtn", &FriendTile::onReject);
    on(receiveBtn_, "receiveBtn", &FriendTile::onReceive);
}

FriendTile::~FriendTile() { destroy(); }

// Does not touch the buttons or marks: after a change of person or of its flags, setType must run
// again to match them.
void FriendTile::setVo(std::shared_ptr<utils::PersonVO> person) {
    vo_ = std::move(person);
    if (!vo_) {
        for (const auto& tf : {nameTf_, levelTf_, fightTf_})
            if (tf) tf->setText("");
        return;
    }
    if (nameTf_) nameTf_->setText(vo_->name);  // plain text: another player's name never becomes markup
    if (levelTf_) levelTf_->setText("LV." + std::to_string(vo_->level));
    if (fightTf_) fightTf_->setText(std::to_string(vo_->fightScore));
    if (avatar_) {
        // A reused row still holds the last person's portrait, so it is cleared before the new one
        // is requested.
        GameLogic::IconResManager::clearIcon(avatar_);
        GameLogic::IconResManager::loadCreatureIcon(vo_->appr, PORTRAIT, avatar_);
    }
}

// Hides everything first and then shows what the kind needs, so nothing from the row's former kind
// remains. For example, kind 0 with vigourGived set shows functionBtn and presented_ and leaves
// presentBtn hidden; kind 1 with applyedType 0 shows applyBtn alone. An unknown kind shows no
// button or mark.
void FriendTile::setType(int kind) {
    type_ = kind;
    for (const auto* b : {&presentBtn_, &functionBtn_, &applyBtn_, &agreeBtn_, &rejectBtn_, &receiveBtn_})
        showTileButton(*b, false);
    if (presented_) presented_->setVisible(false);
    if (applyed_) applyed_->setVisible(false);
    const bool given = vo_ && vo_->vigourGived;
    const bool applied = vo_ && vo_->applyedType != 0;
    switch (kind) {
    case KIND_FRIEND:
        showTileButton(functionBtn_, true);
        showTileButton(presentBtn_, !given);
        if (presented_) presented_->setVisible(given);
        break;
    case KIND_STRANGER:
        showTileButton(applyBtn_, !applied);
        if (applyed_) applyed_->setVisible(applied);
        break;
    case KIND_APPLICATION:
        showTileButton(agreeBtn_, true);
        showTileButton(rejectBtn_, true);
        break;
    case KIND_VIGOUR: showTileButton(receiveBtn_, true); break;
    default: break;
    }
}

void FriendTile::onPresent() {
    if (!vo_) return;
    // The limit is asked for at each click, not stored, so a changed allowance counts at once. An
    // empty callback means no limit is checked here.
    if (atGiveLimit_ && atGiveLimit_()) {
        GameLogic::mathext::openWarning(WARNING_GIVE_LIMIT);
        return;
    }
    sendWith<ReqGiveVigourGiftCntPtl>(vo_);
}

void FriendTile::onFunction() {
    if (!vo_) return;
    LoadingBar::show();
    // The row does not know the menu; it passes the person along and leaves the opening to whoever
    // hears the notification.
    utils::Module::SendNotification(FriendProxy::EVENT_SHOW_FRIENDMENU, vo_);
}

void FriendTile::onApply() { sendWith<ReqAddFriendCntPtl>(vo_); }
void FriendTile::onAgree() { sendWith<ReqConfirmAddFriendCntPtl>(vo_); }
// No reply of its own follows a rejection but 6924, which hides the spinner.
void FriendTile::onReject() { sendWith<ReqIgnoreAddFriendCntPtl>(vo_); }

void FriendTile::onReceive() {
    // Taking a gift has no reply of its own: no spinner, which would end in
    // the reconnect box.
    if (!vo_) return;
    ReqGetFriendsGiveVigourCntPtl request(vo_->guid);
    SocketConnection::sendBin(request);
}

void FriendTile::removeParent() { basic::BasicView::removeFromParent(ui_.get()); }

void FriendTile::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

bool FriendTile::visible() const { return ui_ && ui_->visible(); }

// Also run by the destructor, so each button is tested and reset to make a second pass skip it.
// Listeners go first because they capture this.
void FriendTile::destroy() {
    for (auto* b : {&presentBtn_, &functionBtn_, &applyBtn_, &agreeBtn_, &rejectBtn_, &receiveBtn_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    // The portrait is cleared while avatar_ is still held, and the row is detached while ui_ still
    // points to it; both need their pointer before the reset.
    if (avatar_) GameLogic::IconResManager::clearIcon(avatar_);
    avatar_.reset();
    removeParent();
    ui_.reset();
    vo_.reset();
    nameTf_.reset();
    levelTf_.reset();
    fightTf_.reset();
    presented_.reset();
    applyed_.reset();
}

}  // namespace friends
