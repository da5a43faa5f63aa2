/*
 * Registers the shared store or passes a request on to it, chosen by the notification's type.
 * Requests that arrive before the store is registered are dropped silently.
 */
#include "client/shareDataModule/ShareDataCommand.h"

#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/mvc/Notification.h"

namespace shareDataModule {

using utils::Module;

void ShareDataCommand::execute(platform::Notification& n) {
    const std::string& type = n.type();
    if (type == Module::PROXY) {
        // A repeated PROXY keeps the registered store and its data.
        if (!Module::HasProxy(ShareDataProxy::NAME)) Module::RegisterProxy(std::make_shared<ShareDataProxy>(run_));
        return;
    }
    auto store = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
    if (!store) return;
    // Stays null without a fitting body; requestLogin then makes a first login.
    com::RecordPtr record;
    if (auto* r = n.bodyAs<com::RecordPtr>()) record = *r;
    if (type == ShareDataProxy::REQ_LOGIN)
        store->requestLogin(record);
    else if (type == ShareDataProxy::OPEN_CHARGE_CONFIRM)
        store->openChargeDailog(record);
}

}  // namespace shareDataModule
