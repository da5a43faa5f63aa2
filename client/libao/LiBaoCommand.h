#pragma once
// LiBaoCommand: CREATE registers the gift packs' proxy and then a new mediator.
#include "client/basic/BasicCommand.h"

namespace libao {

class LiBaoCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace libao
