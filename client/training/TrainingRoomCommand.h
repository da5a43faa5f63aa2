#pragma once
// TrainingRoomCommand: the pool keeps no data of its own (its state is the
// shared store's); CREATE registers its mediator, handed the run's tutorial.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace training {

class TrainingRoomCommand : public basic::BasicCommand {
public:
    explicit TrainingRoomCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace training
