#pragma once
// What the loading panel needs of the text table and the UI kit: a service of
// the run (platform/loop/Services.h) that the start-up provides.
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}

namespace utils {

struct LoadingServices {
    static constexpr std::string_view SERVICE_NAME = "loading panel";

    // The loading tip of an index ("notice.xml" loading rows, HTML); empty when
    // missing.
    std::function<std::string(int index)> loadingTipText;
    // Starts / stops the wave of the letters of "loadTxtMc" (the UI kit's wave
    // animation).
    std::function<void(platform::DisplayObjectContainer& letters, bool play)> waveAnimation;
};

}  // namespace utils
