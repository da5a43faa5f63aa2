#pragma once
// FighterSweepCommand: CREATE registers the sweep popup's mediator first and
// its proxy after it, both with the opening body.
#include "client/basic/BasicCommand.h"

namespace fighterSweep {

class FighterSweepCommand : public basic::BasicCommand {
public:
    void execute(platform::Notification& notification) override;

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace fighterSweep
