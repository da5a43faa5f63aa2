#pragma once
// What the module manager's battle switchboard needs of the tutorial: a
// service of the run (platform/loop/Services.h) that the start-up provides.
// Without it a battle's start reports no guide step.
#include <functional>
#include <string_view>

namespace runtime {

struct BattleEntryServices {
    static constexpr std::string_view SERVICE_NAME = "battle entry";

    // GuideManager.isSetUp and GuideManager.currentStep.
    std::function<bool()> guideIsSetUp;
    std::function<int()> guideCurrentStep;
    // The guide-step report (message 4437) through the connection manager.
    std::function<void(int step, bool cancel, bool prize)> reportGuideStep;
};

}  // namespace runtime
