/*
 * Makes the network module's proxy and mediator for the base command; the mediator gets this run's
 * services and takes over the record passed in.
 */
#include "client/NetManager/NetManagerCommand.h"

#include "client/NetManager/NetManagerMediator.h"
#include "client/NetManager/NetManagerProxy.h"

namespace NetManager {

std::shared_ptr<basic::BasicProxy> NetManagerCommand::createProxy() { return std::make_shared<NetManagerProxy>(); }

std::shared_ptr<basic::BasicMediator> NetManagerCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<NetManagerMediator>(run_, std::move(body));
}

}  // namespace NetManager
