#pragma once
// OpActivityCommand: CREATE registers the events screen's proxy (once) and
// its mediator.
#include "client/basic/BasicCommand.h"

namespace OpActivity {

class OpActivityCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace OpActivity
