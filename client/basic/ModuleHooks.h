#pragma once
// Services of the sound player that the module framework calls. The client's
// start-up installs them (client/boot/ServiceWiring); until then they do nothing.
#include <functional>
#include <string>

namespace basic {

struct ModuleHooks {
    // Stops every playing sound effect (not the music); run on every module close.
    static inline std::function<void()> stopAllSound;
    // Starts the background music of a module by its mediator class name.
    static inline std::function<void(const std::string& mediatorName)> playBackgroundMusic;
    // Stops the background music.
    static inline std::function<void()> stopBackgroundMusic;
};

}  // namespace basic
