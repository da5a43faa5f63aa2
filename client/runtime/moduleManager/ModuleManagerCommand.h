#pragma once
// ModuleManagerCommand: registers the module manager's proxy and mediator.
#include "platform/mvc/Command.h"

namespace platform {
class Notification;
}  // namespace platform

namespace runtime {

// CREATE sends PROXY then MEDIATOR; PROXY registers the proxy, MEDIATOR the
// mediator with the body.
class ModuleManagerCommand : public platform::Command {
public:
    void execute(platform::Notification& notification) override;
};

}  // namespace runtime
