/*
 * Forwards to the guide service found at each call; with none installed the two questions answer
 * false and guideNextStep() does nothing.
 */
#include "client/mainUI/GuideService.h"

#include "platform/loop/Services.h"

namespace mainUI {

GuideService* guideService() { return platform::lookupService<GuideService>(); }

bool guideIsSetUp() {
    auto* g = guideService();
    return g && g->isSetUp();
}

bool guideHasScreenMask() {
    auto* g = guideService();
    return g && g->hasScreenMask();
}

void guideNextStep() {
    if (auto* g = guideService()) g->nextStep();
}

}  // namespace mainUI
