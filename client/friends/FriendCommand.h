#pragma once
// FriendCommand: registers the friends' proxy (once; it outlives the window)
// and the window's mediator, made with the run.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace friends {

class FriendCommand : public basic::BasicCommand {
public:
    explicit FriendCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace friends
