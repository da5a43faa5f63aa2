/*
 * Builds the help screen's mediator and hands it the opening record.
 */
#include "client/help/HelpCommand.h"

#include "client/help/HelpMediator.h"

namespace help {

std::shared_ptr<basic::BasicMediator> HelpCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<HelpMediator>(std::move(body));
}

}  // namespace help
