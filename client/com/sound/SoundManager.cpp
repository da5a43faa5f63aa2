/*
 * Plays effects on named channels and one looping music track, with the state held in the RunState
 * of the current run. Changes mostly go through run(), which makes that state on first use, while
 * reads and stops only look it up. An effect request resolves its asset to a sound, cuts whatever
 * plays under the same channel name, and stays in the channel map until it completes or is
 * stopped. Music records the wanted track apart from whether it is sounding, so a track that
 * failed to start can be tried again.
 */
#include "client/com/sound/SoundManager.h"

#include <exception>
#include <filesystem>

#include "client/com/sound/SoundSources.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/media/Sound.h"
#include "platform/movie/SymbolTable.h"

namespace com {

namespace {
// A sound of the run's art, else the cue file of the resource folder.
std::shared_ptr<platform::Sound> loadAsset(platform::SymbolTable& art, std::string_view asset,
                                           const std::string& folder) {
    auto* system = platform::SoundSystem::currentOrNull();
    if (!system) return nullptr;
    if (auto bytes = art.soundBytes(asset)) return system->load(bytes->span());
    const std::filesystem::path file = std::filesystem::path(folder) / "sound" / "cues" / (std::string(asset) + ".wav");
    // With an error code, exists() answers false instead of throwing, so a path that cannot be
    // checked counts as a missing asset.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    return system->loadFile(file.string());
}

}  // namespace

// The sound state of one run.
struct SoundManager::RunState {
    static constexpr std::string_view SERVICE_NAME = "sound state of the run";
    SoundManager::ChannelMap channels;
    bool effectsMute = false;
    int effectsSetType = 1;
    std::string track;
    bool trackPlaying = false;
    bool musicMute = false;
    int musicSetType = 1;
};

std::shared_ptr<SoundManager::RunState> SoundManager::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using SoundRun = SoundManager::RunState;

// The run's state to change, or nullptr outside a run (the change is dropped).
SoundRun* run() {
    auto* services = platform::Services::currentOrNull();
    return services ? &services->ensure<SoundRun>() : nullptr;
}

// The run's state to read; the defaults outside a run.
const SoundRun& view() {
    // Static because channels() and bgmFile() pass references into this object on to their
    // callers.
    static const SoundRun defaults;
    const auto* state = platform::lookupService<SoundRun>();
    return state ? *state : defaults;
}
}  // namespace

const SoundManager::ChannelMap& SoundManager::channels() { return view().channels; }
bool SoundManager::mute() { return view().effectsMute; }
int SoundManager::setType() { return view().effectsSetType; }
void SoundManager::setSetType(int type) {
    if (auto* state = run()) state->effectsSetType = type;
}
bool BGMManager::mute() { return view().musicMute; }
int BGMManager::setType() { return view().musicSetType; }
void BGMManager::setSetType(int type) {
    if (auto* state = run()) state->musicSetType = type;
}
const std::string& BGMManager::bgmFile() { return view().track; }
bool BGMManager::playing() { return view().trackPlaying; }

bool SoundManager::playSoundClass(std::string_view asset, const std::string& channelName, int loops) {
    // Muted or unnamed requests report success; false is kept for an asset that should have
    // sounded but could not be had.
    if (mute() || asset.empty()) return true;
    std::shared_ptr<platform::Sound> sound;
    const auto* sources = platform::lookupService<SoundSources>();
    const bool custom = sources && sources->assetLoader;
    // A custom loader is still asked when no sound system is installed; only the default lookup
    // needs one.
    if (!custom && !platform::SoundSystem::currentOrNull()) return true;  // no sound at all: nothing is missing
    try {
        if (custom)
            sound = sources->assetLoader(asset);
        else
            sound = loadAsset(platform::Services::current().ensure<platform::SymbolTable>(), asset,
                              sources ? sources->resourceFolder : SoundSources().resourceFolder);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("sound asset ") + std::string(asset) + ": " + e.what());
        return false;
    }
    if (!sound) return false;
    playSound(sound, channelName, loops);
    return true;
}

void SoundManager::playSound(const std::shared_ptr<platform::Sound>& sound, const std::string& channelName, int loops) {
    auto* state = run();
    // The mute flag is tested again for callers that bring their own sound and skip
    // playSoundClass().
    if (!state || state->effectsMute || !sound) return;
    // The old channel goes first, so it is cut even when the new sound then throws or yields no
    // channel.
    stopSound(channelName);
    try {
        auto channel = sound->play(0, loops);
        if (!channel) return;
        // The listener is stored in the channel itself; a shared pointer here would make the
        // channel keep itself alive.
        std::weak_ptr<platform::SoundChannel> weak = channel;
        channel->addEventListener(platform::SoundChannel::SOUND_COMPLETE, [channelName, weak](platform::Event&) {
            auto ch = weak.lock();
            if (!ch) return;
            ch->removeAllEventListeners();
            auto* now = platform::lookupService<SoundRun>();
            if (!now) return;
            auto* held = now->channels.find(channelName);
            // The name may have been taken over by a newer channel. If A completes after B started
            // under the same name, the entry holds B and must stay.
            if (held && held->channel == ch) now->channels.remove(channelName);
        });
        state->channels.add(channelName, Playing{sound, channel});
    } catch (const std::exception& e) {
        platform::logWarning(std::string("sound ") + channelName + ": " + e.what());
    }
}

void SoundManager::stopSound(const std::string& channelName) {
    auto* state = platform::lookupService<SoundRun>();
    if (!state) return;
    auto* held = state->channels.find(channelName);
    if (!held) return;
    // held points into the map, so both pointers are copied out before the entry is removed.
    auto channel = held->channel;
    auto sound = held->sound;  // kept until the channel has stopped
    state->channels.remove(channelName);
    if (channel) {
        channel->removeAllEventListeners();
        channel->stop();
    }
}

void SoundManager::stopAllSound() {
    auto* state = platform::lookupService<SoundRun>();
    if (!state) return;
    // The loop runs over a copy, which keeps every sound alive until its channel has stopped and
    // leaves the run's map already empty meanwhile.
    ChannelMap playing = state->channels;
    state->channels.clear();
    for (const auto& entry : playing) {
        if (!entry.value.channel) continue;
        entry.value.channel->removeAllEventListeners();
        entry.value.channel->stop();
    }
}

void SoundManager::setMute(bool on) {
    if (auto* state = run()) state->effectsMute = on;
    // Stopped effects are not resumed by unmuting; only later requests are heard.
    if (on) stopAllSound();
}

// ------------------------------------------------------------------ music

bool BGMManager::start(const std::string& file) {
    auto* system = platform::SoundSystem::currentOrNull();
    if (!system) return false;
    const auto* sources = platform::lookupService<SoundSources>();
    const std::string path = sources && sources->musicPath ? sources->musicPath(file) : file;
    try {
        // A muted track still starts, at volume 0, so setMute(false) can make it audible without a
        // restart.
        system->playMusic(path, -1, mute() ? 0.0 : 1.0);
        if (auto* state = run()) state->trackPlaying = true;
        return true;
    } catch (const platform::IoError& e) {
        platform::logWarning("music " + file + ": " + e.what());
    } catch (const platform::FormatError& e) {
        platform::logWarning("music " + file + ": " + e.what());
    } catch (const std::exception& e) {
        platform::logWarning("music " + file + ": " + e.what());
        // Only this branch forgets the track. After the two errors above the name stays, and
        // continuePlay() can try it again.
        stop();
    }
    return false;
}

void BGMManager::playBGM(const std::string& file) {
    auto* state = run();
    // Asking for the track already set leaves it running rather than starting it over.
    if (!state || file == state->track) return;
    stop();
    // Written after stop(), which clears the field.
    state->track = file;
    start(file);
}

void BGMManager::stop() {
    auto* state = platform::lookupService<SoundRun>();
    if (!state) return;
    // Cleared even when nothing sounds, so continuePlay() has no track left to resume.
    state->track.clear();
    if (!state->trackPlaying) return;
    state->trackPlaying = false;
    if (auto* system = platform::SoundSystem::currentOrNull()) system->stopMusic();
}

void BGMManager::setMute(bool on) {
    auto* state = run();
    if (!state) return;
    state->musicMute = on;
    // With nothing sounding the flag alone is enough, as start() reads it for the next track's
    // volume.
    if (!state->trackPlaying) return;
    if (auto* system = platform::SoundSystem::currentOrNull()) system->setMusicVolume(on ? 0.0 : 1.0);
}

// The file is not recorded as the track: bgmFile() stays empty while it sounds, and continuePlay()
// will not bring it back.
void BGMManager::playBattleBGM(const std::string& file) {
    stop();
    start(file);
}

void BGMManager::continuePlay() {
    const auto& state = view();
    // start() gets a copy because its error path calls stop(), which clears the very field
    // state.track refers to.
    if (!state.trackPlaying && !state.track.empty()) start(std::string(state.track));
}

}  // namespace com
