#pragma once
// What the general helpers (mathext) need of the shared player data, the
// device and the randomness: services of the run (platform/loop/Services.h)
// that the start-up provides.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace GameLogic {

// What buying vigour needs of the shared player data and the connection.
struct VigourServices {
    static constexpr std::string_view SERVICE_NAME = "vigour purchase";

    // Purchases allowed per day at a VIP level; nullopt when the VIP table
    // has no such level. (The price's discount is the player's,
    // client::PlayerPort::payDiscount.)
    std::function<std::optional<int>(int vip)> maxBuyVigourTime;
    // Sends the buy-vigour request (command 4448, body int32 0); empty: the
    // request goes to the connection's mediator.
    std::function<void()> sendBuyVigour;
};

// Opens web pages (only http and https addresses reach it).
struct WebPageServices {
    static constexpr std::string_view SERVICE_NAME = "web pages";

    std::function<void(const std::string& url, const std::string& target)> openUrl;
};

// Replaces the source of randomness (tests); without it a seeded engine is used.
struct RandomServices {
    static constexpr std::string_view SERVICE_NAME = "randomness";

    std::function<double()> source;  // a real in [0, 1)
};

}  // namespace GameLogic
