// The operations events screen as a feature module of the run: its catalog
// row, its command and the event replies it reads.
#include "client/OpActivity/OpActivityFeature.h"

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/OpActivity/OpActivityCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace OpActivity {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the events screen",
        {D::OpActivityModule},
        {{D::OpActivityCommand, basic::commandOf<OpActivityCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "huodong", .module = D::OpActivityModule, .place = client::TownPlace::opensItself});
        },
        {basic::reads<opActivity::ReturnOpActivityInfoSrvPtl>(), basic::reads<opActivity::ReturnIncomeSrvPtl>(),
         basic::reads<opActivity::ReturnLevelGrowthPlan>()}};
    return module;
}

}  // namespace OpActivity
