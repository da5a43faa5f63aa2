#pragma once
// Sound playback: sounds from files or bytes (movie symbols carry theirs as
// bytes), played on channels with loops, a start offset and a volume; a
// "soundComplete" event on the channel (delivered on the loop) when a sound
// ends by itself; stop all; one piece of streamed music.
//
//   SoundSystem sound(loop, makeDefaultAudioBackend(loop.clock()));
//   auto hit = Sound::fromFile(path);
//   auto ch = hit->play();                       // nullptr when no voice is free
//   ch->addEventListener(SoundChannel::SOUND_COMPLETE, ...);
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/media/AudioBackend.h"

namespace platform {

class SoundSystem;

// A playing sound. Held by the system until it ends or is stopped, so its
// completion arrives even when the caller keeps no reference.
class SoundChannel : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    // Stops playback; no completion event follows.
    void stop();
    bool playing() const { return voice_ != 0; }
    double volume() const { return volume_; }
    void setVolume(double v);
    // Milliseconds into the sound (the position of the current loop).
    double position() const;

    // Use Sound::play.
    SoundChannel(SoundSystem& system, AudioBackend::VoiceId voice, double startMs, double lengthMs, double volume);

private:
    friend class SoundSystem;
    SoundSystem* live() const { return systemAlive_.expired() ? nullptr : system_; }
    SoundSystem* system_;
    LifeGuard::Watch systemAlive_;
    AudioBackend::VoiceId voice_;
    double startedAt_;
    double startMs_;
    double lengthMs_;
    double volume_;
    double stoppedAt_ = -1;
    AudioBackend::SampleId sample_ = 0;
};

class Sound : public std::enable_shared_from_this<Sound> {
public:
    // Through the current system. IoError when the file cannot be read,
    // FormatError when it cannot be decoded.
    static std::shared_ptr<Sound> fromFile(const std::string& path);
    static std::shared_ptr<Sound> fromBytes(std::span<const std::uint8_t> bytes);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Milliseconds of one play (0 once the system is gone).
    double length() const;
    // Plays from startMs, `loops` times in all (0 and 1 both play once; each
    // loop starts again at startMs; a negative count loops until stopped).
    // Returns nullptr when no voice is free.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1.0);

    Sound(SoundSystem& system, AudioBackend::SampleId sample);

private:
    SoundSystem* live() const { return systemAlive_.expired() ? nullptr : system_; }
    SoundSystem* system_;
    LifeGuard::Watch systemAlive_;
    AudioBackend::SampleId sample_;
};

class SoundSystem {
public:
    SoundSystem(EventLoop& loop, std::unique_ptr<AudioBackend> backend);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // The system installed on this thread (the last constructed, still alive).
    static SoundSystem& current();  // std::logic_error when none
    static SoundSystem* currentOrNull();

    AudioBackend& backend() { return *backend_; }
    EventLoop& loop() { return loop_; }

    std::shared_ptr<Sound> load(std::span<const std::uint8_t> bytes);
    std::shared_ptr<Sound> loadFile(const std::string& path);

    // Stops every playing channel (music included).
    void stopAll();
    std::size_t playingCount() const { return channels_.size(); }

    // Volume applied on top of every channel's own (0..1).
    double masterVolume() const { return master_; }
    void setMasterVolume(double v);

    // Streamed background music (one at a time; a new piece replaces the old).
    void playMusic(const std::string& path, int loops = -1, double volume = 1.0);
    void stopMusic();
    void setMusicVolume(double v);
    bool musicPlaying() const { return backend_->musicPlaying(); }

    // Delivers completions (the frame hook calls this).
    void poll();

private:
    friend class SoundChannel;
    friend class Sound;
    std::shared_ptr<SoundChannel> start(AudioBackend::SampleId sample, double startMs, int loops, double volume);
    void forget(SoundChannel& ch);
    void unloadSample(AudioBackend::SampleId sample);

    EventLoop& loop_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;
    std::vector<AudioBackend::VoiceId> finished_;  // reused between polls
    double master_ = 1.0;
    double musicVolume_ = 1.0;
    FrameListenerId frameListener_ = 0;
    SoundSystem* previous_ = nullptr;
    platform::LifeGuard alive_;
};

}  // namespace platform
