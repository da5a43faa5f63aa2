#pragma once
// TipCommand: registers the tip service (its proxy holds only names).
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}  // namespace platform

namespace tip {

class TipCommand : public basic::BasicCommand {
public:
    // A command of the run whose services these are: its mediator takes the
    // run's tutorial and rename panel ports (MissingPort without them).
    explicit TipCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace tip
