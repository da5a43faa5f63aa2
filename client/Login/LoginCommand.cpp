#include "client/Login/LoginCommand.h"

#include "client/Login/LoginMediator.h"
#include "client/Login/LoginProxy.h"

namespace Login {

std::shared_ptr<basic::BasicProxy> LoginCommand::createProxy() { return std::make_shared<LoginProxy>(); }

std::shared_ptr<basic::BasicMediator> LoginCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<LoginMediator>(std::move(body));
}

}  // namespace Login
