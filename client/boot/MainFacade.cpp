#include "client/boot/MainFacade.h"

#include "client/basic/Module.h"
#include "platform/loop/Services.h"

namespace client {
namespace {

// Ties the core to the run that made it: when the run's loop goes, so does the
// core, and the next run makes a new one.
struct MainFacadeCore {
    static constexpr std::string_view SERVICE_NAME = "main facade core";
    ~MainFacadeCore() { platform::Facade::removeCore(std::string(MainFacade::MAINFACADE)); }
};

}  // namespace

std::shared_ptr<MainFacade> MainFacade::getInstance() {
    platform::Services::current().ensure<MainFacadeCore>();
    return platform::Facade::getInstance<MainFacade>(std::string(MAINFACADE));
}

void MainFacade::endRun(platform::Services& run) {
    utils::Module::setFacade(nullptr);
    run.withdraw<MainFacadeCore>();
    platform::Facade::removeCore(std::string(MAINFACADE));
}

void MainFacade::startUp(platform::DisplayObjectContainer& /*container*/) {
    utils::Module::setFacade(std::static_pointer_cast<platform::Facade>(shared_from_this()));
}

}  // namespace client
