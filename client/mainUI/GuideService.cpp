#include "client/mainUI/GuideService.h"

#include "client/basic/BasicProxy.h"
#include "client/utils/Module.h"
#include "client/utils/ModuleDefined.h"

namespace mainUI {

std::shared_ptr<GuideService> guideService() {
    return std::dynamic_pointer_cast<GuideService>(utils::Module::RetrieveProxy(utils::ModuleDefined::NoviceGuidProxy));
}

bool guideIsSetUp() {
    auto g = guideService();
    return g && g->isSetUp();
}

bool guideHasScreenMask() {
    auto g = guideService();
    return g && g->hasScreenMask();
}

void guideNextStep() {
    if (auto g = guideService()) g->nextStep();
}

}  // namespace mainUI
