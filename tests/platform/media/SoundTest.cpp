/*
 * Checks sound playback from the channel objects down to the device interface. A system owns a
 * backend, loads bytes into sounds, and hands out a channel per play; finished voices are
 * collected on the loop's frames and become completion events. The tests use a silent backend
 * timed by the manual clock, a fake that records calls and reports finished voices on demand, and
 * SDL's own when a device opens. The first test covers the WAV duration reader alone.
 */
#include "platform/media/Sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/media/WavInfo.h"

using namespace platform;

namespace {

// A mono 8-bit WAV of `ms` milliseconds at 8 kHz (silence).
std::vector<std::uint8_t> makeWav(int ms) {
    // One sample is one byte here, so n is both the sample count and the data size: 750 ms gives
    // 6000.
    const std::uint32_t rate = 8000, n = rate * static_cast<std::uint32_t>(ms) / 1000;
    std::vector<std::uint8_t> b;
    auto put32 = [&](std::uint32_t v) {
        // Bytes are written lowest first by shifting, so the result does not depend on the host's
        // byte order.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 44 header bytes plus n, minus 8.
    put32(36 + n);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate);
    put16(1);
    put16(8);
    tag("data");
    put32(n);
    // Unsigned 8-bit samples rest at 128, so this is silence, where zeros would be full negative
    // deflection.
    b.insert(b.end(), n, 128);
    return b;
}

// Records what the system asks of the device.
class FakeBackend final : public AudioBackend {
public:
    struct PlayCall {
        SampleId sample;
        double startMs;
        int plays;
        double volume;
    };
    std::vector<PlayCall> plays;
    std::map<VoiceId, double> volumes;
    // A test puts voice ids into pendingFinished to act as the device; collectFinished hands them
    // over and clears the list, so an id is reported once.
    std::vector<VoiceId> stopped, pendingFinished;
    int freeVoices = 100;
    bool music = false;
    std::string musicPath;
    int musicPlays = 0;

    const char* name() const override { return "fake"; }
    SampleId load(std::span<const std::uint8_t> bytes) override {
        // Four bytes are the least this fake accepts, which is why a test below loads exactly
        // four.
        if (bytes.size() < 4) throw FormatError("fake: too short");
        return ++samples;
    }
    void unload(SampleId) override { ++unloads; }
    double lengthMs(SampleId) const override { return 1000; }
    VoiceId play(SampleId s, double startMs, int p, double volume) override {
        // 0 means no voice was free. Real ids start at 1 because the counter is raised before use.
        if (freeVoices-- <= 0) return 0;
        plays.push_back({s, startMs, p, volume});
        volumes[++voices] = volume;
        return voices;
    }
    void stop(VoiceId v) override { stopped.push_back(v); }
    void setVolume(VoiceId v, double volume) override { volumes[v] = volume; }
    void collectFinished(std::vector<VoiceId>& out) override {
        out.insert(out.end(), pendingFinished.begin(), pendingFinished.end());
        pendingFinished.clear();
    }
    void playMusic(const std::string& path, int p, double) override {
        music = true;
        musicPath = path;
        musicPlays = p;
    }
    void stopMusic() override { music = false; }
    void setMusicVolume(double) override {}
    bool musicPlaying() const override { return music; }

    SampleId samples = 0;
    VoiceId voices = 0;
    int unloads = 0;
};

class SoundTest : public ::testing::Test {
protected:
    ManualClock clock;
    EventLoop loop{clock};
    EventLoop::Scope scope{loop};
};

}  // namespace

TEST(WavInfo, ReadsDurationAndRejectsOthers) {
    EXPECT_DOUBLE_EQ(wavDurationMs(makeWav(750)), 750);
    auto truncated = makeWav(1000);
    // The header still announces 8000 data bytes but only 4000 are left; the duration follows what
    // is there, 4000 / 8000 s = 500 ms.
    truncated.resize(44 + 4000);
    EXPECT_DOUBLE_EQ(wavDurationMs(truncated), 500);
    const std::vector<std::uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(wavDurationMs(ogg), 0);
    EXPECT_EQ(wavDurationMs({}), 0);
}

TEST_F(SoundTest, NullBackendCompletesOnTheLoopAtTheSoundsEnd) {
    SoundSystem system(loop, makeNullAudioBackend(clock));
    auto sound = Sound::fromBytes(makeWav(1000));
    EXPECT_DOUBLE_EQ(sound->length(), 1000);
    // Two plays from 250 ms: 750 ms each.
    auto ch = sound->play(250, 2);
    ASSERT_TRUE(ch);
    double completedAt = -1;
    ch->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { completedAt = loop.nowMs(); });
    loop.advance(1000);
    EXPECT_TRUE(ch->playing());
    // The first play ran from 250 to the end in 750 ms. The remaining 250 ms belong to the second,
    // which starts at 250 again, not at 0.
    EXPECT_NEAR(ch->position(), 250 + 250, 1e-9);  // second loop, 250 ms in
    loop.advance(1000);
    EXPECT_FALSE(ch->playing());
    EXPECT_GE(completedAt, 1500);
    // The sound ends at 1500, but completion waits for a frame, so it may come up to one thirtieth
    // of a second later, about 1533.3.
    EXPECT_LT(completedAt, 1500 + 1000.0 / 30 + 1e-6);
    EXPECT_EQ(system.playingCount(), 0u);
}

TEST_F(SoundTest, StoppedAndStopAllChannelsSendNoCompletion) {
    SoundSystem system(loop, makeNullAudioBackend(clock));
    auto sound = system.load(makeWav(200));
    int completions = 0;
    auto a = sound->play();
    auto b = sound->play();
    auto c = sound->play(0, -1);  // loops until stopped
    for (auto& ch : {a, b, c}) ch->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completions; });
    a->stop();
    loop.advance(500);
    // One was stopped by hand and one loops, so only the channel that ran its 200 ms out reports
    // completion.
    EXPECT_EQ(completions, 1);  // b only
    EXPECT_TRUE(c->playing());
    system.playMusic("/music/town.ogg");
    EXPECT_TRUE(system.musicPlaying());
    system.stopAll();
    EXPECT_FALSE(c->playing());
    EXPECT_FALSE(system.musicPlaying());
    loop.advance(5000);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, SystemMapsLoopsVolumesAndCompletions) {
    auto fake = std::make_unique<FakeBackend>();
    // Ownership moves into the system on the next line; this plain pointer is valid only while the
    // system lives.
    FakeBackend* dev = fake.get();
    SoundSystem system(loop, std::move(fake));
    auto sound = system.load(std::vector<std::uint8_t>{1, 2, 3, 4});
    auto once = sound->play(0, 0);
    auto twice = sound->play(100, 2, 0.5);
    auto forever = sound->play(-5, -1, 7.0);  // offsets and volumes are clamped
    ASSERT_EQ(dev->plays.size(), 3u);
    // A loop count of 0 still means one play, 2 means two, and -1 passes through as endless.
    EXPECT_EQ(dev->plays[0].plays, 1);
    EXPECT_EQ(dev->plays[1].plays, 2);
    EXPECT_EQ(dev->plays[1].startMs, 100);
    EXPECT_EQ(dev->plays[1].volume, 0.5);
    EXPECT_EQ(dev->plays[2].plays, -1);
    EXPECT_EQ(dev->plays[2].startMs, 0);
    EXPECT_EQ(dev->plays[2].volume, 1.0);

    system.setMasterVolume(0.5);
    // Voice 2 is the second play. The device gets channel volume times master volume, 0.5 x 0.5 =
    // 0.25, and a voice already playing is updated at once.
    EXPECT_EQ(dev->volumes[2], 0.25);
    twice->setVolume(1.0);
    EXPECT_EQ(dev->volumes[2], 0.5);
    // The channel reports its own volume, without the master's 0.5.
    EXPECT_EQ(twice->volume(), 1.0);

    // Completion is delivered on a later frame, not from the device thread.
    bool done = false;
    once->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event& e) {
        done = true;
        EXPECT_EQ(e.target(), once.get());
        once->stop();  // harmless after the end
    });
    // Voice 1 is the first play. Reporting it finished does nothing until the loop's next frame
    // collects it.
    dev->pendingFinished.push_back(1);
    EXPECT_FALSE(done);
    loop.advance(1000.0 / 30);
    EXPECT_TRUE(done);
    EXPECT_EQ(system.playingCount(), 2u);

    dev->freeVoices = 0;
    // With no voice free, play returns null instead of throwing, so callers must check the result.
    EXPECT_EQ(sound->play(), nullptr);
    // Dropping the last reference to the sound unloads its sample and ends the two channels still
    // playing, even though the test holds pointers to them.
    sound.reset();
    EXPECT_EQ(dev->unloads, 1);
    EXPECT_EQ(system.playingCount(), 0u);  // its channels ended with it

    system.playMusic("/m.ogg", 0);
    // Music treats a count of 0 as one play, as sounds do.
    EXPECT_EQ(dev->musicPlays, 1);
}

TEST_F(SoundTest, ErrorsAndOutlivedSystem) {
    std::shared_ptr<Sound> kept;
    std::shared_ptr<SoundChannel> ch;
    {
        SoundSystem system(loop, makeNullAudioBackend(clock));
        EXPECT_THROW(system.load({}), FormatError);
        EXPECT_THROW(Sound::fromFile("/nonexistent/hit.wav"), IoError);
        kept = system.load(makeWav(100));
        ch = kept->play();
    }
    EXPECT_THROW(SoundSystem::current(), std::logic_error);
    // Sounds and channels that outlive the system stay safe to use.
    EXPECT_EQ(kept->play(), nullptr);
    EXPECT_EQ(kept->length(), 0);
    EXPECT_FALSE(ch->playing());
    ch->stop();
    ch->setVolume(0.3);
    // The sound is released here on purpose, after its system, because its destructor must cope
    // with having no backend to unload from.
    kept.reset();
}

TEST_F(SoundTest, SdlBackendDecodesWhenADeviceOpens) {
    // Uses SDL's dummy driver unless the environment names another.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto backend = makeSdlAudioBackend();
    // A machine without an audio device gives a null backend, and the test is skipped rather than
    // failed.
    if (!backend) GTEST_SKIP() << "no audio device";
    SoundSystem system(loop, std::move(backend));
    auto sound = system.load(makeWav(500));
    EXPECT_NEAR(sound->length(), 500, 2);
    auto ch = sound->play(100, 1, 0.2);
    ASSERT_TRUE(ch);
    ch->stop();
    // 64 equal bytes carry no header of a sound format, so the decoder's refusal must surface as a
    // FormatError.
    EXPECT_THROW(system.load(std::vector<std::uint8_t>(64, 0x11)), FormatError);
}
