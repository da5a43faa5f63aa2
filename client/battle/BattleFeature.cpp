// The battle as a feature module of the run: its catalog row, its command and
// the ports its views take. The battle flow port itself is provided by the
// battle's wiring (BattleWiring), which the start-up builds with the
// presentation battles are drawn with.
#include "client/battle/BattleFeature.h"

#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/basic/FeatureModule.h"
#include "client/battle/BattleModule.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/CampaignPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"

namespace battle {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the battle",
        {D::BattleModule},
        {{D::BattleCommand, basic::commandOf<BattleCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::BattleFlowPort>();
            run.take<client::PlayerPort>();
            run.take<client::CampaignPort>();
            run.take<client::TutorialPort>();
            run.take<client::SoundPort>();
        },
        {basic::reads<proto::ZhandouDataSrvPtl>(), basic::reads<proto::NormalAwardSrvPtl>(),
         basic::reads<proto::BattlePreloadDoneSrvPtl>()}};
    return module;
}

}  // namespace battle
