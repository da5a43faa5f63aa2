// Sound through SDL2_mixer. Samples are decoded into mixer chunks at load time;
// a start offset plays a view of the chunk's buffer from that point (so loops
// return to the offset, as the classic player does). The mixer reports finished
// channels from its audio thread; they are queued under a mutex and collected
// on the loop thread.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/media/AudioBackend.h"

namespace platform {

namespace {

// Sizes the slot array as well as the mixer's channel pool, so a channel number below this is a
// valid index.
constexpr int kChannels = 32;

// Shared with the mixer's callback (one backend per process).
std::mutex gFinishedMutex;
// Guarded by gFinishedMutex.
std::vector<AudioBackend::VoiceId> gFinished;
// The voice whose natural end is still to be reported on each channel, or 0 for none. The loop
// thread sets it and the callback clears it, hence the atomics.
std::atomic<AudioBackend::VoiceId> gVoiceOnChannel[kChannels];

void onChannelFinished(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    // Taking the id and clearing the slot in one step means one voice is queued at most once.
    const AudioBackend::VoiceId v = gVoiceOnChannel[channel].exchange(0);
    if (v == 0) return;  // stopped by us
    std::lock_guard<std::mutex> lock(gFinishedMutex);
    gFinished.push_back(v);
}

// Runs `f` with the standard error going to a temporary file, and returns
// what was written there (nothing when the capture cannot be set up: then
// the output goes where it always goes).
template <class F>
std::string capturingStderr(F&& f) {
    // Flushed first so that text already buffered goes to the real standard error and not into the
    // capture.
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    // Keeps a second descriptor to the real standard error, which is what it is restored from
    // after the call.
    const int saved = file ? ::dup(STDERR_FILENO) : -1;
    if (!file || saved < 0 || ::dup2(::fileno(file), STDERR_FILENO) < 0) {
        if (saved >= 0) ::close(saved);
        if (file) std::fclose(file);
        // The work still has to run when the capture fails; only the captured text is lost.
        f();
        return {};
    }
    f();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string text;
    std::rewind(file);
    char buf[1024];
    // Stops adding text at 65536 bytes, which is 64 full buffers, so a very talkative library
    // can't fill the log.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0 && text.size() < 64 * 1024;) text.append(buf, n);
    std::fclose(file);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Owns the decoded chunks, the views over them and the loaded music. A voice keeps its entry after
// its channel goes silent, until it is collected, stopped, unloaded or displaced by a new voice on
// that channel.
class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override {
        // When open failed it has already shut down what it started, so there is nothing to
        // release.
        if (!opened_) return;
        // The order matters: the callback goes first so that halting queues no endings, playback
        // halts before any buffer is freed, and the chunks go before the mixer closes.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [ch, v] : voices_) freeView(v);
        if (music_) Mix_FreeMusic(music_);
        for (auto& [id, s] : samples_) Mix_FreeChunk(s.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        // The sound libraries below SDL (ALSA) write each device they fail to
        // open to the standard error: their words go to the debug log, and
        // the player reads the client's one line.
        std::string failure;
        const std::string said = capturingStderr([&] {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                failure = std::string("audio: no audio subsystem: ") + SDL_GetError();
                return;
            }
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                failure = std::string("audio: no audio device: ") + Mix_GetError();
                // Undone here because the destructor skips its clean-up while opened_ is false.
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        });
        if (!said.empty()) logDebug("audio: the sound libraries said: " + said);
        if (!failure.empty()) {
            logInfo(failure);
            return false;
        }
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // Uses the format the mixer reports, which may differ from the one requested. At 44100 Hz,
        // 2 channels and 16 bits this is 44100 * 2 * 2 / 1000 = 176.4 bytes per ms, with 4 bytes
        // per frame.
        bytesPerMs_ = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0;
        frameBytes_ = channels * (SDL_AUDIO_BITSIZE(format) / 8);
        Mix_AllocateChannels(kChannels);
        // The slots are global and outlive a backend, so they are cleared before the callback can
        // read them.
        for (auto& v : gVoiceOnChannel) v = 0;
        Mix_ChannelFinished(onChannelFinished);
        opened_ = true;
        return true;
    }

    const char* name() const override { return "sdl_mixer"; }

    SampleId load(std::span<const std::uint8_t> bytes) override {
        // The upper limit exists because SDL takes the size as an int.
        if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
            throw FormatError("sound: bad data size");
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands rw to the mixer, which closes it on failure too. The chunk holds decoded
        // audio of its own, so the caller's bytes are not needed afterwards.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) throw FormatError(std::string("sound: cannot decode: ") + Mix_GetError());
        const SampleId id = nextSample_++;
        samples_[id] = Sample{chunk};
        return id;
    }

    void unload(SampleId sample) override {
        auto it = samples_.find(sample);
        if (it == samples_.end()) return;
        // Voices still playing it are stopped first: the mixer reads the buffer.
        for (auto v = voices_.begin(); v != voices_.end();) {
            if (v->second.sample == sample) {
                haltChannel(v->second.channel);
                freeView(v->second);
                v = voices_.erase(v);
            } else {
                ++v;
            }
        }
        Mix_FreeChunk(it->second.chunk);
        samples_.erase(it);
    }

    double lengthMs(SampleId sample) const override {
        auto it = samples_.find(sample);
        // The chunk is already in the output format, so bytes convert straight to time: 176400
        // bytes at 176.4 per ms is 1000 ms.
        return it == samples_.end() || bytesPerMs_ <= 0 ? 0 : it->second.chunk->alen / bytesPerMs_;
    }

    VoiceId play(SampleId sample, double startMs, int plays, double volume) override {
        auto it = samples_.find(sample);
        if (it == samples_.end()) return 0;
        Mix_Chunk* chunk = it->second.chunk;
        Mix_Chunk* view = nullptr;
        if (startMs > 0) {
            Uint32 offset = static_cast<Uint32>(startMs * bytesPerMs_);
            // Rounds down to a whole frame, since starting inside one would mix up the channels.
            // At 176.4 bytes per ms and 4-byte frames, 7 ms gives 1234, then 1232.
            offset -= offset % static_cast<Uint32>(std::max(1, frameBytes_));
            if (offset >= chunk->alen) return 0;
            // The view borrows the sample's buffer and copies nothing, so the sample must outlive
            // it; unload relies on this when it drops voices first.
            view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
            if (!view) return 0;
            chunk = view;
        }
        const VoiceId id = nextVoice_++;
        // The mixer counts repeats after the first play: 3 plays become 2, while 0 or 1 become 0.
        const int loops = plays < 0 ? -1 : std::max(1, plays) - 1;
        SDL_LockAudio();
        const int ch = Mix_PlayChannel(-1, chunk, loops);
        if (ch >= 0 && ch < kChannels) {
            Mix_Volume(ch, toMixer(volume));
            // The id must be in the slot before the channel can finish, or the callback would read
            // 0 and drop the ending.
            gVoiceOnChannel[ch] = id;
        }
        SDL_UnlockAudio();
        if (ch < 0 || ch >= kChannels) {
            // No voice entry owns the view yet, so it is released here.
            if (view) Mix_FreeChunk(view);
            return 0;
        }
        // A voice that held this channel before has ended: forget it.
        for (auto v = voices_.begin(); v != voices_.end();) {
            if (v->second.channel == ch) {
                freeView(v->second);
                v = voices_.erase(v);
            } else {
                ++v;
            }
        }
        voices_[id] = Voice{sample, ch, view};
        return id;
    }

    void stop(VoiceId voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        // The slot no longer matches once the channel has ended by itself; then only the entry and
        // its view are left to clear.
        if (gVoiceOnChannel[it->second.channel] == voice) haltChannel(it->second.channel);
        freeView(it->second);
        voices_.erase(it);
    }

    void setVolume(VoiceId voice, double volume) override {
        auto it = voices_.find(voice);
        if (it != voices_.end() && gVoiceOnChannel[it->second.channel] == voice)
            Mix_Volume(it->second.channel, toMixer(volume));
    }

    void collectFinished(std::vector<VoiceId>& out) override {
        std::vector<VoiceId> done;
        {
            std::lock_guard<std::mutex> lock(gFinishedMutex);
            // Swapping keeps the lock short, so the audio thread hardly waits, and the voice map
            // is touched by the loop thread alone.
            done.swap(gFinished);
        }
        for (VoiceId v : done) {
            auto it = voices_.find(v);
            // A voice stopped or unloaded after its ending was queued has no entry left and is not
            // reported.
            if (it == voices_.end()) continue;
            freeView(it->second);
            voices_.erase(it);
            out.push_back(v);
        }
    }

    void playMusic(const std::string& path, int plays, double volume) override {
        // The old piece goes before the new one loads, so a failed load leaves no music at all.
        stopMusic();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) throw IoError("music: cannot open " + path + ": " + Mix_GetError());
        Mix_VolumeMusic(toMixer(volume));
        if (Mix_PlayMusic(music_, plays < 0 ? -1 : std::max(1, plays)) != 0)
            logWarning(std::string("music: cannot play: ") + Mix_GetError());
    }
    void stopMusic() override {
        Mix_HaltMusic();
        // Freed only after the halt, and the pointer is then nulled so a repeated call does
        // nothing more.
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    void setMusicVolume(double volume) override { Mix_VolumeMusic(toMixer(volume)); }
    bool musicPlaying() const override { return music_ && Mix_PlayingMusic(); }

private:
    struct Sample {
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        SampleId sample = 0;
        int channel = -1;
        Mix_Chunk* view = nullptr;  // a chunk over part of the sample's buffer
    };

    // Out-of-range volumes are clamped first: with the mixer's maximum of 128, 0.5 gives 64 and
    // 2.0 gives 128.
    static int toMixer(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }
    static void haltChannel(int ch) {
        // Must come before the halt, because halting runs the finished callback, which would
        // otherwise queue this voice.
        gVoiceOnChannel[ch] = 0;  // no completion for a stopped voice
        Mix_HaltChannel(ch);
    }
    static void freeView(Voice& v) {
        // Frees only the view's own header, as the audio belongs to the sample's chunk.
        if (v.view) Mix_FreeChunk(v.view);
        v.view = nullptr;
    }

    std::map<SampleId, Sample> samples_;
    // No two entries share a channel, because play removes the previous holder.
    std::map<VoiceId, Voice> voices_;
    Mix_Music* music_ = nullptr;
    bool opened_ = false;
    double bytesPerMs_ = 0;
    int frameBytes_ = 4;
    // Ids start at 1 because 0 means no sample or no voice.
    SampleId nextSample_ = 1;
    VoiceId nextVoice_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSdlAudioBackend() {
    auto b = std::make_unique<SdlAudioBackend>();
    if (!b->open()) return nullptr;
    return b;
}

std::unique_ptr<AudioBackend> makeDefaultAudioBackend(const Clock& clock) {
    // A null result here is the normal path on a machine without a device; open has already logged
    // the reason.
    if (auto b = makeSdlAudioBackend()) return b;
    return makeNullAudioBackend(clock);
}

}  // namespace platform
