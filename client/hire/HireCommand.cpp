#include "client/hire/HireCommand.h"

#include "client/hire/HireMediator.h"
#include "client/hire/HireProxy.h"

namespace hire {

std::shared_ptr<basic::BasicProxy> HireCommand::createProxy() { return std::make_shared<HireProxy>(); }

std::shared_ptr<basic::BasicMediator> HireCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<HireMediator>(std::move(body), run_);
}

}  // namespace hire
