/*
 * Supplies the events screen's proxy and mediator; the proxy stays registered between openings, so
 * a later opening gets null here instead of a second proxy.
 */
#include "client/OpActivity/OpActivityCommand.h"

#include "client/OpActivity/OpActivityMediator.h"
#include "client/OpActivity/OpActivityProxy.h"
#include "client/basic/Module.h"

namespace OpActivity {

std::shared_ptr<basic::BasicProxy> OpActivityCommand::createProxy() {
    if (utils::Module::HasProxy(OpActivityProxy::NAME)) return nullptr;
    return std::make_shared<OpActivityProxy>();
}

std::shared_ptr<basic::BasicMediator> OpActivityCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<OpActivityMediator>(std::move(body));
}

}  // namespace OpActivity
