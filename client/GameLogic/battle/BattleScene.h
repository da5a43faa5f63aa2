#pragma once
// The scene driver of one battle: builds the scene's parts (background,
// head-up display, match counters, step generation, fighter relay,
// transitions, playback engine), feeds the record's entries one at a time to
// the step generation and the engine, plays the KO clip, asks the flow for the
// result screen, switches the speed-up and releases the scene.
//
// The scene is an object, not a static: the battle module owns one, and every
// part reaches the others through it. It owns the scene's event bus.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/battle/ActionListPlayer.h"
#include "client/GameLogic/battle/BattleDebugger.h"
#include "client/GameLogic/battle/BattleFighters.h"
#include "client/GameLogic/battle/BattleGuide.h"
#include "client/GameLogic/battle/BattleLayers.h"
#include "client/GameLogic/battle/BattleMatchData.h"
#include "client/GameLogic/battle/BattleTransition.h"
#include "client/GameLogic/battle/DataParser.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/GameLogic/battle/PlaybackSpeedManager.h"
#include "client/GameLogic/battle/presentation/BattleArtSource.h"
#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"

namespace battle {

// What the scene needs of the battle flow and of the rest of the client.
class BattleSceneHost {
public:
    virtual ~BattleSceneHost() = default;
    virtual bool playerMode() const { return true; }
    // The record holder's next entry (moves its cursor on; nullptr past the end).
    virtual proto::EntryPtr nextEntry() = 0;
    // Moves the record holder's cursor to the last entry and returns it.
    virtual proto::EntryPtr lastEntry() = 0;
    // Once per battle: the outcome for the result screen.
    virtual void showBattleResultPanel(bool isWin) = 0;
    // Tells the server that the new fighters have entered (message 7941).
    virtual void noticeNextMatchBegin() {}
    // The battle kind of the current battle.
    virtual int triggerType() const { return 0; }
    // The outcome of a viewed guild battle report (kind 22).
    virtual bool guildReportIsWin() const { return false; }
    virtual void setFrameRate(int /*fps*/) {}
    virtual void playKoSound() {}
    virtual void playRoundSound() {}
    virtual void stopBattleSound() {}
    // Debug text of the scene (shown in the debug console when there is one).
    virtual void trace(const std::string& /*text*/) {}
    // The battle's preloaded art (nullptr: the views use their own art).
    virtual IBattleArtSource* artSource() { return nullptr; }
};

struct BattleSceneConfig {
    // Ends a battle whose playback has not advanced for this long as a skip to
    // the result does; 0 switches the watchdog off.
    double watchdogMs = 0;
    // Screen in design units (for the KO clip and the layers' shift).
    double visibleWidth = 1136;
    double visibleHeight = 640;
    bool isIpad = false;
    // Debug mode: the scene's debug console is made at setup.
    bool debugConsole = false;
};

class BattleScene {
public:
    BattleScene(platform::EventLoop& loop, IBattlePresentation& presentation, BattleSceneHost& host,
                const EffectTables& tables, bool& fastPlay, BattleSceneConfig config = {});
    ~BattleScene();
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    // Builds the scene from the list (its first entry holds the start record
    // and the first change record) and starts the playback.
    void setup(proto::EntryList entries);
    // Releases the scene; the speed-up and the public values stay.
    void clear();
    bool isSetUp() const { return start_ != nullptr; }

    void showBattleResultPanel(int result);
    void playKO(std::function<void()> callback);
    void noticeNextMatchBegin();
    void setSpeedup(bool on);
    bool isFastPlay() const { return fastPlay_; }
    bool isSelf(bool red = true) const;

    platform::EventDispatcher& bus() { return bus_; }
    platform::EventLoop& loop() { return loop_; }
    IBattlePresentation& presentation() { return presentation_; }
    BattleSceneHost& host() { return host_; }
    // The battle's preloaded art, or nullptr.
    IBattleArtSource* art() { return host_.artSource(); }
    BattleLayers& layers() { return layers_; }
    const EffectTables& tables() const { return tables_; }
    const BattleSceneConfig& config() const { return config_; }
    const proto::BattleStartInfo* startInfo() const { return start_.get(); }
    ActionListPlayer* actionListPlayer() { return player_.get(); }
    BattleMatchData* matchData() { return match_.get(); }
    BattleFighters* fighters() { return fighters_.get(); }
    BattleTransition* transition() { return transition_.get(); }
    DataParser* dataParser() { return parser_.get(); }
    IBattleHud* UI() { return hud_.get(); }
    // Present only in debug mode.
    BattleDebugger* debugger() { return debugger_.get(); }
    // Present only outside player mode, in the player's first battle.
    BattleGuide* guide() { return guide_.get(); }
    PlaybackSpeedManager& speedManager() { return speed_; }
    // A debug line of the scene's parts: to the debug console when there is
    // one (colour 0: its default colour), and to the host's trace.
    void debugText(const std::string& text, std::uint32_t color = 0);
    bool resultAsked() const { return resultAsked_; }
    // How often the watchdog had to end a stalled playback.
    int watchdogFired() const { return watchdogFired_; }
    const std::shared_ptr<IBattleClip>& koClip() const { return ko_; }

    // The trial's attack countdown and the side it counts (0 blue, else red).
    int attackTimes = 10;
    int attackOrJurun = 0;

private:
    void startPlay(const proto::EntryPtr& first, const proto::EntryList& rest);
    // Converts an entry; returns how many steps it gave.
    std::size_t doBattleData(const proto::EntryPtr& entry);
    void onDataEnd(platform::Event&);
    void onContinue(platform::Event&);
    void onPlayerResult(platform::Event&);
    void skipToResult();
    void armWatchdog();
    StageFighter stageFighter(bool red) const;

    platform::EventLoop& loop_;
    IBattlePresentation& presentation_;
    BattleSceneHost& host_;
    const EffectTables& tables_;
    bool& fastPlay_;
    BattleSceneConfig config_;
    platform::EventDispatcher bus_;
    BattleLayers layers_;
    PlaybackSpeedManager speed_{*this};
    std::unique_ptr<BattleDebugger> debugger_;
    std::unique_ptr<BattleGuide> guide_;

    std::shared_ptr<proto::BattleStartInfo> start_;
    std::unique_ptr<IBattleBackground> background_;
    std::unique_ptr<IBattleHud> hud_;
    std::unique_ptr<BattleMatchData> match_;
    std::unique_ptr<DataParser> parser_;
    std::unique_ptr<BattleFighters> fighters_;
    std::unique_ptr<BattleTransition> transition_;
    std::unique_ptr<ActionListPlayer> player_;
    bool resultAsked_ = false;
    bool resultConverted_ = false;
    std::shared_ptr<IBattleClip> ko_;
    std::function<void()> koCallback_;
    platform::TimerId watchdog_ = 0;
    std::uint64_t watchdogSeen_ = 0;
    int watchdogFired_ = 0;
};

}  // namespace battle
