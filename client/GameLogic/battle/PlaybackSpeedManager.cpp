/*
 * Switches the player and the head-up display between normal and high speed. setup sets the first
 * speed and listens on the scene's bus, and each finished round decides the speed anew until clear
 * drops both listener and player.
 */
#include "client/GameLogic/battle/PlaybackSpeedManager.h"

#include "client/GameLogic/battle/ActionListPlayer.h"
#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/BattleScene.h"

namespace battle {

void PlaybackSpeedManager::apply(bool on) {
    if (!player_) return;
    player_->setHighSpeed(on);
    if (auto* ui = scene_.UI()) ui->setHighSpeedPlayState(on);
}

void PlaybackSpeedManager::setup(ActionListPlayer& player, bool highSpeed) {
    // Drops an earlier listener first, so a repeated setup does not react twice.
    clear();
    player_ = &player;
    apply(highSpeed);
    scene_.bus().addEventListener(BattlePlaybackEvent::ROUND_PLAY_DONE, platform::ListenerKey(this),
                                  [this](platform::Event& e) { onRoundDone(e); });
}

void PlaybackSpeedManager::onRoundDone(platform::Event&) {
    if (player_) apply(!player_->isAllActionDataInListPlayDone());
}

void PlaybackSpeedManager::clear() {
    if (!player_) return;
    scene_.bus().removeEventListenersOf(this);
    player_ = nullptr;
}

void PlaybackSpeedManager::end() { apply(false); }

}  // namespace battle
