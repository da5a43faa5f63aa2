/*
 * Builds the tip service's two halves; the mediator gets its body, the run, a copy of the request
 * sender and two ports fetched with need, so they must be provided before it is created.
 */
#include "client/tip/TipCommand.h"

#include "client/ports/ChangeNamePort.h"
#include "client/ports/TutorialPort.h"
#include "client/tip/TipMediator.h"
#include "client/tip/TipProxy.h"
#include "platform/loop/Ports.h"

namespace tip {

std::shared_ptr<basic::BasicProxy> TipCommand::createProxy() { return std::make_shared<TipProxy>(); }

std::shared_ptr<basic::BasicMediator> TipCommand::createMediator(com::RecordPtr body) {
    auto& ports = run_.ensure<platform::Ports>();
    return std::make_shared<TipMediator>(std::move(body), run_, ports.need<client::TutorialPort>(),
                                         ports.need<client::ChangeNamePort>(), send_);
}

}  // namespace tip
