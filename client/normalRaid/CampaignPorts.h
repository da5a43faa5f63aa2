#pragma once
// What the campaign screen uses of its run: the campaign store, the battle
// flow (the stage a challenge fights), the story (a stage's opening story),
// the tutorial (its steps on the campaign) and the town's role bar. Taken
// when its command makes the mediator (platform::MissingService or
// platform::MissingPort when one is not provided), handed to the view and
// its panels, and used while the screen is open.
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Services.h"

namespace normalRaid {

struct CampaignPorts {
    GameLogic::NormalRaidManager& store;
    client::BattleFlowPort& flow;
    client::StoryPort& story;
    client::TutorialPort& tutorial;
    client::RoleBarPort& roleBars;

    static CampaignPorts take(platform::Services& run) {
        auto& ports = run.ensure<platform::Ports>();
        return {run.need<GameLogic::NormalRaidManager>(), ports.need<client::BattleFlowPort>(),
                ports.need<client::StoryPort>(), ports.need<client::TutorialPort>(), ports.need<client::RoleBarPort>()};
    }
};

}  // namespace normalRaid
