#pragma once
// The battle flow, one object for the run: receives the record (message 4387)
// and the award (4391), reads the record into entries, enters the battle, has
// its art preloaded, opens the battle module, asks for the result screen and
// leaves the battle so that the kind's screen comes back. It also holds the
// record's entries with their cursor (BattlePlayer) and the battle kinds
// (BattleTrigger), and serves the battle scene as its host.
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/battle/BattleOutbox.h"
#include "client/battle/BattleTrigger.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class Settings;
}

namespace battle {

// The record's entries with a cursor, and the player-mode flag.
struct BattlePlayer {
    proto::EntryList list;
    int curPos = -1;
    bool playerMode = false;
    bool isFirstTimeBattle = false;

    void setList(proto::EntryList entries) {
        list = std::move(entries);
        curPos = -1;
    }
    // Moves the cursor on and returns the entry there (nullptr past the end;
    // the cursor moves all the same).
    proto::EntryPtr BattleData();
    proto::EntryPtr LastBattleData();
    void resetCurPos() { curPos = -1; }
    void destory() {
        list.clear();
        curPos = -1;
    }
};

struct BattleFlowConfig {
    // A battle whose playback has not advanced for this long ends as a skip
    // to the result does (setting "battle.watchdogMs"; 0 switches it off).
    double watchdogMs = 20000;
    // Debug mode (setting "app.debug"): each battle scene gets its debug console.
    bool debugConsole = false;
    // What reading one battle record may allocate (setting
    // "battle.recordBudgetBytes"): a record past it is refused unread.
    std::size_t recordBudgetBytes = std::size_t{16} << 20;
    double visibleWidth = 1136;
    double visibleHeight = 640;

    static BattleFlowConfig fromSettings(const platform::Settings& settings);
};

class BattleProgress : public BattleSceneHost {
public:
    static constexpr std::string_view SERVICE_NAME = "battle flow";
    static constexpr int BattleCancelCntPtl = 7942;
    static constexpr int BattleNextMatchBeginCntPtl = 7941;
    static constexpr int RecordFirstBattle = 4946;
    static constexpr const char* FIRST_FIGHT_FILE = "zipfile/firstFight.dat";

    BattleProgress(BattleOutbox& out, IBattlePresentation& presentation, BattleFlowConfig config = {});
    ~BattleProgress() override;

    // Server messages.
    void onRecordMessage(const platform::ByteArray& body);
    void onAwardMessage(const platform::ByteArray& body);
    // The award as the router has read it.
    void onAward(proto::NormalAwardSrvPtl& award);
    // The framework's answer to "LOAD_BATTLE_DATA": reads the record and enters
    // its first entry; a record that cannot be played returns the player to the
    // screen that asked.
    void loadBattleData(const platform::ByteArray& record);
    void startBattlePreLoad(const proto::EntryPtr& entry);
    void checkStartMatch(bool beginFirstFight = false);
    void battleModuleInitCompleted();
    void exitBattle(bool isNormalExit = true);
    void loadFirstFightLocal();
    void destroyFightResultAward();
    // The head-up display refused the skip: the warning goes up at once
    // (tiaoguoClicked is set while it is asked for).
    void refuseSkip(int warningId);

    // The battle module.
    std::unique_ptr<BattleScene> createScene(platform::EventLoop& loop);
    proto::EntryList initEntries() const;
    void replayStarted() { replay = true; }
    void setSpeedup(bool on);

    // BattleSceneHost
    bool playerMode() const override { return player.playerMode; }
    proto::EntryPtr nextEntry() override { return player.BattleData(); }
    proto::EntryPtr lastEntry() override { return player.LastBattleData(); }
    void showBattleResultPanel(bool isWin) override;
    void noticeNextMatchBegin() override;
    int triggerType() const override { return trigger.triggerType; }
    bool guildReportIsWin() const override { return guildIsWin; }
    void setFrameRate(int fps) override { out_.setFrameRate(fps); }
    void trace(const std::string& text) override { out_.trace(text); }
    IBattleArtSource* artSource() override;

    bool inBattle() const { return inBattle_; }
    bool battlePlaying() const { return battlePlaying_; }
    proto::ReadContext readContext() const;
    BattleOutbox& outbox() { return out_; }
    // The run's battle art package (nullptr until the first battle's preload).
    BattleResourcePackage* resPackage() { return out_.artPackage(); }

    BattlePlayer player;
    BattleTrigger trigger;
    EffectTables tables;
    bool fastPlay = false;
    int raidId = -1;
    bool fightResult = false;
    bool replay = false;
    bool tiaoguoClicked = false;
    bool guildIsWin = false;
    // The reward list and score of a guild report replayed as kind 22 (set by
    // the guild screens before the replay).
    std::shared_ptr<utils::CommonAward> commondAward;
    int guildScore = 0;
    // The side a trial battle's attack countdown counts (0 blue, else red):
    // the trial land sets it before a mountain trial; each scene starts with it.
    int attackOrJurun = 0;
    std::shared_ptr<proto::NormalAwardSrvPtl> fightResultAward;
    // Randomness of the approach kinds (tests replace it).
    std::function<int(int, int)> random;

private:
    void refuse(const std::string& why);

    BattleOutbox& out_;
    IBattlePresentation& presentation_;
    BattleFlowConfig config_;
    bool inBattle_ = false;
    bool battlePlaying_ = false;
    bool selfPreloadDone_ = false;
    bool beginFirstFight_ = false;
    bool preloading_ = false;
    // The open body of the battle module: entry 1 and its start record.
    proto::EntryPtr initEntry_;
    platform::LifeGuard alive_;
};

}  // namespace battle
