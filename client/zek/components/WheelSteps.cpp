/*
 * Reads the two wheel steps from the settings, checks each on its own and stores both at once as
 * the run's current steps, so a bad value for one does not cost the other.
 */
#include "client/zek/components/WheelSteps.h"

#include <cmath>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

namespace zek {

namespace {

// The step under `key`: the settings' own when it is a number in (0, 1000].
double step(const platform::Settings& settings, const std::string& key, double fallback) {
    try {
        const double value = settings.getDouble(key, fallback);
        // An out-of-range value and a FormatError both end at the warning below: 1000 passes,
        // while 0 or 1000.5 gives the fallback.
        if (std::isfinite(value) && value > 0 && value <= 1000) return value;
    } catch (const platform::FormatError&) {}
    platform::logWarning("settings: " + key + " is not a number of pixels above 0 and up to 1000; the default " +
                         std::to_string(static_cast<int>(fallback)) + " is used");
    return fallback;
}

}  // namespace

void WheelSteps::loadSettings(const platform::Settings& settings) {
    const WheelSteps defaults;
    currentWheelSteps = WheelSteps{step(settings, "window.wheelStep", defaults.list),
                                   step(settings, "window.mapWheelStep", defaults.map)};
}

}  // namespace zek
