#pragma once
// MailCommand: registers the mail's proxy (once; it outlives the window) and
// its mediator.
#include "client/basic/BasicCommand.h"

namespace mail {

class MailCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace mail
