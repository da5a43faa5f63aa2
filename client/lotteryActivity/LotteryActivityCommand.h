#pragma once
// LotteryActivityCommand: CREATE registers the lucky wheel's proxy (once) and its mediator.
#include "client/basic/BasicCommand.h"

namespace lotteryActivity {

class LotteryActivityCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace lotteryActivity
