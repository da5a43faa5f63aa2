/*
 * Supplies the mine's proxy and mediator when its module is opened. The proxy is made only if none
 * is registered, while each opening gets a fresh mediator.
 */
#include "client/mine/MineCommand.h"

#include "client/basic/Module.h"
#include "client/mine/MineMediator.h"
#include "client/mine/MineProxy.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace mine {

std::shared_ptr<basic::BasicProxy> MineCommand::createProxy() {
    if (utils::Module::HasProxy(MineProxy::NAME)) return nullptr;
    return std::make_shared<MineProxy>();
}

std::shared_ptr<basic::BasicMediator> MineCommand::createMediator(com::RecordPtr body) {
    auto* ports = run_.find<platform::Ports>();
    // The port is looked up only if the run has it and stays null otherwise; the view tests its
    // role bar and tutorial, and the mediator its battle flow, before use.
    auto* roleBars = ports && ports->has<client::RoleBarPort>() ? ports->find<client::RoleBarPort>() : nullptr;
    auto* tutorial = ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr;
    auto* battles = ports && ports->has<client::BattleFlowPort>() ? ports->find<client::BattleFlowPort>() : nullptr;
    return std::make_shared<MineMediator>(std::move(body), roleBars, tutorial, battles);
}

}  // namespace mine
