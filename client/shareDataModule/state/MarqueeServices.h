#pragma once
// Where the store's marquee bulletins go: a service of the run
// (platform/loop/Services.h) that the announcement bar of the message-box
// module fills through the start-up. Without it a bulletin is only traced.
#include <functional>
#include <string>
#include <string_view>

namespace shareDataModule {

struct MarqueeServices {
    static constexpr std::string_view SERVICE_NAME = "marquee";

    std::function<void(const std::string& text)> pushMarquee;
};

}  // namespace shareDataModule
