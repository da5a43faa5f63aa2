#pragma once
// SarvekRoadCommand: the expedition road's command. CREATE registers the proxy
// (once for the run: it stays when the screen closes) and the mediator, with
// the run's tutorial port for the road's feature guide.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace sarvekRoad {

class SarvekRoadCommand : public basic::BasicCommand {
public:
    // The run whose tutorial port the road's feature guide uses.
    explicit SarvekRoadCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace sarvekRoad
