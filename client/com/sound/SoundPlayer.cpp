/*
 * Maps game events to calls on the effect and music players. The cue list is expanded here under
 * two definitions of X, once into the cue table and once into a play method per cue, and both take
 * their channel from channelOf(). An opening mediator selects a track by its name, and
 * processSound() silences or restores both players when the app changes between inactive and
 * active.
 */
#include "client/com/sound/SoundPlayer.h"

#include "client/Const.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/sound/SoundManager.h"
#include "client/utils/ModuleDefined.h"

namespace com {

std::string SoundPlayer::channelOf(std::string_view asset) {
    std::string ch(asset);
    // The length test keeps the offset from wrapping below zero and leaves a bare "_mp3" alone.
    // Other endings pass unchanged.
    if (ch.size() > 4 && ch.compare(ch.size() - 4, 4, "_mp3") == 0) ch.replace(ch.size() - 4, 4, ".mp3");
    return ch;
}

const std::vector<SoundPlayer::Cue>& SoundPlayer::cues() {
    static const std::vector<Cue> table = [] {
        std::vector<Cue> t;
#define X(op, asset) t.push_back(Cue{#op, asset, channelOf(asset)});
#include "client/com/sound/SoundCues.def"
#undef X
        return t;
    }();
    return table;
}

#define X(op, asset)                                         \
    void SoundPlayer::op() {                                 \
        static const std::string channel = channelOf(asset); \
        SoundManager::playSoundClass(asset, channel);        \
    }
#include "client/com/sound/SoundCues.def"
#undef X

std::string SoundPlayer::musicAddress(std::string_view path) {
    using client::Const;
    if (Const::DEVICE_TYPE == GameLogic::DeviceType::DEVICE_WINDOWS &&
        Const::CUR_VERSION_TYPE == GameLogic::DeviceType::DEVICE_ANDROID)
        return std::string(path);
    // The two parts are joined with no separator added, so resAddress must already end in whatever
    // the path needs.
    return Const::resAddress + std::string(path);
}

void SoundPlayer::playBackgroundMusic(std::string_view name) {
    using utils::ModuleDefined;
    std::string_view path;
    // Names that share a track can follow each other without a break, because playBGM() ignores
    // the track already set.
    if (name == ModuleDefined::ChooseServersMediator || name == ModuleDefined::LoginMediator) {
        path = "sound/login.mp3";
    } else if (name == ModuleDefined::MainUIMediator || name == ModuleDefined::FriendMediator) {
        path = "sound/maincity.mp3";
    } else if (name == ModuleDefined::NormalRaidMediator) {
        path = "sound/fubenbkg.mp3";
    } else if (name == ModuleDefined::ArenaMediator) {
        path = "sound/arenabgm.mp3";
    } else if (name == ModuleDefined::LostTowerMediator) {
        path = "sound/losttower.mp3";
    } else if (name == ModuleDefined::BattleMediator) {
        // Drawn anew at each opening; when the draw gives the track already set, it simply plays
        // on.
        path = GameLogic::mathext::getRandom(0, 1) == 0 ? "sound/fight1.mp3" : "sound/fight2.mp3";
    } else if (name == ModuleDefined::MineMediator) {
        path = "sound/goldmine.mp3";
    } else if (name == ModuleDefined::AsgardMediator) {
        path = "sound/miaomuxianshan.mp3";
    } else if (name == ModuleDefined::FightResultMediator) {
        // Returns before the common call below, since path is still empty here.
        BGMManager::stop();
        return;
    } else {
        return;
    }
    BGMManager::playBGM(musicAddress(path));
}

void SoundPlayer::processSound() {
    using client::Const;
    // Activation restores the players the player left on; the global mute flag
    // is not consulted, since nothing ever clears it and the game would stay
    // silent after its first trip to the background.
    if (Const::isActivate) {
        utils::Module::SendNotification(utils::ModuleDefined::NativeLaunchGame);
        // A player whose setting is not 1 keeps its mute flag through activation.
        if (SoundManager::setType() == 1) SoundManager::setMute(false);
        if (BGMManager::setType() == 1) BGMManager::setMute(false);
        return;
    }
    SoundManager::setMute(true);
    SoundManager::stopAllSound();
    // This also forgets the track, so a later playBGM() starts even the same name afresh.
    BGMManager::stop();
    BGMManager::setMute(true);
}

void SoundPlayer::stopMainCitySound() { SoundManager::stopSound("maincity_bg"); }
void SoundPlayer::stopBattleSound() { SoundManager::stopSound("battle_bg"); }

}  // namespace com
