#include "client/fullStars/FullStarCommand.h"

#include "client/fullStars/FullStarMediator.h"

namespace fullStars {

std::shared_ptr<basic::BasicMediator> FullStarCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<FullStarMediator>(std::move(body));
}

}  // namespace fullStars
