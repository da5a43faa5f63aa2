#pragma once
// Device kinds detected at boot.

namespace GameLogic {

struct DeviceType {
    static constexpr int DEVICE_ANDROID = 1;
    static constexpr int DEVICE_IOS = 2;
    static constexpr int DEVICE_WINDOWS = 3;
    static constexpr int DEVICE_IOS_IPAD = 4;  // tablet layout value of Const::CUR_VERSION_TYPE
};

}  // namespace GameLogic
