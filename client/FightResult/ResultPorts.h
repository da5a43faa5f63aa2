#pragma once
// What the result screen uses of the other features of its run: the battle
// flow (the stage, the award, the way out), the player, the story (a stage's
// end story, the first battle) and the tutorial. Taken when its command makes
// the mediator (platform::MissingPort when one is not provided; the story may
// be missing: no story then holds the panel back) and handed to the view.
#include "client/ports/BattleFlowPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"

namespace FightResult {

struct ResultPorts {
    client::BattleFlowPort& flow;
    client::PlayerPort& player;
    client::StoryPort* story;
    client::TutorialPort& tutorial;

    static ResultPorts take(platform::Ports& ports) {
        return {ports.need<client::BattleFlowPort>(), ports.need<client::PlayerPort>(), ports.find<client::StoryPort>(),
                ports.need<client::TutorialPort>()};
    }
};

}  // namespace FightResult
