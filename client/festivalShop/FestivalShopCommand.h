#pragma once
// FestivalShopCommand: CREATE makes the festival shop's proxy and its
// mediator; the mediator removes both and this command when the shop closes.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace festivalShop {

class FestivalShopCommand : public basic::BasicCommand {
public:
    explicit FestivalShopCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace festivalShop
