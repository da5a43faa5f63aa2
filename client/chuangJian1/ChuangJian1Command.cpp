/*
 * Makes a new proxy and a new mediator on each call; the record passed in goes to the mediator, as
 * the proxy takes none.
 */
#include "client/chuangJian1/ChuangJian1Command.h"

#include "client/chuangJian1/ChuangJian1Mediator.h"
#include "client/chuangJian1/ChuangJian1Proxy.h"

namespace chuangJian1 {

std::shared_ptr<basic::BasicProxy> ChuangJian1Command::createProxy() { return std::make_shared<ChuangJian1Proxy>(); }

std::shared_ptr<basic::BasicMediator> ChuangJian1Command::createMediator(com::RecordPtr body) {
    return std::make_shared<ChuangJian1Mediator>(std::move(body));
}

}  // namespace chuangJian1
