/*
 * Supplies the result screen's data-less proxy and its mediator to the basic command.
 */
#include "client/FightResult/FightResultCommand.h"

#include "client/FightResult/FightResultMediator.h"
#include "client/FightResult/FightResultProxy.h"
#include "client/FightResult/ResultPorts.h"
#include "platform/loop/Ports.h"

namespace FightResult {

std::shared_ptr<basic::BasicProxy> FightResultCommand::createProxy() { return std::make_shared<FightResultProxy>(); }

// Ports are taken here, not at construction, so the required ones must be provided by the time the
// mediator is made.
std::shared_ptr<basic::BasicMediator> FightResultCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<FightResultMediator>(std::move(body), ResultPorts::take(run_.ensure<platform::Ports>()));
}

}  // namespace FightResult
