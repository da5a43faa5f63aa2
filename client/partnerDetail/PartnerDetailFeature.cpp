// The partner detail as a feature module of the run: its catalog row, its
// command and the three replies its proxy hears (level-up 4480, talent 4481,
// level-up preview 4396).
#include "client/partnerDetail/PartnerDetailFeature.h"

#include "client/partnerDetail/PartnerDetailCommand.h"
#include "client/partnerDetail/net/PartnerMessages.h"
#include "client/utils/ModuleDefined.h"

namespace partnerDetail {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the partner detail",
        {D::PartnerDetailModule},
        {{D::PartnerDetailCommand, basic::commandOf<PartnerDetailCommand>()}},
        nullptr,
        {basic::reads<ReturnUpgradeFighterSrvPtl>(), basic::reads<ReturnUnlockTalentRstSrvPtl>(),
         basic::reads<ReturnPreViewFightLevelUpSrvPtl>()}};
    return module;
}

}  // namespace partnerDetail
