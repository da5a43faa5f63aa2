#include "client/ChooseServers/ChooseServersCommand.h"

#include "client/ChooseServers/ChooseServersMediator.h"

namespace ChooseServers {

std::shared_ptr<basic::BasicMediator> ChooseServersCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<ChooseServersMediator>(std::move(body));
}

}  // namespace ChooseServers
