#include "client/roleBag/RoleBagCommand.h"

#include "client/roleBag/RoleBagMediator.h"
#include "client/roleBag/RoleBagProxy.h"

namespace roleBag {

std::shared_ptr<basic::BasicProxy> RoleBagCommand::createProxy() { return std::make_shared<RoleBagProxy>(); }

std::shared_ptr<basic::BasicMediator> RoleBagCommand::createMediator(com::RecordPtr body) {
    auto bag = std::dynamic_pointer_cast<RoleBagProxy>(proxy());
    if (!bag) bag = std::make_shared<RoleBagProxy>();  // not registered: the bag still opens
    return std::make_shared<RoleBagMediator>(std::move(body), std::move(bag));
}

}  // namespace roleBag
