/*
 * Wires four art buttons to handlers that act on the person held in vo_, by sending a request or
 * raising a module notification. Each handler returns at once while no person is set, so setVo has
 * to come before a click can do anything. The spinner is raised only on the paths that wait for
 * something to come back or open.
 */
#include "client/friends/view/FriendMenu.h"

#include <any>
#include <vector>

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/friends/net/FriendMessages.h"
#include "client/mail/MailProxy.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"

namespace friends {

using GameLogic::SocketConnection;
using utils::LoadingBar;
using utils::Module;

FriendMenu::FriendMenu(std::shared_ptr<platform::DisplayObjectContainer> ui) : GameLogic::PopupView(std::move(ui)) {
    if (!panel_) return;
    // A button missing from the art leaves its pointer null and its action unreachable. The
    // listener captures this and is keyed by it, which is how release() finds and removes it.
    const auto on = [this](std::shared_ptr<zek::TouchButton>& b, const char* name, void (FriendMenu::*fn)()) {
        auto skin = panel_->getChild<platform::DisplayObjectContainer>(name);
        if (!skin) return;
        b = zek::TouchButton::overArt(skin);
        b->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                            [this, fn](platform::Event&) { (this->*fn)(); });
    };
    on(checkBtn_, "checkBtn", &FriendMenu::onCheck);
    on(fightBtn_, "fightBtn", &FriendMenu::onFight);
    on(messageBtn_, "messageBtn", &FriendMenu::onMessage);
    on(delBtn_, "delBtn", &FriendMenu::onDelete);
}

// Inside a destructor the call resolves to this class's release(); buttons already reset by an
// earlier release are skipped.
FriendMenu::~FriendMenu() { release(); }

bool FriendMenu::showing() const { return panel_ && panel_->parent() && panel_->visible(); }

void FriendMenu::onCheck() {
    if (!vo_) return;
    // The menu stays until the other player's team arrives.
    LoadingBar::show();
    shareDataModule::ReqCheckPersonPropertyCntPtl request(vo_->guid);
    SocketConnection::sendBin(request);
}

void FriendMenu::onFight() {
    if (!vo_) return;
    // The params are positional: the guid first, then DUEL_TYPE as an int.
    Module::SendNotification(
        Module::ReqEnterWar,
        com::makeRecord({{"type", BATTLE_IN_HAOYOUQIECUO},
                         {"params", std::vector<std::any>{std::any(vo_->guid), std::any(DUEL_TYPE)}}}));
}

void FriendMenu::onMessage() {
    if (!vo_) return;
    LoadingBar::show();
    // The local pointer keeps the person for the notification, whatever closing the menu does to
    // vo_.
    const auto person = vo_;
    remove();
    Module::SendNotification(mail::MailProxy::EVENT_SHOWWRITEMAIL, person);
}

void FriendMenu::onDelete() {
    if (!vo_) return;
    ReqDelFriendCntPtl request(vo_->guid);
    SocketConnection::sendBin(request);
    remove();
    LoadingBar::show();
}

void FriendMenu::release() {
    for (auto* b : {&checkBtn_, &fightBtn_, &messageBtn_, &delBtn_}) {
        if (!*b) continue;
        (*b)->removeEventListenersOf(this);
        (*b)->destroy();
        b->reset();
    }
    vo_.reset();
    PopupView::release();
}

}  // namespace friends
