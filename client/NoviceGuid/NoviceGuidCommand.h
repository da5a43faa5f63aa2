#pragma once
// NoviceGuidCommand: creates the tutorial's proxy and mediator (CREATE sends
// PROXY, then MEDIATOR). The tutorial is created once the configuration
// archive is in and is never opened as a screen.
#include <memory>

#include "client/basic/BasicCommand.h"

namespace NoviceGuid {

class NoviceGuidCommand : public basic::BasicCommand {
public:
    static std::unique_ptr<platform::Command> make();

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace NoviceGuid
