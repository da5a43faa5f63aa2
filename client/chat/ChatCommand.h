#pragma once
// ChatCommand: registers the chat's proxy (once; it outlives the window) and
// its mediator, made with the run.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace chat {

class ChatCommand : public basic::BasicCommand {
public:
    explicit ChatCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace chat
