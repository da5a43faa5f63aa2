#pragma once
// SarvekRoadCommand: the expedition road's command. CREATE registers the proxy
// (once for the run: it stays when the screen closes) and the mediator.
#include "client/basic/BasicCommand.h"

namespace sarvekRoad {

class SarvekRoadCommand : public basic::BasicCommand {
public:
    using basic::BasicCommand::BasicCommand;

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace sarvekRoad
