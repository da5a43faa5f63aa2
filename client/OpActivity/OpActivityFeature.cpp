// The operations events screen as a feature module of the run: its catalog
// row, its command and the event replies it reads.
#include "client/OpActivity/OpActivityFeature.h"

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/OpActivity/OpActivityCommand.h"
#include "client/utils/ModuleDefined.h"

namespace OpActivity {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the events screen",
        {D::OpActivityModule},
        {{D::OpActivityCommand, basic::commandOf<OpActivityCommand>()}},
        nullptr,
        {basic::reads<opActivity::ReturnOpActivityInfoSrvPtl>(), basic::reads<opActivity::ReturnIncomeSrvPtl>(),
         basic::reads<opActivity::ReturnLevelGrowthPlan>()}};
    return module;
}

}  // namespace OpActivity
