#pragma once
// Sound effects and background music.
//
// SoundManager plays effects: one channel per channel name (a new start on a
// name cuts the sound playing there), a mute switch. Sound assets are found by
// name through the run's SoundSources: a sound symbol of the loaded movies
// first, else the placeholder file "sound/cues/<asset>.wav" of the resource
// folder.
//
// BGMManager plays one music track at a time, looped, muted by volume.
//
// Both do nothing (silently) while no platform::SoundSystem is installed.
// Their switches, the playing channels and the current track belong to the
// run (kept by its loop's services): outside a run every switch reads its
// default and a change is dropped.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/com/ds/HashMap.h"

namespace platform {
class Services;
class Sound;
class SoundChannel;
}  // namespace platform

namespace com {

class SoundManager {
public:
    // False when sound is on but the asset cannot be found or read (nothing
    // plays; a missing asset is named in one warning the first time).
    static bool playSoundClass(std::string_view asset, const std::string& channelName, int loops = 1);
    static void playSound(const std::shared_ptr<platform::Sound>& sound, const std::string& channelName, int loops = 1);
    static void stopSound(const std::string& channelName);
    static void stopAllSound();
    static bool mute();
    static void setMute(bool on);
    // The player's choice for effects: 1 on, 0 off.
    static int setType();
    static void setSetType(int type);

    // A playing channel with its sound (the sound must outlive the channel).
    struct Playing {
        std::shared_ptr<platform::Sound> sound;
        std::shared_ptr<platform::SoundChannel> channel;
        bool operator==(const Playing&) const = default;
    };
    using ChannelMap = HashMap<std::string, Playing>;
    // The run's playing channels (empty outside a run).
    static const ChannelMap& channels();

    // The run's channels, mute flags and track: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

class BGMManager {
public:
    static void playBGM(const std::string& file);
    static void stop();
    static bool mute();
    static void setMute(bool on);
    // The player's choice for music: 1 on, 0 off.
    static int setType();
    static void setSetType(int type);
    static void playBattleBGM(const std::string& file);
    static void stopBattleBGM() { stop(); }
    static void continuePlay();
    static const std::string& bgmFile();
    // Whether a track is sounding (started and not stopped).
    static bool playing();

private:
    static bool start(const std::string& file);
};

}  // namespace com
