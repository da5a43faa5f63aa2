#pragma once
// ActivityCommand: the activity hub has no proxy; CREATE registers its
// mediator, handed the run's guide runner when the run has one.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace activity {

class ActivityCommand : public basic::BasicCommand {
public:
    explicit ActivityCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace activity
