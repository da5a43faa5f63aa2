#pragma once
// The role-creation module's command: registers ChuangJian1Proxy and ChuangJian1Mediator.
#include "client/basic/BasicCommand.h"

namespace chuangJian1 {

class ChuangJian1Command : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace chuangJian1
