/*
 * Builds the viewer's mediator for the base command, handing the opening body on by move.
 */
#include "client/Strategy/StrategyCommand.h"

#include "client/Strategy/StrategyMediator.h"

namespace Strategy {

std::shared_ptr<basic::BasicMediator> StrategyCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<StrategyMediator>(std::move(body));
}

}  // namespace Strategy
