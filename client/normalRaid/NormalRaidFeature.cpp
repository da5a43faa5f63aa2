// The campaign screen as a feature module of the run: its catalog rows, its
// commands and the ports it takes and provides.
#include "client/normalRaid/NormalRaidFeature.h"

#include <memory>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/basic/FeatureModule.h"
#include "client/normalRaid/CampaignStages.h"
#include "client/normalRaid/NormalRaidCommand.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/CampaignPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/StoryPort.h"
#include "client/utils/ModuleDefined.h"

namespace normalRaid {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the campaign screen",
                                             {D::NormalRaidModule},
                                             {{D::NormalRaidCommand, basic::commandOf<NormalRaidCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 run.take<client::BattleFlowPort>();
                                                 run.take<client::StoryPort>();
                                                 run.take<client::RoleBarPort>();
                                                 run.take<client::SoundPort>();
                                                 run.provide<client::CampaignPort>(std::make_shared<CampaignStages>(
                                                     run.need<GameLogic::NormalRaidManager>()));
                                             },
                                             {{4845, basic::MessageEntry::reader},
                                              {4858, basic::MessageEntry::reader},
                                              {5053, basic::MessageEntry::reader},
                                              {5110, basic::MessageEntry::reader},
                                              {5196, basic::MessageEntry::reader},
                                              {4689, basic::MessageEntry::route}}};
    return module;
}

}  // namespace normalRaid
