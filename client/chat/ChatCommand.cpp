/*
 * Makes the chat's proxy and its mediator. The mediator's proxy is looked up by name, so it has to
 * be registered already to be found.
 */
#include "client/chat/ChatCommand.h"

#include "client/basic/Module.h"
#include "client/chat/ChatMediator.h"
#include "client/chat/ChatProxy.h"

namespace chat {

std::shared_ptr<basic::BasicProxy> ChatCommand::createProxy() { return std::make_shared<ChatProxy>(); }

std::shared_ptr<basic::BasicMediator> ChatCommand::createMediator(com::RecordPtr body) {
    auto proxy = std::dynamic_pointer_cast<ChatProxy>(utils::Module::RetrieveProxy(ChatProxy::NAME));
    return std::make_shared<ChatMediator>(run_, std::move(proxy), std::move(body));
}

}  // namespace chat
