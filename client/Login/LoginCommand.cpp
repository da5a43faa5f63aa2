#include "client/Login/LoginCommand.h"

#include "client/Login/AccountWeb.h"
#include "client/Login/LoginMediator.h"
#include "client/Login/LoginProxy.h"
#include "client/Login/LoginServices.h"
#include "platform/loop/Services.h"

namespace Login {

std::shared_ptr<basic::BasicProxy> LoginCommand::createProxy() { return std::make_shared<LoginProxy>(); }

std::shared_ptr<basic::BasicMediator> LoginCommand::createMediator(com::RecordPtr body) {
    // The screen cannot log in without the account API (MissingService when
    // the start-up did not provide it); a run without private storage keeps
    // no login.
    return std::make_shared<LoginMediator>(std::move(body), run_.need<AccountWeb>(), run_.lookup<LoginStorage>());
}

}  // namespace Login
