/*
 * Builds the proxy and mediator that the base command asks for when the wheel is opened.
 */
#include "client/lotteryActivity/LotteryActivityCommand.h"

#include "client/basic/Module.h"
#include "client/lotteryActivity/LotteryActivityMediator.h"
#include "client/lotteryActivity/LotteryActivityProxy.h"

namespace lotteryActivity {

std::shared_ptr<basic::BasicProxy> LotteryActivityCommand::createProxy() {
    // The proxy outlives the screen, so a later opening gets null here instead of a second proxy.
    if (utils::Module::HasProxy(LotteryActivityProxy::NAME)) return nullptr;
    return std::make_shared<LotteryActivityProxy>();
}

std::shared_ptr<basic::BasicMediator> LotteryActivityCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<LotteryActivityMediator>(std::move(body));
}

}  // namespace lotteryActivity
