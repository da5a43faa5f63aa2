#include "client/ChooseServers/ChooseServersCommand.h"

#include "client/ChooseServers/ChooseServersMediator.h"
#include "client/ChooseServers/RecentServers.h"
#include "platform/loop/Services.h"

namespace ChooseServers {

std::shared_ptr<basic::BasicMediator> ChooseServersCommand::createMediator(com::RecordPtr body) {
    // A run without private storage keeps no recent servers.
    const RecentServersStorage* recent = run_.lookup<RecentServersStorage>();
    return std::make_shared<ChooseServersMediator>(std::move(body), recent ? &recent->storage : nullptr);
}

}  // namespace ChooseServers
