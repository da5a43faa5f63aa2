/*
 * Classifies the device's network by walking its interface list once, and records the hardware
 * address of the interface it picks.
 */
#include "client/GameLogic/net/SocketConnection.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "client/Const.h"
#include "client/DeviceServices.h"
#include "client/GameLogic/net/NetNotices.h"
#include "platform/core/Ascii.h"
#include "platform/device/Device.h"

namespace GameLogic {

std::int32_t SocketConnection::checkConnction() {
    platform::Device* device = client::runDevice();
    if (!device) return NO_CONNECTION;
    const auto interfaces = device->networkInterfaces();
    if (!interfaces) return NO_CONNECTION;
    for (const auto& nif : *interfaces) {
        const std::string name = platform::asciiLower(nif.name);
        // List order decides, not preference: with an active "mobile" listed before an active
        // "wifi", the result is GPRS_CONNECTION.
        if (!nif.active) continue;
        if (name == "wifi") {
            client::Const::DEBUG("WiFi 连接可用...");
            client::Const::macStr = nif.hardwareAddress;
            return WIFI_CONNECTION;
        }
        if (name == "mobile") {
            client::Const::DEBUG("移动网络连接，产生网络费用，最好使用WiFi...");
            client::Const::macStr = nif.hardwareAddress;
            return GPRS_CONNECTION;
        }
    }
    // Also reached when the list exists but is empty, or when its active interfaces carry other
    // names.
    NetNotices::openWarning(150);
    return NO_CONNECTION;
}

}  // namespace GameLogic
