#pragma once
// The run's sound port (client/ports/SoundPort.h) over the sound manager's
// channels and the background music player of the run.
#include "client/ports/SoundPort.h"

namespace com {

class ModuleSound final : public client::SoundPort {
public:
    void playEffect(std::string_view asset) override;
    void stopAllSound() override;
    void playBackgroundMusic(std::string_view mediatorName) override;
    void stopBackgroundMusic() override;
};

}  // namespace com
