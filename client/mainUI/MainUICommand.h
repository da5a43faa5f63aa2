#pragma once
// MainUICommand: CREATE sends PROXY then MEDIATOR; PROXY registers the town
// proxy (an existing one stays), MEDIATOR the town mediator with the body.
#include "client/basic/BasicCommand.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"

namespace mainUI {

class MainUICommand : public basic::BasicCommand {
public:
    static platform::CommandFactory factory();

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace mainUI
