/*
 * Runs the star-prize popup from request to close. Registering builds a hidden view, starts
 * listening and asks for the ladder; the first ladder reply fills the view and reveals it, and
 * later ones only redraw it. A claimed prize refreshes the campaign's award box and closes the
 * popup. Both replies and the drop handler take the spinner down.
 */
#include "client/fullStars/FullStarMediator.h"
#include "client/fullStars/FullStarFeature.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/com/load/LoadPicker.h"
#include "client/fullStars/FullStarView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace fullStars {

using GameLogic::SocketConnection;

FullStarMediator::FullStarMediator(com::RecordPtr body, GameLogic::NormalRaidManager& campaign)
    : basic::BasicMediator(std::string(NAME), std::move(body)), campaign_(campaign) {}

// Covers destruction without a close or removal, since the listeners point at this object.
FullStarMediator::~FullStarMediator() { listen(false); }

std::shared_ptr<FullStarView> FullStarMediator::starView() const {
    return std::dynamic_pointer_cast<FullStarView>(view);
}

// The flag makes repeated calls harmless: close, removal and the destructor each ask to stop, and
// only the first one removes the listeners.
void FullStarMediator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using GameLogic::MysticalCampaignFullStarGotSrvPtl;
    using GameLogic::ReturnStarPrizeInfoSrvPtl;
    if (on) {
        SocketConnection::addCmdListener<MysticalCampaignFullStarGotSrvPtl>(
            feature(), {this, &FullStarMediator::onFullStarGot, &FullStarMediator::onDropped});
        SocketConnection::addCmdListener<ReturnStarPrizeInfoSrvPtl>(
            feature(), {this, &FullStarMediator::onLadder, &FullStarMediator::onDropped});
    } else {
        SocketConnection::removeCmdListener(this, &FullStarMediator::onFullStarGot);
        SocketConnection::removeCmdListener(this, &FullStarMediator::onLadder);
    }
}

void FullStarMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("FullStar_ui") : nullptr;
    if (!art) platform::logWarning("full stars: the art has no FullStar_ui; the ladder shows an empty popup");
    view = basic::BasicView::create<FullStarView>(shared_from_this(), art);
    // Kept hidden until the ladder arrives, so the player never sees an unfilled popup; onLadder
    // also reads this flag to recognise the first reply.
    view->setVisible(false);
    if (layer) layer->addChild(view);
    // Listening starts before the request goes out, so its reply cannot come in unheard.
    listen(true);
    GameLogic::ReqStarAwardPrizeCntPtl request;
    SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

void FullStarMediator::openMediator(com::RecordPtr body) { basic::BasicMediator::openMediator(std::move(body)); }

void FullStarMediator::closeMediator() {
    listen(false);
    basic::BasicMediator::closeMediator();
}

void FullStarMediator::onRemove() {
    listen(false);
    // The view is destroyed before the base class does its own removal, while the view pointer can
    // still be read here.
    if (auto v = starView()) v->destroy();
    basic::BasicMediator::onRemove();
}

void FullStarMediator::onLadder(GameLogic::ReturnStarPrizeInfoSrvPtl& msg) {
    bool ready = false;
    // One prize in state 1 is enough: states 2, 1, 0 give true, while 2, 0, 0 or an empty ladder
    // give false. The result is sent out even when there is no view.
    for (const auto& p : msg.prizes) ready = ready || p.state == 1;
    sendNotification(std::string(shareDataModule::ShareDataProxy::PROTOCOL_FULLSTARCALLBACK), ready);
    if (auto v = starView()) {
        v->drawAllData(msg.prizes, msg.myStar);
        // True only for the first reply, so a refreshed ladder does not replay the opening
        // animation.
        if (!v->visible()) {
            openMediator();
            v->setVisible(true);
            v->showAni();
        }
    }
    utils::LoadingBar::hide();
}

void FullStarMediator::onDropped() { utils::LoadingBar::hide(); }

void FullStarMediator::onFullStarGot(GameLogic::MysticalCampaignFullStarGotSrvPtl& msg) {
    campaign_.refreshAwardBox(msg.id);
    closeMediator();
    utils::LoadingBar::hide();
}

}  // namespace fullStars
