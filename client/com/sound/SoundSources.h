#pragma once
// Where the sound player finds its sounds: a service of the run
// (platform/loop/Services.h) that the start-up provides. Without it, effects
// are read from the loaded movies' sound symbols, else from the cue files
// under "resources/", and music tracks are opened as given.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Sound;
}

namespace com {

struct SoundSources {
    static constexpr std::string_view SERVICE_NAME = "sound sources";

    // Resolves an effect by asset name; empty: the default described above.
    std::function<std::shared_ptr<platform::Sound>(std::string_view asset)> assetLoader;
    // The folder that holds the placeholder cue files.
    std::string resourceFolder = "resources";
    // Turns a music track address into the file to open; empty: unchanged.
    std::function<std::string(const std::string& track)> musicPath;
};

}  // namespace com
