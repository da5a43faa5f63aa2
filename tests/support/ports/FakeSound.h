#pragma once
// A sound port for tests: the effects and the music asked for in order, how often the
// effects and the music were stopped; `provide()` offers it to the test's run
// and it withdraws itself when it goes.
#include <string>
#include <string_view>
#include <vector>

#include "client/ports/SoundPort.h"
#include "platform/loop/Ports.h"

namespace ports_test {

class FakeSound : public client::SoundPort {
public:
    ~FakeSound() override { withdraw(); }
    void provide() { platform::Ports::current().provide<client::SoundPort>(*this); }
    void withdraw() {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::SoundPort>(*this);
    }

    void playEffect(std::string_view asset) override { effects.emplace_back(asset); }
    void stopAllSound() override { ++stops; }
    void playBackgroundMusic(std::string_view mediatorName) override { music.emplace_back(mediatorName); }
    void stopBackgroundMusic() override { ++musicStops; }

    std::vector<std::string> effects;
    std::vector<std::string> music;
    int stops = 0;
    int musicStops = 0;
};

}  // namespace ports_test
