#pragma once
// FullStarCommand: the star-prize popup has no proxy; CREATE registers its
// mediator with the opening body and the run's campaign store
// (platform::MissingService when the run has none).
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace fullStars {

class FullStarCommand : public basic::BasicCommand {
public:
    explicit FullStarCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace fullStars
