#pragma once
// MainUICommand: CREATE sends PROXY then MEDIATOR; PROXY registers the town
// proxy (an existing one stays), MEDIATOR the town mediator with the body and
// the ports of the run the command is made for.
#include "client/basic/BasicCommand.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"

namespace platform {
class Services;
}  // namespace platform

namespace mainUI {

class MainUICommand : public basic::BasicCommand {
public:
    explicit MainUICommand(platform::Services& run) : run_(run) {}
    // Makes the command for the run whose services these are.
    static platform::CommandFactory factory(platform::Services& run);

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace mainUI
