/*
 * Builds the screen's proxy and mediator and registers the reply classes just before the mediator
 * exists, so they are known before its opening sends the first request.
 */
#include "client/fankui/FankuiCommand.h"

#include "client/fankui/FankuiMediator.h"
#include "client/fankui/FankuiProxy.h"
#include "client/fankui/net/FankuiProtocols.h"

namespace fankui {

std::shared_ptr<basic::BasicProxy> FankuiCommand::createProxy() { return std::make_shared<FankuiProxy>(); }

std::shared_ptr<basic::BasicMediator> FankuiCommand::createMediator(com::RecordPtr body) {
    registerFankuiProtocols();
    return std::make_shared<FankuiMediator>(std::move(body));
}

}  // namespace fankui
