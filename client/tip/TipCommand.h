#pragma once
// TipCommand: registers the tip service (its proxy holds only names).
#include "client/basic/BasicCommand.h"
#include "client/tip/TipSend.h"

namespace platform {
class Services;
}  // namespace platform

namespace tip {

class TipCommand : public basic::BasicCommand {
public:
    // A command of the run whose services these are: its mediator takes the
    // run's tutorial and rename panel ports (MissingPort without them), and
    // its tips' requests leave through `send` (empty: the game socket).
    explicit TipCommand(platform::Services& run, TipRun::Send send = {}) : run_(run), send_(std::move(send)) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
    TipRun::Send send_;
};

}  // namespace tip
