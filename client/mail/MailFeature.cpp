// The mail window as a feature module of the run: its catalog row, its
// command, the replies its proxy reads and the mail writer it provides for the
// other screens (client::MailWriterPort).
#include "client/mail/MailFeature.h"

#include "client/mail/MailCommand.h"
#include "client/mail/MailWriter.h"
#include "client/mail/net/MailMessages.h"
#include "client/ports/TownEntryPort.h"
#include "client/utils/ModuleDefined.h"

namespace mail {

const basic::FeatureModule& feature() {
    using D = utils::ModuleDefined;
    static const basic::FeatureModule module{
        "the mail window",
        {D::MailModule},
        {{D::MailCommand, basic::commandOf<MailCommand>()}},
        [](basic::FeatureWiring& run) {
            client::declareTownEntry(run,
                                     {.control = "mailBtn", .module = D::MailModule, .open = client::TownOpen::toggle});
            run.provide<client::MailWriterPort>(std::make_shared<MailWriter>(run.art()));
        },
        {basic::reads<ReturnInboxSrvPtl>(), basic::reads<ReturnGetSendMailsSrvPtl>(),
         basic::reads<ReturnMailInfoSrvPtl>(), basic::reads<ReturnClearAllReadSrvPtl>(),
         basic::reads<ReturnDelMailSrvPtl>()}};
    return module;
}

}  // namespace mail
