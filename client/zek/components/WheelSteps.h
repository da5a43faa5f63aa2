#pragma once
// How far a notch of the mouse wheel moves, in design pixels: a scroll view's
// content and the town map. Player preferences of the window section
// (window.wheelStep, window.mapWheelStep), so the storage's settings file may
// set them too.
#include <string_view>

#include "platform/loop/RunField.h"

namespace platform {
class Settings;
}

namespace zek {

struct WheelSteps {
    double list = 40;  // a scroll view's content
    double map = 80;   // the town map

    // Makes the settings' steps the run's (at start-up). A step that is not
    // a positive number of at most 1000 keeps its default, with a warning.
    static void loadSettings(const platform::Settings& settings);
};

struct RunWheelSteps {
    static constexpr std::string_view SERVICE_NAME = "wheel steps";
    WheelSteps steps;
};
// The run's steps (the defaults outside a run or before the settings).
inline platform::RunField<&RunWheelSteps::steps> currentWheelSteps;

}  // namespace zek
