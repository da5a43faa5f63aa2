#pragma once
// TrialCommand: the trial land's command. CREATE registers the proxy (once
// for the run: it stays when the screen closes) and the mediator, which tells
// the run's battle flow the side a mountain trial's battle counts.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace TrialLand {

class TrialCommand : public basic::BasicCommand {
public:
    explicit TrialCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace TrialLand
