// The full-stars screen as a feature module of the run: its catalog rows and its commands.
#include "client/fullStars/FullStarFeature.h"

#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/basic/FeatureModule.h"
#include "client/fullStars/FullStarCommand.h"
#include "client/utils/ModuleDefined.h"

namespace fullStars {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the full-stars screen",
                                             {D::FullStarModule},
                                             {{D::FullStarCommand, basic::commandOf<FullStarCommand>()}},
                                             nullptr,
                                             {basic::reads<GameLogic::MysticalCampaignFullStarGotSrvPtl>(),
                                              basic::reads<GameLogic::ReturnStarPrizeInfoSrvPtl>()}};
    return module;
}

}  // namespace fullStars
