#pragma once
// FortuneCatCommand: CREATE registers the fortune cat's proxy (once) and
// makes its mediator with the tutorial port and the sound port of the run.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace fortunecat {

class FortuneCatCommand : public basic::BasicCommand {
public:
    explicit FortuneCatCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace fortunecat
