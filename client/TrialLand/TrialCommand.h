#pragma once
// TrialCommand: the trial land's command. CREATE registers the proxy (once
// for the run: it stays when the screen closes) and the mediator.
#include "client/basic/BasicCommand.h"

namespace TrialLand {

class TrialCommand : public basic::BasicCommand {
public:
    using basic::BasicCommand::BasicCommand;

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace TrialLand
