/*
 * Turns play requests into backend voices and keeps a list of the channels that own them. Loaded
 * samples go through the current system to the backend, and a play call comes back as a channel
 * that the list also holds. Every frame the system asks the backend which voices ended, drops
 * their channels and tells the listeners. Sounds and channels may outlive the system, so they
 * check a watch on it before following their pointer. A zero voice marks a channel that is over.
 */
#include "platform/media/Sound.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
thread_local SoundSystem* gCurrent = nullptr;
// NaN and both infinities become 0, so an infinite volume is silent, not full; 1.7 becomes 1.
double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
}  // namespace

// --- SoundChannel ---

SoundChannel::SoundChannel(SoundSystem& system, AudioBackend::VoiceId voice, double startMs, double lengthMs,
                           double volume)
    : system_(&system),
      systemAlive_(system.alive_.watch()),
      voice_(voice),
      startedAt_(system.loop().nowMs()),
      startMs_(startMs),
      lengthMs_(lengthMs),
      volume_(volume) {}

void SoundChannel::stop() {
    SoundSystem* sys = live();
    if (!voice_ || !sys) return;
    sys->backend().stop(voice_);
    // Set before forget(), which may release the last reference to this channel; no member may be
    // touched after that call.
    stoppedAt_ = sys->loop().nowMs();
    sys->forget(*this);
}

void SoundChannel::setVolume(double v) {
    volume_ = clamp01(v);
    // The backend gets the product, so 0.5 under a master of 0.5 plays at 0.25, while volume_
    // keeps the channel's own 0.5.
    if (SoundSystem* sys = live(); voice_ && sys) sys->backend().setVolume(voice_, volume_ * sys->masterVolume());
}

// Derived from the loop's clock, not asked of the backend. Started at 200 in a 1000 ms sound, one
// pass lasts 800 ms; after 1900 ms the remainder is 300 and the position 500. A channel that is
// over stays at its stop time.
double SoundChannel::position() const {
    SoundSystem* sys = live();
    if (!sys && stoppedAt_ < 0) return 0;
    const double now = stoppedAt_ >= 0 ? stoppedAt_ : sys->loop().nowMs();
    const double once = lengthMs_ - startMs_;
    // A start at or past the end leaves no pass to divide by, and fmod by zero would give NaN.
    if (once <= 0) return startMs_;
    return startMs_ + std::fmod(std::max(0.0, now - startedAt_), once);
}

// --- Sound ---

Sound::Sound(SoundSystem& system, AudioBackend::SampleId sample)
    : system_(&system), systemAlive_(system.alive_.watch()), sample_(sample) {}

// Unloading also ends the channels playing this sample, so a caller must hold the Sound for as
// long as it should be heard.
Sound::~Sound() {
    if (SoundSystem* sys = live()) sys->unloadSample(sample_);
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path) { return SoundSystem::current().loadFile(path); }
std::shared_ptr<Sound> Sound::fromBytes(std::span<const std::uint8_t> bytes) {
    return SoundSystem::current().load(bytes);
}

double Sound::length() const {
    SoundSystem* sys = live();
    return sys ? sys->backend().lengthMs(sample_) : 0;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    SoundSystem* sys = live();
    if (!sys) return nullptr;
    if (!std::isfinite(startMs) || startMs < 0) startMs = 0;
    return sys->start(sample_, startMs, loops, clamp01(volume));
}

// --- SoundSystem ---

SoundSystem::SoundSystem(EventLoop& loop, std::unique_ptr<AudioBackend> backend)
    : loop_(loop), backend_(std::move(backend)), previous_(gCurrent) {
    // Thrown before gCurrent changes, so a failed construction leaves the earlier system
    // installed.
    if (!backend_) throw std::invalid_argument("SoundSystem needs a backend");
    gCurrent = this;
    frameListener_ = loop_.addFrameListener([this] { poll(); });
}

SoundSystem::~SoundSystem() {
    // The listener captures this, so it must be gone before the members are.
    loop_.removeFrameListener(frameListener_);
    for (auto& ch : channels_) {
        backend_->stop(ch->voice_);
        ch->voice_ = 0;
        ch->stoppedAt_ = loop_.nowMs();
    }
    channels_.clear();
    backend_->stopMusic();
    if (gCurrent == this) gCurrent = previous_;
}

SoundSystem& SoundSystem::current() {
    if (!gCurrent) throw std::logic_error("no SoundSystem installed on this thread");
    return *gCurrent;
}

SoundSystem* SoundSystem::currentOrNull() { return gCurrent; }

std::shared_ptr<Sound> SoundSystem::load(std::span<const std::uint8_t> bytes) {
    const auto id = backend_->load(bytes);
    return std::make_shared<Sound>(*this, id);
}

std::shared_ptr<Sound> SoundSystem::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError("sound: cannot open " + path);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IoError("sound: cannot read " + path);
    return load(data);
}

std::shared_ptr<SoundChannel> SoundSystem::start(AudioBackend::SampleId sample, double startMs, int loops,
                                                 double volume) {
    // Counts total plays: 0 and 1 give 1, 3 gives 3, and any negative count gives -1 for endless.
    const int plays = loops < 0 ? -1 : std::max(1, loops);
    const auto voice = backend_->play(sample, startMs, plays, volume * master_);
    if (!voice) return nullptr;
    // The channel keeps the volume without the master factor, so later master changes can be
    // applied afresh.
    auto ch = std::make_shared<SoundChannel>(*this, voice, startMs, backend_->lengthMs(sample), volume);
    ch->sample_ = sample;
    channels_.push_back(ch);
    return ch;
}

void SoundSystem::unloadSample(AudioBackend::SampleId sample) {
    // Channels still playing the sample end without completion.
    for (auto it = channels_.begin(); it != channels_.end();) {
        if ((*it)->sample_ == sample) {
            (*it)->voice_ = 0;
            (*it)->stoppedAt_ = loop_.nowMs();
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
    backend_->unload(sample);
}

void SoundSystem::forget(SoundChannel& ch) {
    // Cleared before the erase, which may destroy ch.
    ch.voice_ = 0;
    for (auto it = channels_.begin(); it != channels_.end(); ++it) {
        if (it->get() == &ch) {
            channels_.erase(it);
            break;
        }
    }
}

void SoundSystem::stopAll() {
    auto channels = std::move(channels_);
    channels_.clear();
    for (auto& ch : channels) {
        backend_->stop(ch->voice_);
        ch->stoppedAt_ = loop_.nowMs();
        ch->voice_ = 0;
    }
    backend_->stopMusic();
}

void SoundSystem::setMasterVolume(double v) {
    master_ = clamp01(v);
    // Recomputed from each channel's own volume, so a master of 0 followed by 1 restores the old
    // levels.
    for (auto& ch : channels_) backend_->setVolume(ch->voice_, ch->volume_ * master_);
    backend_->setMusicVolume(musicVolume_ * master_);
}

void SoundSystem::playMusic(const std::string& path, int loops, double volume) {
    musicVolume_ = clamp01(volume);
    backend_->playMusic(path, loops < 0 ? -1 : std::max(1, loops), musicVolume_ * master_);
}

void SoundSystem::stopMusic() { backend_->stopMusic(); }

void SoundSystem::setMusicVolume(double v) {
    musicVolume_ = clamp01(v);
    backend_->setMusicVolume(musicVolume_ * master_);
}

void SoundSystem::poll() {
    finished_.clear();
    backend_->collectFinished(finished_);
    if (finished_.empty()) return;
    // Taken before any listener runs, since one may destroy this system.
    platform::LifeGuard::Watch alive = alive_.watch();
    for (const auto voice : finished_) {
        auto it =
            std::find_if(channels_.begin(), channels_.end(), [voice](const auto& c) { return c->voice_ == voice; });
        // The channel may already be gone, for example stopped by a listener earlier in this
        // batch.
        if (it == channels_.end()) continue;
        // Keeps the channel alive through its event once the list lets go; by then it already
        // reads as not playing.
        std::shared_ptr<SoundChannel> ch = *it;
        channels_.erase(it);
        ch->voice_ = 0;
        ch->stoppedAt_ = loop_.nowMs();
        Event e{std::string(SoundChannel::SOUND_COMPLETE)};
        try {
            ch->dispatchEvent(e);
        } catch (const std::exception& ex) {
            logError(std::string("sound: completion listener failed: ") + ex.what());
        }
        // The loop walks finished_, a member, so it must not take another step once the system is
        // gone.
        if (alive.expired()) return;  // a listener tore the system down
    }
}

}  // namespace platform
