#pragma once
// Runs the playback in high-speed mode until no body action is left after the
// player's cursor: after every finished round it turns high speed off when the
// rest of the list holds no body action, else on. One per battle scene; the
// scene clears it with the scene and ends it when the result is asked for.
#include "platform/events/EventDispatcher.h"

namespace battle {

class ActionListPlayer;
class BattleScene;

class PlaybackSpeedManager {
public:
    explicit PlaybackSpeedManager(BattleScene& scene) : scene_(scene) {}
    ~PlaybackSpeedManager() { clear(); }
    PlaybackSpeedManager(const PlaybackSpeedManager&) = delete;
    PlaybackSpeedManager& operator=(const PlaybackSpeedManager&) = delete;

    void setup(ActionListPlayer& player, bool highSpeed);
    // Stops listening and forgets the player.
    void clear();
    // High speed (and its hint) off, when a player is held.
    void end();
    bool holdsPlayer() const { return player_ != nullptr; }

private:
    void apply(bool on);
    void onRoundDone(platform::Event&);

    BattleScene& scene_;
    ActionListPlayer* player_ = nullptr;
};

}  // namespace battle
