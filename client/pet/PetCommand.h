#pragma once
// PetCommand: CREATE registers a new PetProxy and a new PetMediator (the house
// starts over at every opening; its mediator removes both when it closes).
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace pet {

class PetCommand : public basic::BasicCommand {
public:
    explicit PetCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace pet
