// The silver mine as a feature module of the run: its catalog row, its
// command, the mine state its proxy reads, the role bar it shows and the
// battle flow whose won plunder it marks.
#include "client/mine/MineFeature.h"

#include "client/mine/MineCommand.h"
#include "client/mine/net/MineMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace mine {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the silver mine",
                                             {D::MineModule},
                                             {{D::MineCommand, basic::commandOf<MineCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 client::declareTownEntry(
                                                     run, {.control = "goldmineMc",
                                                           .module = D::MineModule,
                                                           .feature = D::SilverMineModuleID,
                                                           .box = 53,
                                                           .place = client::TownPlace::building,
                                                           .open = client::TownOpen::closeTownThenOpen});

                                                 run.take<client::RoleBarPort>();
                                                 run.take<client::BattleFlowPort>();
                                             },
                                             {basic::reads<ReturnMineInfoSrvPtl>()}};
    return module;
}

}  // namespace mine
