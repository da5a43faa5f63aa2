#pragma once
// MainFacade: the one notification facade of the client, the multiton facade
// registered under "MainFacade". Every command, proxy and mediator of every
// module is registered through it and every notification goes through it.
// Starting it hands it to Module, which runs the registration of the core
// modules (Module::callBack).
#include <memory>
#include <string>
#include <string_view>

#include "platform/mvc/Facade.h"

namespace platform {
class DisplayObjectContainer;
class Services;
}  // namespace platform

namespace client {

class MainFacade : public platform::Facade {
public:
    static constexpr std::string_view MAINFACADE = "MainFacade";

    explicit MainFacade(std::string key) : platform::Facade(std::move(key)) {}

    // The facade under MAINFACADE, created on first use. It belongs to the
    // current run: the core is removed when the run's loop goes, or earlier
    // by endRun.
    static std::shared_ptr<MainFacade> getInstance();
    // Ends the run's use of the core: Module's facade is cleared and the core
    // removed, so the next getInstance makes a new facade.
    static void endRun(platform::Services& run);

    // Sets Module's facade to this facade (the container plays no part).
    void startUp(platform::DisplayObjectContainer& container);
};

}  // namespace client
