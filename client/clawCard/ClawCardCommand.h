#pragma once
// ClawCardCommand: CREATE registers the hall's proxy (once: a proxy kept from
// an earlier opening stays) and its mediator. Closing the hall keeps both the
// command and the proxy.
#include "client/basic/BasicCommand.h"

namespace clawCard {

class ClawCardCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace clawCard
