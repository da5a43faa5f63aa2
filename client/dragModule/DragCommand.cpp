/*
 * Each call builds a new object; the body handed to createMediator is moved on into the new
 * DragMediator, while the proxy gets nothing.
 */
#include "client/dragModule/DragCommand.h"

#include "client/dragModule/DragMediator.h"
#include "client/dragModule/DragProxy.h"

namespace dragModule {

std::shared_ptr<basic::BasicProxy> DragCommand::createProxy() { return std::make_shared<DragProxy>(); }

std::shared_ptr<basic::BasicMediator> DragCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<DragMediator>(std::move(body));
}

}  // namespace dragModule
