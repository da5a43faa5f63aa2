/*
 * Supplies the road screen's proxy and mediator: a proxy already registered under its name is kept
 * and null is returned in its place.
 */
#include "client/sarvekRoad/SarvekRoadCommand.h"

#include "client/basic/Module.h"
#include "client/ports/TutorialPort.h"
#include "client/sarvekRoad/SarvekRoadMediator.h"
#include "client/sarvekRoad/SarvekRoadProxy.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace sarvekRoad {

std::shared_ptr<basic::BasicProxy> SarvekRoadCommand::createProxy() {
    if (utils::Module::HasProxy(SarvekRoadProxy::NAME)) return nullptr;
    return std::make_shared<SarvekRoadProxy>();
}

std::shared_ptr<basic::BasicMediator> SarvekRoadCommand::createMediator(com::RecordPtr body) {
    // A run without ports or without a tutorial port gives null here, and the mediator is built
    // all the same.
    auto* ports = run_.find<platform::Ports>();
    auto* tutorial = ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr;
    return std::make_shared<SarvekRoadMediator>(std::move(body), tutorial);
}

}  // namespace sarvekRoad
