/*
 * Posts a warning to the message-box module as a record holding just the id; no text passes
 * through.
 */
#include "client/GameLogic/net/NetNotices.h"

#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/utils/ModuleDefined.h"

namespace GameLogic {

void NetNotices::openWarning(int id) {
    utils::Module::SendNotification(utils::ModuleDefined::MessageBoxWarnOpen, com::makeRecord({{"id", id}}));
}

}  // namespace GameLogic
