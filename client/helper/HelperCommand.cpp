/*
 * Supplies the helper's proxy and mediator.
 */
#include "client/helper/HelperCommand.h"

#include "client/GameLogic/protocols/helper/HelperProtocols.h"
#include "client/helper/HelperMediator.h"
#include "client/helper/HelperProxy.h"

namespace helper {

std::shared_ptr<basic::BasicProxy> HelperCommand::createProxy() { return std::make_shared<HelperProxy>(); }

std::shared_ptr<basic::BasicMediator> HelperCommand::createMediator(com::RecordPtr body) {
    // Done before the mediator exists, because opening it sends the request whose reply needs the
    // registered class.
    registerHelperProtocols();
    return std::make_shared<HelperMediator>(std::move(body));
}

}  // namespace helper
