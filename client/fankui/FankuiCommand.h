#pragma once
// FankuiCommand: registers the feedback screen's proxy and mediator, and its
// reply classes with the message registry.
#include "client/basic/BasicCommand.h"

namespace fankui {

class FankuiCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace fankui
