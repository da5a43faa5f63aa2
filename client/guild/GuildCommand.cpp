/*
 * Builds the guild's proxy and mediator when the module is created. The proxy is skipped if one is
 * already registered, so its state carries over, while the mediator is new each time.
 */
#include "client/guild/GuildCommand.h"

#include "client/basic/Module.h"
#include "client/guild/GuildMediator.h"
#include "client/guild/GuildProxy.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace guild {

std::shared_ptr<basic::BasicProxy> GuildCommand::createProxy() {
    if (utils::Module::HasProxy(GuildProxy::NAME)) return nullptr;
    return std::make_shared<GuildProxy>();
}

std::shared_ptr<basic::BasicMediator> GuildCommand::createMediator(com::RecordPtr body) {
    // Both ports are optional: a run without them gives the mediator null pointers.
    auto* ports = run_.find<platform::Ports>();
    return std::make_shared<GuildMediator>(
        std::move(body), ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr,
        ports && ports->has<client::BattleFlowPort>() ? ports->find<client::BattleFlowPort>() : nullptr);
}

}  // namespace guild
