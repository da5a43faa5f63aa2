#pragma once
// The network module's command: CREATE registers the proxy, then the mediator.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace NetManager {

class NetManagerCommand : public basic::BasicCommand {
public:
    // A command of the run; its mediator is that run's.
    explicit NetManagerCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace NetManager
