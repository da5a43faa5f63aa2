/*
 * Makes the formation's proxy and mediator, and collects for the mediator the optional services
 * its screen can use.
 */
#include "client/hire/HireCommand.h"

#include "client/GameLogic/guide/GuideManager.h"
#include "client/hire/HireMediator.h"
#include "client/hire/HireProxy.h"
#include "client/ports/MailWriterPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace hire {

std::shared_ptr<basic::BasicProxy> HireCommand::createProxy() { return std::make_shared<HireProxy>(); }

std::shared_ptr<basic::BasicMediator> HireCommand::createMediator(com::RecordPtr body) {
    HireGuides guides;
    auto& ports = run_.ensure<platform::Ports>();
    // The tutorial and the guide runner are optional: each is looked up only after a test that the
    // run has it, and otherwise stays null, which the mediator and the view test for before use.
    if (ports.has<client::TutorialPort>()) guides.tutorial = ports.find<client::TutorialPort>();
    if (run_.has<guide::GuideManager>()) guides.runner = run_.share<guide::GuideManager>();
    // The mail writer, or none (one warning): the write-mail request then does nothing.
    return std::make_shared<HireMediator>(std::move(body), run_, ports.find<client::MailWriterPort>(),
                                          std::move(guides));
}

}  // namespace hire
