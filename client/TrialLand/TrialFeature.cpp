// The trial land as a feature module of the run: its catalog row, its
// command and the trial replies its proxy reads.
#include "client/TrialLand/TrialFeature.h"

#include "client/TrialLand/TrialCommand.h"
#include "client/TrialLand/net/TrialMessages.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace TrialLand {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the trial land",
        {D::TrialModule},
        {{D::TrialCommand, basic::commandOf<TrialCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            client::declareTownEntry(run, {.control = "shilianzhidiMc",
                                           .module = D::TrialModule,
                                           .feature = D::TrialModuleID,
                                           .box = 67,
                                           .place = client::TownPlace::building});
        },
        {basic::reads<ReciveTrialPark>(), basic::reads<TrialGuess>(), basic::reads<TrialGuessResult>(),
         basic::reads<ChangeGuessResult>(), basic::reads<UpdateDrgonHole>()}};
    return module;
}

}  // namespace TrialLand
