#pragma once
// The server choice module's command: registers only ChooseServersMediator,
// with the recent servers' storage of the run the command is made for.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}  // namespace platform

namespace ChooseServers {

class ChooseServersCommand : public basic::BasicCommand {
public:
    explicit ChooseServersCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace ChooseServers
