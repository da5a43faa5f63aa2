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
std::shared_ptr<platform::Sound> loadAsset(std::string_view asset, const std::string& folder) {
    auto* system = platform::SoundSystem::currentOrNull();
    if (!system) return nullptr;
    if (auto bytes = platform::SymbolTable::shared().soundBytes(asset)) return system->load(bytes->span());
    const std::filesystem::path file = std::filesystem::path(folder) / "sound" / "cues" / (std::string(asset) + ".wav");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    return system->loadFile(file.string());
}
}  // namespace

SoundManager::ChannelMap& SoundManager::map() {
    static ChannelMap channels;
    return channels;
}

bool SoundManager::playSoundClass(std::string_view asset, const std::string& channelName, int loops) {
    if (mute_ || asset.empty()) return true;
    std::shared_ptr<platform::Sound> sound;
    const auto* sources = platform::lookupService<SoundSources>();
    const bool custom = sources && sources->assetLoader;
    if (!custom && !platform::SoundSystem::currentOrNull()) return true;  // no sound at all: nothing is missing
    try {
        if (custom)
            sound = sources->assetLoader(asset);
        else
            sound = loadAsset(asset, sources ? sources->resourceFolder : SoundSources().resourceFolder);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("sound asset ") + std::string(asset) + ": " + e.what());
        return false;
    }
    if (!sound) return false;
    playSound(sound, channelName, loops);
    return true;
}

void SoundManager::playSound(const std::shared_ptr<platform::Sound>& sound, const std::string& channelName, int loops) {
    if (mute_ || !sound) return;
    stopSound(channelName);
    try {
        auto channel = sound->play(0, loops);
        if (!channel) return;
        std::weak_ptr<platform::SoundChannel> weak = channel;
        channel->addEventListener(platform::SoundChannel::SOUND_COMPLETE, [channelName, weak](platform::Event&) {
            auto ch = weak.lock();
            if (!ch) return;
            ch->removeAllEventListeners();
            auto* held = map().find(channelName);
            if (held && held->channel == ch) map().remove(channelName);
        });
        map().add(channelName, Playing{sound, channel});
    } catch (const std::exception& e) {
        platform::logWarning(std::string("sound ") + channelName + ": " + e.what());
    }
}

void SoundManager::stopSound(const std::string& channelName) {
    auto* held = map().find(channelName);
    if (!held) return;
    auto channel = held->channel;
    auto sound = held->sound;  // kept until the channel has stopped
    map().remove(channelName);
    if (channel) {
        channel->removeAllEventListeners();
        channel->stop();
    }
}

void SoundManager::stopAllSound() {
    ChannelMap playing = map();
    map().clear();
    for (const auto& entry : playing) {
        if (!entry.value.channel) continue;
        entry.value.channel->removeAllEventListeners();
        entry.value.channel->stop();
    }
}

void SoundManager::setMute(bool on) {
    mute_ = on;
    if (on) stopAllSound();
}

// ------------------------------------------------------------------ music

bool BGMManager::start(const std::string& file) {
    auto* system = platform::SoundSystem::currentOrNull();
    if (!system) return false;
    const auto* sources = platform::lookupService<SoundSources>();
    const std::string path = sources && sources->musicPath ? sources->musicPath(file) : file;
    try {
        system->playMusic(path, -1, mute_ ? 0.0 : 1.0);
        playing_ = true;
        return true;
    } catch (const platform::IoError& e) {
        platform::logWarning("music " + file + ": " + e.what());
    } catch (const platform::FormatError& e) {
        platform::logWarning("music " + file + ": " + e.what());
    } catch (const std::exception& e) {
        platform::logWarning("music " + file + ": " + e.what());
        stop();
    }
    return false;
}

void BGMManager::playBGM(const std::string& file) {
    if (file == current_) return;
    stop();
    current_ = file;
    start(file);
}

void BGMManager::stop() {
    current_.clear();
    if (!playing_) return;
    playing_ = false;
    if (auto* system = platform::SoundSystem::currentOrNull()) system->stopMusic();
}

void BGMManager::setMute(bool on) {
    mute_ = on;
    if (!playing_) return;
    if (auto* system = platform::SoundSystem::currentOrNull()) system->setMusicVolume(on ? 0.0 : 1.0);
}

void BGMManager::playBattleBGM(const std::string& file) {
    stop();
    start(file);
}

void BGMManager::continuePlay() {
    if (!playing_ && !current_.empty()) start(current_);
}

}  // namespace com
