#pragma once
// The announcement bar of the server's marquee bulletins as the other parts
// of the run see it: the shared data store hands it each bulletin. The message
// boxes implement it (messageBox::Marquee, one bar of the run's art made at
// the first bulletin, waiting while a battle runs) and provide it for the run;
// without it a bulletin is only traced.
#include <string>
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class MarqueePort {
public:
    static constexpr std::string_view PORT_NAME = "marquee";
    virtual ~MarqueePort() = default;

    // Shows `text` on the bar, after the ones it is showing.
    virtual void push(const std::string& text) = 0;
};

}  // namespace client
