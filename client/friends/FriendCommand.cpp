/*
 * Builds the proxy and the mediator for the friends screen, handing the registered proxy to the
 * mediator.
 */
#include "client/friends/FriendCommand.h"

#include "client/basic/Module.h"
#include "client/friends/FriendMediator.h"
#include "client/friends/FriendProxy.h"

namespace friends {

std::shared_ptr<basic::BasicProxy> FriendCommand::createProxy() { return std::make_shared<FriendProxy>(); }

std::shared_ptr<basic::BasicMediator> FriendCommand::createMediator(com::RecordPtr body) {
    // The cast gives null if the proxy found is not a FriendProxy.
    auto proxy = std::dynamic_pointer_cast<FriendProxy>(utils::Module::RetrieveProxy(FriendProxy::NAME));
    return std::make_shared<FriendMediator>(run_, std::move(proxy), std::move(body));
}

}  // namespace friends
