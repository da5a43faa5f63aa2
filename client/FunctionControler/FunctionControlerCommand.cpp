/*
 * Supplies the command's factory and the two hooks that build the proxy and the mediator of the
 * feature guides.
 */
#include "client/FunctionControler/FunctionControlerCommand.h"

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/FunctionControler/net/ReportSysGuidProtocol.h"
#include "client/NetManager/ProtocolInspector.h"

namespace FunctionControler {

std::unique_ptr<platform::Command> FunctionControlerCommand::make() {
    return std::make_unique<FunctionControlerCommand>();
}

std::shared_ptr<basic::BasicProxy> FunctionControlerCommand::createProxy() {
    // Done in the proxy's hook, which runs ahead of the mediator's, so the report class is
    // registered before the mediator's finishStep() can send one.
    NetManager::ProtocolInspector::registerClass<ReportSysGuidProtocol>("ReportSysGuidProtocol");
    return std::make_shared<FunctionControlerProxy>();
}

std::shared_ptr<basic::BasicMediator> FunctionControlerCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<FunctionControlerMediator>(std::move(body));
}

}  // namespace FunctionControler
