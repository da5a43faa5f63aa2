#include "client/boot/MainFacade.h"

#include "client/utils/Module.h"

namespace client {

std::shared_ptr<MainFacade> MainFacade::getInstance() {
    return platform::Facade::getInstance<MainFacade>(std::string(MAINFACADE));
}

void MainFacade::startUp(platform::DisplayObjectContainer& /*container*/) {
    utils::Module::setFacade(std::static_pointer_cast<platform::Facade>(shared_from_this()));
}

}  // namespace client
