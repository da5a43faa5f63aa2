/*
 * FakeAudio writes each play, stop and music change into a Log that the test owns, so the test can
 * still read it after the sound system has taken the backend. The test steers the fake through the
 * same Log: voices put in finished are reported as ended, and paths put in missing fail to play.
 */
#pragma once
// An audio backend that records what the client asks of the device, for the
// sound tests.
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/media/Sound.h"

namespace com::sound_test {

// Records what the client asks of the device.
class FakeAudio : public platform::AudioBackend {
public:
    struct Log {
        std::map<SampleId, std::string> samples;  // sample -> asset
        std::vector<std::string> events;
        std::vector<VoiceId> finished;
        std::set<VoiceId> live;
        std::string music;
        // Negative until a volume is set, which tells "never set" from muted at 0.
        double musicVolume = -1;
        std::set<std::string> missing;
    };
    explicit FakeAudio(Log& log) : log_(log) {}
    const char* name() const override { return "fake"; }
    SampleId load(std::span<const std::uint8_t> bytes) override {
        // Samples and voices draw from one counter: the first cue loads as 1 and plays as voice 2,
        // the next as 3 and 4.
        SampleId id = ++next_;
        log_.samples[id] = std::string(bytes.begin(), bytes.end());
        return id;
    }
    void unload(SampleId) override {}
    double lengthMs(SampleId) const override { return 100; }
    VoiceId play(SampleId s, double, int plays, double) override {
        VoiceId v = ++next_;
        log_.live.insert(v);
        log_.events.push_back("play " + log_.samples[s] + " x" + std::to_string(plays) + " #" + std::to_string(v));
        return v;
    }
    void stop(VoiceId v) override {
        log_.live.erase(v);
        log_.events.push_back("stop #" + std::to_string(v));
    }
    void setVolume(VoiceId, double) override {}
    void collectFinished(std::vector<VoiceId>& out) override {
        for (auto v : log_.finished) log_.live.erase(v), out.push_back(v);
        log_.finished.clear();
    }
    void playMusic(const std::string& path, int, double volume) override {
        // Throws before anything is recorded, so the log keeps its previous music.
        if (log_.missing.count(path)) throw platform::IoError("no such file: " + path);
        log_.music = path;
        log_.musicVolume = volume;
        log_.events.push_back("music " + path);
    }
    void stopMusic() override {
        log_.music.clear();
        log_.events.push_back("music stop");
    }
    void setMusicVolume(double v) override { log_.musicVolume = v; }
    bool musicPlaying() const override { return !log_.music.empty(); }

private:
    Log& log_;
    std::uint64_t next_ = 0;
};

}  // namespace com::sound_test
