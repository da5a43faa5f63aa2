// The server list as a feature module of the run: its catalog rows and its commands.
#include "client/ChooseServers/ChooseServersFeature.h"
#include "client/ChooseServers/ChooseServersCommand.h"

#include "client/ChooseServers/net/SeverListSrvPtl.h"
#include "client/basic/FeatureModule.h"
#include "client/utils/ModuleDefined.h"

namespace ChooseServers {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the server list",
                                             {D::ChooseServersModule},
                                             {{D::ChooseServersCommand, basic::commandOf<ChooseServersCommand>()}},
                                             nullptr,
                                             {basic::reads<SeverListSrvPtl>()}};
    return module;
}

}  // namespace ChooseServers
