// The formation screen as a feature module of the run: its catalog row, its
// command and the port it takes, the mail writer (client::MailWriterPort),
// which its command hands the mediator when it makes it.
#include "client/hire/HireFeature.h"

#include "client/hire/HireCommand.h"
#include "client/ports/MailWriterPort.h"
#include "client/utils/ModuleDefined.h"

namespace hire {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{"the formation screen",
                                             {D::HireModule},
                                             {{D::HireCommand, basic::commandOf<HireCommand>()}},
                                             [](basic::FeatureWiring& run) { run.take<client::MailWriterPort>(); },
                                             {}};
    return module;
}

}  // namespace hire
