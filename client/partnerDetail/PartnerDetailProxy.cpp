/*
 * Translates three server replies into notifications, so that the mediator never deals with the
 * network messages. Listeners are added in onRegister and taken off in onRemove. Only the level-up
 * handler touches game data, and it does so before it notifies.
 */
#include "client/partnerDetail/PartnerDetailProxy.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/partnerDetail/PartnerDetailFeature.h"
#include "client/partnerDetail/net/PartnerMessages.h"
#include "client/utils/CommonUtils.h"

namespace partnerDetail {

using utils::Module;

PartnerDetailProxy::PartnerDetailProxy() : basic::BasicProxy(std::string(NAME)) {}

void PartnerDetailProxy::onRegister() {
    basic::BasicProxy::onRegister();
    using GameLogic::SocketConnection;
    // The three message types registered here are the same three that feature() lists with
    // basic::reads.
    SocketConnection::addCmdListener<ReturnUnlockTalentRstSrvPtl>(feature(),
                                                                  {this, &PartnerDetailProxy::onUnlockTalent});
    SocketConnection::addCmdListener<ReturnUpgradeFighterSrvPtl>(feature(),
                                                                 {this, &PartnerDetailProxy::onUpgradeFighter});
    SocketConnection::addCmdListener<ReturnPreViewFightLevelUpSrvPtl>(feature(),
                                                                      {this, &PartnerDetailProxy::onPreview});
}

// Mirrors onRegister: the listeners hold this object's pointer, so each one added there is removed
// here.
void PartnerDetailProxy::onRemove() {
    using GameLogic::SocketConnection;
    SocketConnection::removeCmdListener(this, &PartnerDetailProxy::onUnlockTalent);
    SocketConnection::removeCmdListener(this, &PartnerDetailProxy::onUpgradeFighter);
    SocketConnection::removeCmdListener(this, &PartnerDetailProxy::onPreview);
    basic::BasicProxy::onRemove();
}

// The result code is passed on as it came; the mediator decides what counts as success.
void PartnerDetailProxy::onUnlockTalent(ReturnUnlockTalentRstSrvPtl& message) {
    Module::SendNotification(PROTOCOL_UNLOCKTALENT, com::makeRecord({{"rst", message.rst}, {"pos", message.pos}}));
}

void PartnerDetailProxy::onUpgradeFighter(ReturnUpgradeFighterSrvPtl& message) {
    auto player = utils::CommonUtils::GetPlayer();
    std::shared_ptr<GameLogic::Fighter> main = player ? player->reelFighter : nullptr;
    // main points to the player's own fighter object, so these writes are already visible to
    // whoever reads the player when the notification arrives.
    if (main && main->guid == message.guid) {
        main->level = message.nowlv;
        main->exp = message.nowexp;
    } else {
        main.reset();  // another fighter's reply: nothing changes
    }
    // Sent even with a null fighter, because the mediator also hides the loading bar on this
    // notification.
    Module::SendNotification(PROTOCOL_UPGRADEFIGHTER, com::makeRecord({{"fighter", main}}));
}

void PartnerDetailProxy::onPreview(ReturnPreViewFightLevelUpSrvPtl& message) {
    Module::SendNotification(
        PROTOCOL_UPGRADEFIGHTER_PREVIEW,
        com::makeRecord({{"newExp", message.newexp}, {"newLv", message.newlv}, {"newNeedExp", message.newNeedExp}}));
}

}  // namespace partnerDetail
