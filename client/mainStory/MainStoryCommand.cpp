/*
 * Picks its action from the notification's type, not its name, and does nothing for a type it
 * doesn't know.
 */
#include "client/mainStory/MainStoryCommand.h"

#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/mainStory/MainStoryMediator.h"
#include "client/mainStory/MainStoryProxy.h"
#include "platform/mvc/Notification.h"

namespace mainStory {

using utils::Module;

void MainStoryCommand::execute(platform::Notification& notification) {
    com::RecordPtr body;
    // Without a record as its body the command passes on a null one; the mediator then opens but
    // starts no drama.
    if (auto* r = notification.bodyAs<com::RecordPtr>()) body = *r;
    const std::string& type = notification.type();
    if (type == Module::PROXY) {
        Module::RegisterProxy(std::make_shared<MainStoryProxy>());
    } else if (type == Module::CREATE) {
        Module::SendNotification(notification.name(), body, Module::MEDIATOR);
    } else if (type == Module::MEDIATOR) {
        Module::RegisterMediator(std::make_shared<MainStoryMediator>(body, run_));
    }
}

}  // namespace mainStory
