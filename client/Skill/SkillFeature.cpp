// The skill screen as a feature module of the run: its catalog row, its
// command and the skill level-up result its proxy reads.
#include "client/Skill/SkillFeature.h"

#include "client/GameLogic/protocols/skill/SkillMessages.h"
#include "client/Skill/SkillCommand.h"
#include "client/ports/CardRecommendationPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace Skill {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the skill screen",
        {D::SkillModule},
        {{D::SkillCommand, basic::commandOf<SkillCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(
                run, {.control = "jinengBtn", .module = D::SkillModule, .open = client::TownOpen::toggle});

            run.take<client::CardRecommendationPort>();
            run.take<client::SoundPort>();
        },
        {basic::reads<GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl>()}};
    return module;
}

}  // namespace Skill
