#pragma once
// AsgardCommand: CREATE registers the cultivation's proxy once per run (it
// outlives the screen with the report and the show flag) and a new mediator,
// handed the run's tutorial; it registers the cultivation's message classes.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace asgard {

class AsgardCommand : public basic::BasicCommand {
public:
    explicit AsgardCommand(platform::Services& run);

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace asgard
