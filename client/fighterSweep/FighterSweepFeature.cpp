// The sweep screen as a feature module of the run: its catalog rows and its commands.
#include "client/fighterSweep/FighterSweepFeature.h"

#include "client/basic/FeatureModule.h"
#include "client/fighterSweep/FighterSweepCommand.h"
#include "client/fighterSweep/net/FighterSweepMessages.h"
#include "client/utils/ModuleDefined.h"

namespace fighterSweep {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the sweep screen",
                                             {D::FighterSweepModule},
                                             {{D::FighterSweepCommand, basic::commandOf<FighterSweepCommand>()}},
                                             nullptr,
                                             {basic::reads<ReturnFighterSweepInfoSrvPtl>()}};
    return module;
}

}  // namespace fighterSweep
