#include "client/tip/TipCommand.h"

#include "client/tip/TipMediator.h"
#include "client/tip/TipProxy.h"

namespace tip {

std::shared_ptr<basic::BasicProxy> TipCommand::createProxy() { return std::make_shared<TipProxy>(); }

std::shared_ptr<basic::BasicMediator> TipCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<TipMediator>(std::move(body));
}

}  // namespace tip
