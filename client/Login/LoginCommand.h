#pragma once
// The login module's command: registers LoginProxy and LoginMediator, the
// mediator with the account API and the private storage of the run the
// command is made for.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}  // namespace platform

namespace Login {

class LoginCommand : public basic::BasicCommand {
public:
    explicit LoginCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace Login
