#pragma once
// ModulesRegist: the registration of the client's core modules at start-up,
// run once inside the facade's start-up callback after the module manager's
// module has been created. Its constructor does the whole registration:
//
//   1. NetManagerCommand  CREATE  the connection manager's proxy and mediator
//   2. ShareDataCommand   PROXY   the shared data proxy (after 1: its registry
//                                 messages enter the connection mediator)
//   3. MessageBoxCommand  CREATE  the message-box module
//   4. TipCommand         CREATE  the tip module
//   5. UpgradeCommand     CREATE  the level-up popup (its opening starts the
//                                 load of the icon, configuration and creature
//                                 archives)
//   6. DragCommand        CREATE  the drag module
//   7. MainStoryCommand   PROXY   the story proxy alone
//   8. the module-id map, 9. the display-name map.
//
// Each command is registered under its class name and then sent with its type
// and an empty body. First the feature modules' command factories go into the
// run's table from their descriptors (client/boot/Features.h). A core module
// whose code is not part of this build has no factory (see setFactory); its
// step registers nothing and is logged.
#include <string_view>
#include <vector>

#include "platform/mvc/Facade.h"

namespace platform {
class Services;
}

namespace client {

class ModulesRegist {
public:
    struct Step {
        std::string_view command;
        std::string_view type;
    };
    // The seven command steps, in registration order.
    static const std::vector<Step>& steps();

    // The command factory of a core module, in the run's one table of command
    // factories (basic::CommandFactories). The network and shared-data
    // commands are built in and used while the table has no entry of their
    // name; an entry set to an empty factory leaves the module out.
    static void setFactory(std::string_view command, platform::CommandFactory factory);
    static platform::CommandFactory factory(platform::Services& run, std::string_view command);

    // Registers the core modules of the run.
    explicit ModulesRegist(platform::Services& run);
};

}  // namespace client
