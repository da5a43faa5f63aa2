// The battle as a feature module of the run: its catalog row, its command,
// the ports its views take, and what it makes for the run: its wiring (the
// battle flow as the run's service and port, drawn with the battle views'
// presentation, and its messages), the table look-ups of its views and the
// clipboard its debug panel copies to.
#include "client/battle/BattleFeature.h"

#include <memory>
#include <optional>

#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/basic/FeatureModule.h"
#include "client/battle/BattleDebugPanel.h"
#include "client/battle/BattleModule.h"
#include "client/battle/BattleWiring.h"
#include "client/battle/view/BattleViewPresentation.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/CampaignPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "platform/loop/Services.h"
#include "platform/window/Clipboard.h"

namespace battle {

namespace {

void serve(basic::FeatureWiring& run) {
    platform::Services& services = run.services();
    // The clipboard the debug panel copies to (the system's while a window
    // is open).
    platform::Clipboard* clipboard = &services.ensure<platform::Clipboard>();
    auto copy = std::make_shared<DebugClipboard>();
    copy->setText = [clipboard](const std::string& text) { clipboard->setText(text); };
    copy->text = [clipboard] { return clipboard->text(); };
    run.serve<DebugClipboard>(std::move(copy));

    auto& tables = services.ensure<utils::ConfigResManager>();
    auto views = std::make_shared<BattleViewServices>();
    views->skillIconId = [&tables](int id) -> std::optional<int> {
        auto cfg = tables.getSkillCfgById(id);
        return cfg ? std::optional<int>(cfg->icon) : std::nullopt;
    };
    views->petSkillIconId = [&tables](int id) -> std::optional<int> {
        auto row = tables.getPetSkillIcon(id);
        return row ? std::optional<int>(row->petskillIcon) : std::nullopt;
    };
    views->creatureHeight = [&tables](int appr) { return tables.getBodyHeightByAppr(appr); };
    run.serve<BattleViewServices>(std::move(views));

    const BattleFlowConfig config =
        run.settings() ? BattleFlowConfig::fromSettings(*run.settings()) : BattleFlowConfig{};
    run.keep(std::make_shared<BattleWiring>(services, std::make_shared<BattleViewPresentation>(), config));
}

}  // namespace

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
         basic::reads<proto::BattlePreloadDoneSrvPtl>()},
        serve};
    return module;
}

}  // namespace battle
