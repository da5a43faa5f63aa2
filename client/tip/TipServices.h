#pragma once
// What the item tips take of the start-up: the longest new name of the
// change-name panel (the setting tips.renameMaxChars) and, for tests, a
// replacement of the game socket their requests leave through. A service of
// the run (platform/loop/Services.h); the screens around the tips are the
// run's port client/ports/ItemScreensPort.h, the tutorial
// client/ports/TutorialPort.h.
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {
class ByteArray;
}

namespace tip {

struct TipServices {
    static constexpr std::string_view SERVICE_NAME = "item tips";

    // Takes the requests in place of the game socket (tests); empty: they go
    // on the game socket, which drops them while it is not connected.
    std::function<void(std::int32_t cmdID, platform::ByteArray& body)> send;

    // The longest new name (in characters) the change-name panel sends.
    int renameMaxChars = 12;
};

}  // namespace tip
