// The first-recharge screen as a feature module of the run: its catalog row
// and its command. The gift's state (5146) is the shared data store's.
#include "client/income/IncomeFeature.h"

#include "client/income/IncomeCommand.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace income {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the first-recharge gift",
                                             {D::IncomeModule},
                                             {{D::IncomeCommand, basic::commandOf<IncomeCommand>()}},
                                             [](basic::FeatureWiring& run) {
                                                 client::declareTownEntry(run,
                                                                          {.control = "shouchongBtn",
                                                                           .module = D::IncomeModule,
                                                                           .place = client::TownPlace::named,
                                                                           .sentBy = "roleUI/center_mc/shouchongMc"});
                                             },
                                             {}};
    return module;
}

}  // namespace income
