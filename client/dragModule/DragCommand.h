#pragma once
// DragCommand: registers the drag service's proxy and mediator.
#include "client/basic/BasicCommand.h"

namespace dragModule {

class DragCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace dragModule
