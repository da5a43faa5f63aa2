/*
 * Supplies the mail's proxy and mediator through factory overrides; the mediator takes over the
 * record passed in as body.
 */
#include "client/mail/MailCommand.h"

#include "client/mail/MailMediator.h"
#include "client/mail/MailProxy.h"

namespace mail {

std::shared_ptr<basic::BasicProxy> MailCommand::createProxy() { return std::make_shared<MailProxy>(); }

std::shared_ptr<basic::BasicMediator> MailCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<MailMediator>(std::move(body));
}

}  // namespace mail
