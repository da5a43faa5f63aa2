#pragma once
// GonggaoCommand: the announcement board has no proxy; CREATE registers the
// board's mediator only.
#include "client/basic/BasicCommand.h"

namespace gonggao {

class GonggaoCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace gonggao
