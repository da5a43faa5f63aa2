#pragma once
// The network module's command: CREATE registers the proxy, then the mediator.
#include "client/basic/BasicCommand.h"

namespace NetManager {

class NetManagerCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace NetManager
