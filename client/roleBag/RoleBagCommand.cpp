/*
 * Makes the two parts the bag's command registers: the proxy that holds the state, and a mediator
 * that shares that proxy and gets the guide ports found among the run's services.
 */
#include "client/roleBag/RoleBagCommand.h"

#include "client/ports/FeatureGuidePort.h"
#include "client/ports/TutorialPort.h"
#include "client/roleBag/RoleBagMediator.h"
#include "client/roleBag/RoleBagProxy.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace roleBag {

std::shared_ptr<basic::BasicProxy> RoleBagCommand::createProxy() { return std::make_shared<RoleBagProxy>(); }

std::shared_ptr<basic::BasicMediator> RoleBagCommand::createMediator(com::RecordPtr body) {
    auto bag = std::dynamic_pointer_cast<RoleBagProxy>(proxy());
    if (!bag) bag = std::make_shared<RoleBagProxy>();  // not registered: the bag still opens
    auto& ports = run_.ensure<platform::Ports>();
    RoleBagGuides guides;
    // `has` is asked before `find`, so a run without the port leaves the pointer null and the bag
    // opens without that guide.
    if (ports.has<client::TutorialPort>()) guides.tutorial = ports.find<client::TutorialPort>();
    if (ports.has<client::FeatureGuidePort>()) guides.featureGuides = ports.find<client::FeatureGuidePort>();
    return std::make_shared<RoleBagMediator>(std::move(body), std::move(bag), guides);
}

}  // namespace roleBag
