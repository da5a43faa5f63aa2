/*
 * Supplies the mediator of the level-up popup's command, handing the opening record over to it.
 */
#include "client/popup/UpgradeCommand.h"

#include "client/popup/UpgradeMediator.h"

namespace popup {

std::shared_ptr<basic::BasicMediator> UpgradeCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<UpgradeMediator>(std::move(body));
}

}  // namespace popup
