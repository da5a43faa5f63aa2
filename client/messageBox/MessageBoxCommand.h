#pragma once
// MessageBoxCommand: registers the message-box service's proxy and mediator.
#include "client/basic/BasicCommand.h"

namespace messageBox {

class MessageBoxCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace messageBox
