/*
 * Makes the gem workshop's proxy and its mediator, which is handed the registered proxy so that
 * screen and reply listeners share one state, or a fresh proxy when none is registered.
 */
#include "client/goldFang/GoldFangCommand.h"

#include "client/goldFang/GoldFangMediator.h"
#include "client/goldFang/GoldFangProxy.h"

namespace goldFang {

std::shared_ptr<basic::BasicProxy> GoldFangCommand::createProxy() { return std::make_shared<GoldFangProxy>(); }

std::shared_ptr<basic::BasicMediator> GoldFangCommand::createMediator(com::RecordPtr body) {
    auto workshop = std::dynamic_pointer_cast<GoldFangProxy>(proxy());
    if (!workshop) workshop = std::make_shared<GoldFangProxy>();  // not registered: the screen still opens
    return std::make_shared<GoldFangMediator>(std::move(body), std::move(workshop));
}

}  // namespace goldFang
