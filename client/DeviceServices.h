#pragma once
// DeviceServices: the device of the run (activation events, keep-awake, the
// network list, the application descriptor, the link opener), provided by the
// start-up. Without it the game runs without activation handling and with an
// empty descriptor, and the network check finds no interface list.
#include <string_view>

#include "platform/loop/Services.h"

namespace platform {
class Device;
}

namespace client {

struct DeviceServices {
    static constexpr std::string_view SERVICE_NAME = "device";

    platform::Device* device = nullptr;
};

// The device of the current run, or nullptr (without a word: every reader has
// a default for no device).
inline platform::Device* runDevice() {
    const DeviceServices* services = platform::lookupService<DeviceServices>();
    return services ? services->device : nullptr;
}

}  // namespace client
