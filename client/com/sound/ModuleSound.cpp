/*
 * Hands each call of the sound port to a static player: effects play on a channel named after
 * their asset, music goes to the one background track.
 */
#include "client/com/sound/ModuleSound.h"

#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundPlayer.h"

namespace com {

void ModuleSound::playEffect(std::string_view asset) {
    SoundManager::playSoundClass(asset, SoundPlayer::channelOf(asset));
}

void ModuleSound::stopAllSound() { SoundManager::stopAllSound(); }

void ModuleSound::playBackgroundMusic(std::string_view mediatorName) { SoundPlayer::playBackgroundMusic(mediatorName); }

void ModuleSound::stopBackgroundMusic() { BGMManager::stop(); }

}  // namespace com
