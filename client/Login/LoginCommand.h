#pragma once
// The login module's command: registers LoginProxy and LoginMediator.
#include "client/basic/BasicCommand.h"

namespace Login {

class LoginCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace Login
