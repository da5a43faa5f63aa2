#pragma once
// HireCommand: PROXY registers the formation's proxy with the open body
// (unless one is registered), MEDIATOR a new mediator with the body, the run,
// the run's mail writer for the write-mail popup, and the run's tutorial and
// guide runner for the screen's guide steps (each none where the run lacks it).
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace hire {

class HireCommand : public basic::BasicCommand {
public:
    explicit HireCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
    com::RecordPtr body_;
};

}  // namespace hire
