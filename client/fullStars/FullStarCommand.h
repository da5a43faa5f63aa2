#pragma once
// FullStarCommand: the star-prize popup has no proxy; CREATE registers its
// mediator with the opening body.
#include "client/basic/BasicCommand.h"

namespace fullStars {

class FullStarCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace fullStars
