// Role creation as a feature module of the run: its catalog rows, its commands and the ports it takes.
#include "client/chuangJian1/ChuangJian1Feature.h"

#include "client/basic/FeatureModule.h"
#include "client/chuangJian1/ChuangJian1Command.h"
#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/protocols/LoginProtocols.h"
#include "client/utils/ModuleDefined.h"

namespace chuangJian1 {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"role creation",
                                             {D::ChuangJian1Module},
                                             {{D::ChuangJian1Command, basic::commandOf<ChuangJian1Command>()}},
                                             [](basic::FeatureWiring& run) { run.take<client::BattleFlowPort>(); },
                                             {basic::reads<shareDataModule::ReturnLoginRoleIdSrvPtl>()}};
    return module;
}

}  // namespace chuangJian1
