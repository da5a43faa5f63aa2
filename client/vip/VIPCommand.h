#pragma once
// VIPCommand: CREATE makes the VIP proxy (once: it stays registered with the
// level shown last) and a new mediator for each opening.
#include "client/basic/BasicCommand.h"

namespace vip {

class VIPCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace vip
