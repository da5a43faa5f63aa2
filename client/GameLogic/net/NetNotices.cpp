#include "client/GameLogic/net/NetNotices.h"

#include <string>
#include <vector>

#include "client/com/utils/Record.h"
#include "client/utils/Module.h"
#include "client/utils/ModuleDefined.h"

namespace GameLogic {

void NetNotices::openMessageBox(int id, bool hasCancel, BoxCall okCall, BoxCall cancelCall) {
    auto body = com::makeRecord({{"id", id},
                                 {"params", std::vector<std::string>{}},
                                 {"hasCancel", hasCancel},
                                 {"okCall", std::move(okCall)},
                                 {"cancelCall", std::move(cancelCall)},
                                 {"okName", std::string()},
                                 {"cancelName", std::string()},
                                 {"updateDelay", 0}});
    utils::Module::SendNotification(utils::ModuleDefined::MessageBoxOpen, body);
}

void NetNotices::openWarning(int id) {
    utils::Module::SendNotification(utils::ModuleDefined::MessageBoxWarnOpen, com::makeRecord({{"id", id}}));
}

}  // namespace GameLogic
