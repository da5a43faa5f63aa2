#pragma once
// ClawCardCommand: CREATE registers the hall's proxy (once: a proxy kept from
// an earlier opening stays) and its mediator. Closing the hall keeps both the
// command and the proxy. The mediator gets the run's guide runner, when the
// run has one, for the hall's feature guide.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace clawCard {

class ClawCardCommand : public basic::BasicCommand {
public:
    ClawCardCommand() = default;
    explicit ClawCardCommand(platform::Services& run) : run_(&run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services* run_ = nullptr;
};

}  // namespace clawCard
