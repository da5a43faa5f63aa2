/*
 * Creates the proxy and mediator of the message-box service for the base command, moving the
 * request record on into the mediator's constructor.
 */
#include "client/messageBox/MessageBoxCommand.h"

#include "client/messageBox/MessageBoxMediator.h"
#include "client/messageBox/MessageBoxProxy.h"

namespace messageBox {

std::shared_ptr<basic::BasicProxy> MessageBoxCommand::createProxy() { return std::make_shared<MessageBoxProxy>(); }

std::shared_ptr<basic::BasicMediator> MessageBoxCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<MessageBoxMediator>(std::move(body));
}

}  // namespace messageBox
