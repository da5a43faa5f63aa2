/*
 * Makes each role bar over the caller's art and looks up the tutorial and entry ports at that
 * moment, so a bar gets what the run provides when it is made.
 */
#include "client/mainUI/RoleBars.h"

#include <utility>

#include "client/mainUI/view/RoleUI.h"
#include "client/ports/TownEntryPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"

namespace mainUI {

std::shared_ptr<client::RoleBar> RoleBars::make(std::shared_ptr<platform::DisplayObjectContainer> art) {
    return std::make_shared<RoleUI>(art_, std::move(art), ports_.find<client::TutorialPort>(),
                                    ports_.find<client::TownEntryPort>());
}

}  // namespace mainUI
