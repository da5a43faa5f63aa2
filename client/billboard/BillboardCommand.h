#pragma once
// BillboardCommand: the leaderboards have no proxy; CREATE registers the
// mediator with the opening body.
#include "client/basic/BasicCommand.h"

namespace billboard {

class BillboardCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace billboard
