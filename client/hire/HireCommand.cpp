#include "client/hire/HireCommand.h"

#include "client/hire/HireMediator.h"
#include "client/hire/HireProxy.h"
#include "client/ports/MailWriterPort.h"
#include "platform/loop/Ports.h"

namespace hire {

std::shared_ptr<basic::BasicProxy> HireCommand::createProxy() { return std::make_shared<HireProxy>(); }

std::shared_ptr<basic::BasicMediator> HireCommand::createMediator(com::RecordPtr body) {
    // The mail writer, or none (one warning): the write-mail request then does nothing.
    return std::make_shared<HireMediator>(std::move(body), run_,
                                          run_.ensure<platform::Ports>().find<client::MailWriterPort>());
}

}  // namespace hire
