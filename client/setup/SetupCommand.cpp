/*
 * Creates the settings screen's mediator and hands it the command's body.
 */
#include "client/setup/SetupCommand.h"

#include "client/setup/SetupMediator.h"

namespace setup {

std::shared_ptr<basic::BasicMediator> SetupCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<SetupMediator>(std::move(body));
}

}  // namespace setup
