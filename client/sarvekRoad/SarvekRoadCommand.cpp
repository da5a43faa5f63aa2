#include "client/sarvekRoad/SarvekRoadCommand.h"

#include "client/basic/Module.h"
#include "client/sarvekRoad/SarvekRoadMediator.h"
#include "client/sarvekRoad/SarvekRoadProxy.h"

namespace sarvekRoad {

std::shared_ptr<basic::BasicProxy> SarvekRoadCommand::createProxy() {
    if (utils::Module::HasProxy(SarvekRoadProxy::NAME)) return nullptr;
    return std::make_shared<SarvekRoadProxy>();
}

std::shared_ptr<basic::BasicMediator> SarvekRoadCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<SarvekRoadMediator>(std::move(body));
}

}  // namespace sarvekRoad
