#include "client/shareDataModule/ShareDataCommand.h"

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/mvc/Notification.h"

namespace shareDataModule {

using utils::Module;

void ShareDataCommand::execute(platform::Notification& n) {
    const std::string& type = n.type();
    if (type == Module::PROXY) {
        if (!Module::HasProxy(ShareDataProxy::NAME)) Module::RegisterProxy(std::make_shared<ShareDataProxy>());
        return;
    }
    auto store = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
    if (!store) return;
    com::RecordPtr record;
    if (auto* r = n.bodyAs<com::RecordPtr>()) record = *r;
    std::shared_ptr<GameLogic::ClientProtocol> message;
    if (auto* m = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>()) message = *m;

    if (type == ShareDataProxy::REQ_LOGIN) {
        store->requestLogin(record);
    } else if (type == ShareDataProxy::OPEN_CHARGE_CONFIRM) {
        store->openChargeDailog(record);
    } else if (type == ShareDataProxy::SERVER_TIME) {
        store->saveServerTime(message);
    } else if (type == ShareDataProxy::SHOW_GONGGAO) {
        store->showGonggao(message);
    } else if (type == ShareDataProxy::AreanChallengeFaild_RESP) {
        store->processFailedEnterBattle(message);
    } else if (type == ShareDataProxy::CHAT_INFO || type == ShareDataProxy::SHOW_ITEM_INFO) {
        store->saveChatInfo(message);
    } else if (type == ShareDataProxy::ANNOUNCE_INFO) {
        store->saveAnnounceInfo(message);
    } else if (type == ShareDataProxy::ENGNotifyResp) {
        store->setRamenCountdown(message);
    } else if (type == ShareDataProxy::HelperInfoResp) {
        Module::SendNotification(ShareDataProxy::HelperInfoResp, message);
    } else if (type == ShareDataProxy::FunctionInfoResponse) {
        store->onFunctionInfoResponse(message);
    } else if (type == ShareDataProxy::FunctionOpenResponse) {
        store->onFunctionOpenResponse(message);
    } else if (type == ShareDataProxy::AreanBillboard_INFO_RESP) {
        Module::SendNotification(ShareDataProxy::AreanBillboard_INFO_RESP, message);
        store->onArena(message);
    }
}

}  // namespace shareDataModule
