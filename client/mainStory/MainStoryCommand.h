#pragma once
// MainStoryCommand: a plain command of the notification framework.
//   PROXY     registers MainStoryProxy (start-up sends it, so the proxy lives
//             for the whole run; a second registration is refused);
//   CREATE    sends itself again with MEDIATOR and the same body (the module
//             manager opens "MainStoryModule" this way, without art);
//   MEDIATOR  registers a new MainStoryMediator built on the body.
#include "platform/mvc/Command.h"

namespace platform {
class Services;
}  // namespace platform

namespace mainStory {

class MainStoryCommand : public platform::Command {
public:
    // A command of the run whose services these are; its mediators are that
    // run's.
    explicit MainStoryCommand(platform::Services& run) : run_(run) {}
    void execute(platform::Notification& notification) override;

private:
    platform::Services& run_;
};

}  // namespace mainStory
