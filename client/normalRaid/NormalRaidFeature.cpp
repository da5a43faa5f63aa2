// The campaign screen as a feature module of the run: its catalog rows, its
// commands, the ports it takes and provides and the campaign store it makes.
#include "client/normalRaid/NormalRaidFeature.h"

#include <memory>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "client/normalRaid/CampaignStages.h"
#include "client/normalRaid/NormalRaidCommand.h"
#include "client/normalRaid/NormalRaidMediator.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/CampaignPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"

namespace normalRaid {

namespace {

// The town opens the campaign at the player's position the shared data keeps.
com::RecordPtr campaignPosition() {
    // Looked up on each call, so the record holds the position at that moment. A missing proxy
    // leaves a null pointer, and both ids become 0.
    auto s = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    // The record has no raidType, so NormalRaidMediator::updatePanel goes by the raid kind the
    // shared data keeps.
    return com::makeRecord({{"chapterId", s ? s->chapterId : 0}, {"sectionId", s ? s->sectionId : 0}});
}

// The quick-campaign button: the same, as a main-line raid.
com::RecordPtr quickCampaign() {
    // campaignPosition makes a new record each time, so the key added below does not reach the
    // other entry's record.
    com::RecordPtr body = campaignPosition();
    // The presence of this key makes updatePanel use the ids: chapterId 3 with sectionId 5 opens
    // chapter 3 at section 5, while a chapterId of 0 falls back on the shared data's position.
    body->set("raidType", std::any(std::int32_t{0}));
    return body;
}

}  // namespace

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    // Built at the first call and shared from then on. The mediator passes this same descriptor
    // when it registers for the VIP reply.
    static const basic::FeatureModule module{
        "the campaign screen",
        {D::NormalRaidModule},
        {{D::NormalRaidCommand, basic::commandOf<NormalRaidCommand>()}},
        [](basic::FeatureWiring& run) {
            // The body is given as a function, not as a record, so the position is not read while
            // the run is being wired.
            client::declareTownEntry(run, {.control = "NormalRaidLik",
                                           .module = D::NormalRaidModule,
                                           .place = client::TownPlace::named,
                                           .open = client::TownOpen::closeTownThenOpen,
                                           .body = quickCampaign,
                                           .sentBy = "topUI/qRaidBtn/qRaidBtn"});
            // Opens at the plain position, without the raidType that the quick button adds.
            client::declareTownEntry(run, {.control = "deathforestMc",
                                           .module = D::NormalRaidModule,
                                           .place = client::TownPlace::building,
                                           .open = client::TownOpen::closeTownThenOpen,
                                           .body = campaignPosition});
            // No body here: this entry names neither a chapter nor a raid kind.
            client::declareTownEntry(run, {.control = "zuduifubenMc",
                                           .module = D::NormalRaidModule,
                                           .place = client::TownPlace::named,
                                           .open = client::TownOpen::closeTownThenOpen});

            run.take<client::BattleFlowPort>();
            run.take<client::StoryPort>();
            run.take<client::RoleBarPort>();
            // Sound is not part of CampaignPorts; the mediator reaches it through sound() when it
            // restarts the music.
            run.take<client::SoundPort>();
            // The store must already be served when this runs, so the function at the end of this
            // descriptor, which serves it, has to come before this one. CampaignStages keeps only
            // a reference to it.
            run.provide<client::CampaignPort>(
                std::make_shared<CampaignStages>(run.need<GameLogic::NormalRaidManager>()));
        },
        {basic::reads<GameLogic::MysticalCampaignInfoSrvPtl>(), basic::reads<GameLogic::ReturnMysticalDupInfoPtl>(),
         basic::reads<GameLogic::ReturnStarAwardSimpeInfoSrvPtl>(), basic::reads<GameLogic::ReturnBuyVigourResSrvPtl>(),
         basic::reads<GameLogic::ReturnResetFightTimesResultSrvPtl>(),
         basic::routes<shareDataModule::VIPInfoRespProtocol>(NormalRaidMediator::VIP_INFO_RESP)},
        // The campaign store is the campaign's: the shared data, the story,
        // the full-stars screen and the tips read it.
        [](basic::FeatureWiring& run) { run.serve(std::make_shared<GameLogic::NormalRaidManager>()); }};
    return module;
}

}  // namespace normalRaid
