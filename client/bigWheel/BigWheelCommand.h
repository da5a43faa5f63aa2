#pragma once
// BigWheelCommand: CREATE registers the big wheel's proxy (once) and its mediator.
#include "client/basic/BasicCommand.h"

namespace bigWheel {

class BigWheelCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace bigWheel
