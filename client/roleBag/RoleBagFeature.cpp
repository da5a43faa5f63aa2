// The bag as a feature module of the run: its catalog row, its command, the
// tutorial and feature guides its guide steps take, and the item-moved reply
// its proxy hears and the bond list its screen shows.
#include "client/roleBag/RoleBagFeature.h"
#include "client/ports/TownEntryPort.h"

#include "client/GameLogic/protocols/recruit/JibanMessages.h"
#include "client/ports/FeatureGuidePort.h"
#include "client/ports/TutorialPort.h"
#include "client/roleBag/RoleBagCommand.h"
#include "client/roleBag/net/RoleBagMessages.h"
#include "client/utils/ModuleDefined.h"

namespace roleBag {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the bag",
        {D::RoleBagModule},
        {{D::RoleBagCommand, basic::commandOf<RoleBagCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "beibaoBtn", .module = D::RoleBagModule, .open = client::TownOpen::toggle});
            client::declareTownEntry(
                run, {.control = "iconMc", .module = D::RoleBagModule, .open = client::TownOpen::toggle});

            run.take<client::TutorialPort>();
            run.take<client::FeatureGuidePort>();
        },
        {basic::reads<ToCntBagItemMove>(), basic::reads<GameLogic::recruit::JibanInfoSrvPtl>()}};
    return module;
}

}  // namespace roleBag
