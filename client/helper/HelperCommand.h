#pragma once
// HelperCommand: registers the daily helper's proxy and mediator, and its
// reply class with the message registry.
#include "client/basic/BasicCommand.h"

namespace helper {

class HelperCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace helper
