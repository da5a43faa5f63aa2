// The item tips as a feature module of the run: its catalog rows, its commands
// and the ports it takes and provides.
#include <memory>

#include "client/basic/FeatureModule.h"
#include "client/ports/CardRevealPort.h"
#include "client/ports/ChangeNamePort.h"
#include "client/ports/ItemScreensPort.h"
#include "client/ports/TutorialPort.h"
#include "client/tip/CardReveal.h"
#include "client/tip/TipCommand.h"
#include "client/utils/ModuleDefined.h"

namespace tip {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the item tips", {}, {{D::TipCommand, basic::commandOf<TipCommand>()}}, [](basic::FeatureWiring& run) {
            run.take<client::ChangeNamePort>();
            run.take<client::ItemScreensPort>();
            run.take<client::TutorialPort>();
            run.provide<client::CardRevealPort>(std::make_shared<CardReveal>(run.art()));
        }};
    return module;
}

}  // namespace tip
