#pragma once
// SmithyCommand: PROXY registers the forge's proxy unless one is registered
// (its state and listeners stay for the run), MEDIATOR a new mediator with
// the open body.
#include "client/basic/BasicCommand.h"

namespace smithy {

class SmithyCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace smithy
