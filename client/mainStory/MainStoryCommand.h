#pragma once
// MainStoryCommand: a plain command of the notification framework.
//   PROXY     registers MainStoryProxy (start-up sends it, so the proxy lives
//             for the whole run; a second registration is refused);
//   CREATE    sends itself again with MEDIATOR and the same body (the module
//             manager opens "MainStoryModule" this way, without art);
//   MEDIATOR  registers a new MainStoryMediator built on the body.
#include "platform/mvc/Command.h"

namespace mainStory {

class MainStoryCommand : public platform::Command {
public:
    void execute(platform::Notification& notification) override;
};

}  // namespace mainStory
