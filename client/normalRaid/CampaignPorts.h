#pragma once
// What the campaign screen uses of the other features of its run: the battle
// flow (the stage a challenge fights), the story (a stage's opening story),
// the tutorial (its steps on the campaign) and the town's role bar. Taken
// when its command makes the mediator (platform::MissingPort when one is not
// provided), handed to the view and its panels, and used while the screen is
// open.
#include "client/ports/BattleFlowPort.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"

namespace normalRaid {

struct CampaignPorts {
    client::BattleFlowPort& flow;
    client::StoryPort& story;
    client::TutorialPort& tutorial;
    client::RoleBarPort& roleBars;

    static CampaignPorts take(platform::Ports& ports) {
        return {ports.need<client::BattleFlowPort>(), ports.need<client::StoryPort>(),
                ports.need<client::TutorialPort>(), ports.need<client::RoleBarPort>()};
    }
};

}  // namespace normalRaid
