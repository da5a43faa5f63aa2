#pragma once
// PartnerDetailCommand: CREATE registers the mediator first (the screen shows)
// and then the proxy, which stays for the run (a later opening's proxy is
// refused with the framework's duplicate warning).
#include "client/basic/BasicCommand.h"

namespace partnerDetail {

class PartnerDetailCommand : public basic::BasicCommand {
public:
    void execute(platform::Notification& notification) override;

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace partnerDetail
