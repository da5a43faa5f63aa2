#pragma once
// TeamInviteCommand: CREATE registers the inbox's proxy (once: it stays) and
// its mediator.
#include "client/basic/BasicCommand.h"

namespace teamInvite {

class TeamInviteCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace teamInvite
