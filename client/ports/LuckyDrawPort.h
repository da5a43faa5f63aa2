#pragma once
// The lucky wheel's draw as the message boxes see it: while a draw runs (from
// its request until the marker stops) the automatic toasts of resource gains
// are held back, since the wheel shows its own toast at the stop. The lucky
// wheel implements it over its view's flag and provides it for the run.
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class LuckyDrawPort {
public:
    static constexpr std::string_view PORT_NAME = "lucky wheel draw";
    virtual ~LuckyDrawPort() = default;
    virtual bool isClick() const = 0;
};

}  // namespace client
