#pragma once
// The device side of sound playback. SoundSystem drives one backend; the SDL2
// mixer backend plays through the audio device, the null backend keeps time
// only (no device: CI, headless runs, a machine without sound).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Clock;

class AudioBackend {
public:
    using SampleId = std::uint64_t;  // 0 is never valid
    using VoiceId = std::uint64_t;   // 0 is never valid

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Decodes a whole sound (WAV, OGG ...) held in memory; throws FormatError.
    virtual SampleId load(std::span<const std::uint8_t> bytes) = 0;
    virtual void unload(SampleId sample) = 0;
    // Length of one play in milliseconds (0 when unknown).
    virtual double lengthMs(SampleId sample) const = 0;

    // Starts a sample `startMs` into it, played `plays` times (each time from
    // startMs; plays < 0 means forever), at volume 0..1. Returns 0 when no
    // voice is free.
    virtual VoiceId play(SampleId sample, double startMs, int plays, double volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, double volume) = 0;
    // Appends the voices that ended by themselves since the last call (stopped
    // voices are not reported). Called on the loop thread.
    virtual void collectFinished(std::vector<VoiceId>& out) = 0;

    // Streamed music, one piece at a time; throws IoError/FormatError when the
    // file cannot be opened.
    virtual void playMusic(const std::string& path, int plays, double volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual bool musicPlaying() const = 0;
};

// A backend that plays nothing but tracks every voice on the clock, so sounds
// end (and report completion) at the time they would have ended. The length of
// WAV data is read from its header; other formats count as zero length.
std::unique_ptr<AudioBackend> makeNullAudioBackend(const Clock& clock);

// The SDL2 mixer backend, or nullptr when the audio device cannot be opened.
std::unique_ptr<AudioBackend> makeSdlAudioBackend();

// The SDL2 mixer backend when a device opens, else the null backend.
std::unique_ptr<AudioBackend> makeDefaultAudioBackend(const Clock& clock);

}  // namespace platform
