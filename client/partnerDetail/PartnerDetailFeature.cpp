// The partner detail as a feature module of the run: its catalog row, its
// command and the three replies its proxy hears (level-up 4480, talent 4481,
// level-up preview 4396).
#include "client/partnerDetail/PartnerDetailFeature.h"

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/basic/Module.h"
#include "client/partnerDetail/PartnerDetailCommand.h"
#include "client/partnerDetail/net/PartnerMessages.h"
#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"

namespace partnerDetail {

namespace {

// The town's fighter button opens the detail of the player's leading fighter
// (the fighter of the first occupied team slot) on its level-up page.
com::RecordPtr leadingFighter() {
    auto s = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    std::shared_ptr<GameLogic::Fighter> leading;
    if (s && s->player && s->player->reelInfoVec)
        for (const auto& slot : *s->player->reelInfoVec)
            if (slot && slot->hasFighter && slot->fighter) {
                leading = slot->fighter;
                break;
            }
    return com::makeRecord({{"fighter", leading}, {"pageType", 1}});
}

}  // namespace

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the partner detail",
        {D::PartnerDetailModule},
        {{D::PartnerDetailCommand, basic::commandOf<PartnerDetailCommand>()}},
        [](basic::FeatureWiring& run) {
            // Sent by the role bar's upgrade button, an optional part of its
            // art that the bar keeps hidden: no control of the town sends it.
            client::declareTownEntry(run, {.control = "fighterUpgrade",
                                           .module = D::PartnerDetailModule,
                                           .place = client::TownPlace::named,
                                           .open = client::TownOpen::toggle,
                                           .body = leadingFighter});
        },
        {basic::reads<ReturnUpgradeFighterSrvPtl>(), basic::reads<ReturnUnlockTalentRstSrvPtl>(),
         basic::reads<ReturnPreViewFightLevelUpSrvPtl>()}};
    return module;
}

}  // namespace partnerDetail
