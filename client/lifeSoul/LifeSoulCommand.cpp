/*
 * Builds the two halves of the life-soul module: a new proxy, and a mediator that shares the
 * registered proxy and takes the open body with it.
 */
#include "client/lifeSoul/LifeSoulCommand.h"

#include "client/lifeSoul/LifeSoulMediator.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace lifeSoul {

std::shared_ptr<basic::BasicProxy> LifeSoulCommand::createProxy() { return std::make_shared<LifeSoulProxy>(); }

std::shared_ptr<basic::BasicMediator> LifeSoulCommand::createMediator(com::RecordPtr body) {
    auto souls = std::dynamic_pointer_cast<LifeSoulProxy>(proxy());
    if (!souls) souls = std::make_shared<LifeSoulProxy>();  // not registered: the screen still opens
    // Both the ports and the tutorial among them are optional; without either, the mediator gets
    // null.
    auto* ports = run_.find<platform::Ports>();
    return std::make_shared<LifeSoulMediator>(
        std::move(body), std::move(souls),
        ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr);
}

}  // namespace lifeSoul
