// The climbing tower as a feature module of the run: its catalog row, its
// command, the tower replies its proxy reads, and the floor the battle's
// head-up display shows in a tower fight.
#include "client/lostTower/LostTowerFeature.h"

#include "client/GameLogic/battle/TowerFloorSource.h"
#include "client/basic/Module.h"
#include "client/lostTower/LostTowerCommand.h"
#include "client/lostTower/LostTowerMediator.h"
#include "client/lostTower/LostTowerProxy.h"
#include "client/lostTower/net/LostTowerMessages.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/ModuleDefined.h"

namespace lostTower {

namespace {

// The floor of the tower's last floor state; 0 before the tower exists.
std::shared_ptr<battle::TowerFloorSource> towerFloor() {
    auto source = std::make_shared<battle::TowerFloorSource>();
    source->curReachTowerLayer = [] {
        auto p = std::dynamic_pointer_cast<LostTowerProxy>(utils::Module::RetrieveProxy(LostTowerProxy::NAME));
        return p ? p->curReachTowerLayer : 0;
    };
    return source;
}

}  // namespace

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the climbing tower",
        {D::LostTowerModule},
        {{D::LostTowerCommand, basic::commandOf<LostTowerCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run, {.control = "lostTowerMc",
                                           .module = D::LostTowerModule,
                                           .feature = D::LostTowerModuleID,
                                           .box = 52,
                                           .place = client::TownPlace::building,
                                           .open = client::TownOpen::closeTownThenToggle});
            run.take<client::RoleBarPort>();
        },
        {basic::reads<ReturnCurClimbLevelStateSrvPtl>(), basic::reads<ReturnSwitchClimbUIStateSrvPtl>(),
         basic::reads<ReturnClimbNextTowerResultSrvPtl>(), basic::reads<ReturnClimbTowerAwardInfoSrvPtl>(),
         basic::reads<ReturnClimbTowerRankSrvPtl>(), basic::reads<ReturnClimbNextTowerFailSrvPtl>(),
         basic::reads<ReturnQuickClimbTowerStopSrvPtl>(), basic::reads<ReturnAutoClimbTowerStopSrvPtl>(),
         basic::reads<ReturnAutoClimbTowerStateSrvPtl>(), basic::reads<ReturnResetClimbTowerResultSrvPtl>(),
         basic::routes<shareDataModule::MallInfoResponseProtocol>(LostTowerMediator::MallInfoResp)},
        [](basic::FeatureWiring& run) { run.serve(towerFloor()); }};
    return module;
}

}  // namespace lostTower
