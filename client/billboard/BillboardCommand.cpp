/*
 * Creates the leaderboards' mediator for an opening and moves the opening body into it.
 */
#include "client/billboard/BillboardCommand.h"

#include "client/billboard/BillboardMediator.h"

namespace billboard {

std::shared_ptr<basic::BasicMediator> BillboardCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<BillboardMediator>(std::move(body));
}

}  // namespace billboard
