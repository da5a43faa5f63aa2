#pragma once
// The sound player as the module framework and the features see it: a sound
// effect played once, the effects stopped when a module closes, a module's
// background music when it opens, the music stopped. The sound package implements it
// (client/com/sound/ModuleSound) and the start-up provides it for the run;
// the module framework, the module manager, the connection, the loading
// panel, the town, the campaign screen, the battle, the skill screen and the
// card workshop take it.
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class SoundPort {
public:
    static constexpr std::string_view PORT_NAME = "sound";
    virtual ~SoundPort() = default;

    // Plays the effect of that asset name (a cue of the sound table, such as
    // "skill_open_mp3") once on its own channel, so that an effect started
    // again while it sounds restarts. An asset that cannot be found plays
    // nothing (the sound package logs it once).
    virtual void playEffect(std::string_view asset) = 0;
    // Stops every playing sound effect (not the music).
    virtual void stopAllSound() = 0;
    // Starts the background music of a module by its mediator class name
    // (unlisted names change nothing).
    virtual void playBackgroundMusic(std::string_view mediatorName) = 0;
    virtual void stopBackgroundMusic() = 0;
};

// The sound port of a run: nullptr, after one warning, when nobody provides
// it (its calls are then refused).
inline SoundPort* soundOf(platform::Services& run) { return run.ensure<platform::Ports>().find<SoundPort>(); }

}  // namespace client
