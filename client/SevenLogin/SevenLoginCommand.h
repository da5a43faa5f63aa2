#pragma once
// SevenLoginCommand: CREATE registers the seven-day login's proxy and its mediator.
#include "client/basic/BasicCommand.h"

namespace SevenLogin {

class SevenLoginCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace SevenLogin
