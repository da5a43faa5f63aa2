#include "client/mall/MallCommand.h"

#include "client/basic/Module.h"
#include "client/mall/MallMediator.h"
#include "client/mall/MallProxy.h"
#include "client/ports/PurchasePort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace mall {

std::shared_ptr<basic::BasicProxy> MallCommand::createProxy() {
    if (utils::Module::HasProxy(MallProxy::NAME)) return nullptr;
    return std::make_shared<MallProxy>();
}

std::shared_ptr<basic::BasicMediator> MallCommand::createMediator(com::RecordPtr body) {
    // The purchase road may be missing (a test, a run without the account API): the shop then sells no gold.
    return std::make_shared<MallMediator>(std::move(body), run_.ensure<platform::Ports>().find<client::PurchasePort>());
}

}  // namespace mall
