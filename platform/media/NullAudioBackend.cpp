/*
 * Keeps sound time without a device. Loading stores only a duration, playing turns it into an end
 * time on the given clock, and polling hands back the voices whose end time has passed. Nothing
 * ends between polls, so completions depend on collectFinished being called.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/WavInfo.h"

namespace platform {

namespace {

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(const Clock& clock) : clock_(clock) {}
    const char* name() const override { return "null"; }

    SampleId load(std::span<const std::uint8_t> bytes) override {
        // Empty data is the one input refused here; the duration comes from wavDurationMs.
        if (bytes.empty()) throw FormatError("sound: empty data");
        const SampleId id = nextSample_++;
        samples_[id] = wavDurationMs(bytes);
        return id;
    }
    void unload(SampleId sample) override { samples_.erase(sample); }
    double lengthMs(SampleId sample) const override {
        auto it = samples_.find(sample);
        return it == samples_.end() ? 0 : it->second;
    }

    VoiceId play(SampleId sample, double startMs, int plays, double) override {
        auto it = samples_.find(sample);
        if (it == samples_.end()) return 0;
        // A start past the end gives 0, so such a voice is due at the next poll.
        const double once = std::max(0.0, it->second - std::max(0.0, startMs));
        const VoiceId id = nextVoice_++;
        // For a 1000 ms sample started at 200 with 3 plays when the clock reads 5000, the end is
        // 5000 + 800 * 3 = 7400. Infinity is never reached, so an endless voice leaves only
        // through stop.
        voices_[id] = plays < 0 ? INFINITY : clock_.nowMs() + once * std::max(1, plays);
        return id;
    }
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void setVolume(VoiceId, double) override {}
    void collectFinished(std::vector<VoiceId>& out) override {
        const double now = clock_.nowMs();
        // Voices come out in the order they were started, not the order they ended.
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (it->second <= now) {
                out.push_back(it->first);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void playMusic(const std::string& path, int, double) override {
        if (path.empty()) throw IoError("music: no file");
        // Music has no end time here: it counts as playing until stopMusic.
        music_ = true;
    }
    void stopMusic() override { music_ = false; }
    void setMusicVolume(double) override {}
    bool musicPlaying() const override { return music_; }

private:
    // Held by reference, so the clock must outlive the backend.
    const Clock& clock_;
    std::map<SampleId, double> samples_;
    std::map<VoiceId, double> voices_;  // voice -> end time
    SampleId nextSample_ = 1;
    VoiceId nextVoice_ = 1;
    bool music_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> makeNullAudioBackend(const Clock& clock) {
    return std::make_unique<NullAudioBackend>(clock);
}

}  // namespace platform
