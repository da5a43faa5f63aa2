// The item tips as a feature module of the run: its catalog rows, its commands
// the ports it takes and provides and its settings.
#include <memory>

#include "client/basic/FeatureModule.h"
#include "client/ports/CardRecommendationPort.h"
#include "client/ports/CardRevealPort.h"
#include "client/ports/ChangeNamePort.h"
#include "client/ports/ItemScreensPort.h"
#include "client/ports/TutorialPort.h"
#include "client/tip/CardRecommendation.h"
#include "client/tip/CardReveal.h"
#include "client/tip/TipCommand.h"
#include "client/tip/TipServices.h"
#include "client/utils/ModuleDefined.h"
#include "platform/settings/Settings.h"

namespace tip {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the item tips",
        {},
        {{D::TipCommand, basic::commandOf<TipCommand>()}},
        [](basic::FeatureWiring& run) {
            run.take<client::ChangeNamePort>();
            run.take<client::ItemScreensPort>();
            run.take<client::TutorialPort>();
            run.provide<client::CardRevealPort>(std::make_shared<CardReveal>(run.art()));
            run.provide<client::CardRecommendationPort>(std::make_shared<CardRecommendation>(run.services()));
        },
        {},
        // The tips' settings (their requests go on the game socket).
        [](basic::FeatureWiring& run) {
            auto tips = std::make_shared<TipServices>();
            if (const platform::Settings* settings = run.settings())
                tips->renameMaxChars = static_cast<int>(settings->getInt("tips.renameMaxChars", tips->renameMaxChars));
            run.serve<TipServices>(std::move(tips));
        }};
    return module;
}

}  // namespace tip
