#pragma once
// FunctionControlerCommand: creates the feature guides' proxy and mediator
// (CREATE sends PROXY, then MEDIATOR), right after the tutorial's.
#include <memory>

#include "client/basic/BasicCommand.h"

namespace FunctionControler {

class FunctionControlerCommand : public basic::BasicCommand {
public:
    static std::unique_ptr<platform::Command> make();

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace FunctionControler
