#pragma once
// The sound player's calls that the module framework makes: a service of the
// run (platform/loop/Services.h), provided by the start-up
// (client/boot/ServiceWiring).
#include <functional>
#include <string>
#include <string_view>

namespace basic {

struct SoundServices {
    static constexpr std::string_view SERVICE_NAME = "module sound";

    // Stops every playing sound effect (not the music); run on every module close.
    std::function<void()> stopAllSound;
    // Starts the background music of a module by its mediator class name.
    std::function<void(const std::string& mediatorName)> playBackgroundMusic;
    // Stops the background music.
    std::function<void()> stopBackgroundMusic;
};

}  // namespace basic
