/*
 * Supplies the base command with the workshop's two halves: a proxy built without arguments, and a
 * mediator that takes over the open body and the run.
 */
#include "client/cardUpgrade/CardUpgradeCommand.h"

#include "client/cardUpgrade/CardUpgradeMediator.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"

namespace cardUpgrade {

std::shared_ptr<basic::BasicProxy> CardUpgradeCommand::createProxy() { return std::make_shared<CardUpgradeProxy>(); }

std::shared_ptr<basic::BasicMediator> CardUpgradeCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<CardUpgradeMediator>(std::move(body), run_);
}

}  // namespace cardUpgrade
