#include "client/NoviceGuid/NoviceGuidMediator.h"

#include <exception>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "client/NoviceGuid/guide/GuideManager.h"
#include "client/NoviceGuid/protocol/NoviceGuidProtocols.h"
#include "client/basic/Module.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace NoviceGuid {

using utils::Module;

namespace {

// The body of a registry message, parsed into `out`; false (logged) when the
// body does not hold the message.
template <class T>
bool parseInto(platform::Notification& n, T& out, const char* what) {
    const auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
    if (!message || !*message) {
        platform::logWarning(std::string("tutorial: ") + what + " without a message; dropped");
        return false;
    }
    if ((*message)->clientData) out.clientData = std::make_shared<platform::ByteArray>(*(*message)->clientData);
    try {
        out.getData();
        return true;
    } catch (const std::exception& e) {
        platform::logWarning(std::string("tutorial: ") + what + " dropped: " + e.what());
        return false;
    }
}

}  // namespace

NoviceGuidMediator::NoviceGuidMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)) {}

void NoviceGuidMediator::onRegister() {
    keepMode = true;
    isRemoveCommand = true;
    basic::BasicMediator::onRegister();
    auto net = std::dynamic_pointer_cast<NetManager::NetManagerMediator>(
        Module::GetMediator(utils::ModuleDefined::NetManagerModule));
    if (!net) {
        platform::logWarning("tutorial: no network module; the guide information is not heard");
        return;
    }
    net->addProtocolNotifiy(GUIDE_INFO, std::string(GuideInfoResponse));
    net->addProtocolNotifiy(GUIDE_UPDATE, std::string(GuideUpdateResponse));
}

std::vector<std::string> NoviceGuidMediator::listNotificationInterests() const {
    return {std::string(NoviceGuidProxy::NEWGUIDE_ON), std::string(NoviceGuidProxy::NEWGUIDE_OVER),
            std::string(GuideInfoResponse), std::string(GuideUpdateResponse), std::string(NoviceGuid_DESTORY)};
}

void NoviceGuidMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == NoviceGuidProxy::NEWGUIDE_ON) {
        Module::SendNotification(Module::Module_Opened,
                                 std::static_pointer_cast<basic::BasicMediator>(shared_from_this()));
    } else if (name == NoviceGuidProxy::NEWGUIDE_OVER) {
        Module::SendNotification(Module::Module_Closed,
                                 std::static_pointer_cast<basic::BasicMediator>(shared_from_this()));
    } else if (name == GuideInfoResponse) {
        NoviceGuidInfoResponseProtocol info;
        if (!parseInto(n, info, "guide information (4454)")) return;
        if (auto proxy = std::dynamic_pointer_cast<NoviceGuidProxy>(Module::RetrieveProxy(NoviceGuidProxy::NAME)))
            proxy->needNewPlayerGuid(info.step);
    } else if (name == GuideUpdateResponse) {
        NoviceGuidUpdateResponseProtocol update;
        parseInto(n, update, "guide update (4453)");
    } else if (name == NoviceGuid_DESTORY) {
        if (auto* runner = platform::lookupService<guide::GuideManager>()) {
            runner->drama().hide();
            runner->hideScreenMask();
        }
    }
}

}  // namespace NoviceGuid
