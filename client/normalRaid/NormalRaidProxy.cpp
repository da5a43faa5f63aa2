/*
 * Handles five campaign replies from the server, updating shared state where a reply carries any
 * and then notifying the rest of the client. A stage list goes into the campaign store first, and
 * the store's chapter then becomes the current chapter of the shared data. A later attempt reset
 * edits the stages of that current chapter, so it depends on a stage list having arrived. The
 * listeners are tied to registration because the connection calls back into this object.
 */
#include "client/normalRaid/NormalRaidProxy.h"
#include "client/normalRaid/NormalRaidFeature.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace normalRaid {

using GameLogic::SocketConnection;

std::shared_ptr<shareDataModule::ShareDataProxy> sharedData() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

NormalRaidProxy::NormalRaidProxy(GameLogic::NormalRaidManager& store)
    : basic::BasicProxy(std::string(NAME)), store_(store) {}

void NormalRaidProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void NormalRaidProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

// One list of handlers serves both adding and removing, so a handler added here is also taken off
// again in onRemove. The lambda is generic because each handler has its own message type.
void NormalRaidProxy::listen(bool on) {
    const auto listen = [this, on](auto method) {
        if (on)
            SocketConnection::addCmdListener(feature(), GameLogic::MessageHandler(this, method));
        else
            SocketConnection::removeCmdListener(this, method);
    };
    listen(&NormalRaidProxy::onChapterList);
    listen(&NormalRaidProxy::onStageList);
    listen(&NormalRaidProxy::onStarNotice);
    listen(&NormalRaidProxy::onVigourBought);
    listen(&NormalRaidProxy::onResetTimes);
}

void NormalRaidProxy::onChapterList(GameLogic::MysticalCampaignInfoSrvPtl&) {
    // The shared player data has stored the list before this listener runs.
    if (store_.Chapters()) sendNotification(std::string(SHOW_CHAPTERMAP));
}

void NormalRaidProxy::onStageList(GameLogic::ReturnMysticalDupInfoPtl& msg) {
    if (!msg.difficult) return;  // an empty body carries no stage list
    auto* store = &store_;
    // A chapter outside the list was dropped, with its warning, by the shared
    // data's reader of the same body.
    if (!store->fillDupinfoByChapterId(msg.chapterId, msg.difficult)) return;
    // Read after the fill has succeeded, so the chapter published here belongs to the reply just
    // handled. Shared data is set before the notification, so receivers can rely on both.
    auto chapter = store->getChapterInfoByChapterId(msg.chapterId);
    if (auto s = sharedData()) s->chapter = chapter;
    sendNotification(std::string(SHOW_RAIDMAP), com::makeRecord({{"chapterInfo", chapter}}));
}

void NormalRaidProxy::onStarNotice(GameLogic::ReturnStarAwardSimpeInfoSrvPtl& msg) {
    sendNotification(std::string(shareDataModule::ShareDataProxy::PROTOCOL_FULLSTARCALLBACK), msg.isget);
}

void NormalRaidProxy::onVigourBought(GameLogic::ReturnBuyVigourResSrvPtl& msg) {
    // The reply's type is used as a stage id. Zero or less starts no challenge and leaves curDupId
    // as it was.
    if (msg.type <= 0) return;
    if (auto s = sharedData()) s->curDupId = msg.type;
    sendNotification(std::string(shareDataModule::ShareDataProxy::CONST_REQ_FIGHTERCHALLENGE), msg.type);
}

void NormalRaidProxy::onResetTimes(GameLogic::ReturnResetFightTimesResultSrvPtl& msg) {
    // The stage record is changed before the notification, so a receiver that redraws from it sees
    // the new counts.
    updateFightTime(msg.id, msg.fighttimes, msg.rsttimes, msg.rstCost);
    sendNotification(std::string(CONST_RESET_FIGHTTIMES),
                     std::make_shared<GameLogic::ReturnResetFightTimesResultSrvPtl>(msg));
}

void NormalRaidProxy::updateFightTime(std::int32_t id, std::int32_t time, std::int32_t rsttimes, std::int32_t rstcost) {
    auto s = sharedData();
    // Without a current chapter that has its stages loaded, the reset changes no record;
    // onResetTimes still notifies.
    if (!s || !s->chapter || !s->chapter->difficulty) return;
    for (const auto& section : s->chapter->difficulty->sections) {
        if (section && section->id == id) {
            section->fighttimes = time;
            section->rsttimes = rsttimes;
            section->rstCost = rstcost;
            return;
        }
    }
}

}  // namespace normalRaid
