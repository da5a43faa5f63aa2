#pragma once
// UpgradeCommand: registers the level-up popup service (it has no proxy).
#include "client/basic/BasicCommand.h"

namespace popup {

class UpgradeCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace popup
