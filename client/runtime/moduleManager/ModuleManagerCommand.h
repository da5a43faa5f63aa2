#pragma once
// ModuleManagerCommand: registers the module manager's proxy and mediator.
#include "platform/mvc/Command.h"

namespace platform {
class Notification;
class Services;
}  // namespace platform

namespace runtime {

// CREATE sends PROXY then MEDIATOR; PROXY registers the proxy, MEDIATOR the
// mediator with the body.
class ModuleManagerCommand : public platform::Command {
public:
    // A command of the run; its mediator is that run's.
    explicit ModuleManagerCommand(platform::Services& run) : run_(run) {}
    void execute(platform::Notification& notification) override;

private:
    platform::Services& run_;
};

}  // namespace runtime
