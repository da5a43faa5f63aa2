#pragma once
// The server choice module's command: registers only ChooseServersMediator.
#include "client/basic/BasicCommand.h"

namespace ChooseServers {

class ChooseServersCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace ChooseServers
