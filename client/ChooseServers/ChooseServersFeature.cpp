// The server list as a feature module of the run: its catalog rows, its
// commands and the storage of the recent servers (the start-up's private
// storage, when there is one).
#include "client/ChooseServers/ChooseServersFeature.h"

#include <memory>

#include "client/ChooseServers/ChooseServersCommand.h"
#include "client/ChooseServers/RecentServers.h"
#include "client/ChooseServers/net/SeverListSrvPtl.h"
#include "client/basic/FeatureModule.h"
#include "client/ports/StartupHolds.h"
#include "client/utils/ModuleDefined.h"
#include "platform/loop/Services.h"

namespace ChooseServers {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the server list",
                                             {D::ChooseServersModule},
                                             {{D::ChooseServersCommand, basic::commandOf<ChooseServersCommand>()}},
                                             nullptr,
                                             {basic::reads<SeverListSrvPtl>()},
                                             [](basic::FeatureWiring& run) {
                                                 const auto* holds = run.services().lookup<client::StartupHolds>();
                                                 if (!holds || !holds->storage) return;
                                                 run.serve<RecentServersStorage>(std::make_shared<RecentServersStorage>(
                                                     RecentServersStorage{*holds->storage}));
                                             }};
    return module;
}

}  // namespace ChooseServers
