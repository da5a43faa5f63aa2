/*
 * Runs a battle from its start record to the release of its parts. Entries become steps in
 * doBattleData and are appended to the player's list; in player mode the DATA_END event pulls the
 * next entry from the host, while otherwise the entries come with setup. The result is reached by
 * playing to the end, by a PLAYER_RESULT event or by the watchdog, and these ways meet in
 * showBattleResultPanel, where a flag lets one request through per setup. clear undoes setup and
 * also runs before a new setup and on destruction.
 */
#include "client/GameLogic/battle/BattleScene.h"

#include "client/GameLogic/battle/BattleVocabulary.h"
#include "platform/core/Log.h"

namespace battle {

namespace {
constexpr int kGuildReportKind = 22;
// The viewer won: red wins for a red viewer, blue wins for a blue viewer; a
// draw is no win.
bool isSelfWin(bool selfIsRed, int result) { return (result == 0 && selfIsRed) || (result == 1 && !selfIsRed); }
}  // namespace

BattleScene::BattleScene(platform::EventLoop& loop, IBattlePresentation& presentation, BattleSceneHost& host,
                         const EffectTables& tables, bool& fastPlay, BattleSceneConfig config)
    : loop_(loop),
      presentation_(presentation),
      host_(host),
      tables_(tables),
      fastPlay_(fastPlay),
      config_(config),
      layers_(loop) {}

BattleScene::~BattleScene() { clear(); }

// Handed to the parser as a callback, which may ask before the fighters exist or while a side is
// empty; the default value is returned then.
StageFighter BattleScene::stageFighter(bool red) const {
    StageFighter s;
    IBattleFighter* f = fighters_ ? fighters_->fighter(red) : nullptr;
    if (!f) return s;
    s.present = true;
    s.fighterID = f->info().fighterID;
    s.appr = f->info().appr;
    return s;
}

void BattleScene::setup(proto::EntryList entries) {
    // The old battle is released before the new list is checked, so an unusable list leaves the
    // scene empty rather than still showing the old battle.
    if (isSetUp()) clear();
    if (entries.empty() || !entries.front() || !entries.front()->startInfo) {
        platform::logWarning("battle: a scene was asked for without a start record; nothing to play");
        return;
    }
    // Copied out before the erase, because a reference into the list would no longer name this
    // entry afterwards.
    proto::EntryPtr first = entries.front();
    entries.erase(entries.begin());
    start_ = first->startInfo;
    resultAsked_ = false;
    resultConverted_ = false;
    if (config_.debugConsole)
        debugger_ = std::make_unique<BattleDebugger>(GameLogic::DebugUi::DEBUG_BATTLE_NOTE, start_->selfIsRed,
                                                     layers_.debugLayer(), layers_.stage());
    background_ = presentation_.createBackground(*this, start_->bgID);
    hud_ = presentation_.createHud(*this, *start_);
    // Built after the head-up display, since the constructor already announces the round on the
    // bus.
    match_ = std::make_unique<BattleMatchData>(bus_);
    // The callback looks up fighters_ when it is called, so the parser can be made before the
    // fighters.
    parser_ = std::make_unique<DataParser>(
        tables_, [this](bool red) { return stageFighter(red); }, [this](const std::string& t) { host_.trace(t); });
    fighters_ = std::make_unique<BattleFighters>(*this, *start_);
    transition_ = std::make_unique<BattleTransition>(*this);
    // The number in the key tells this object's three listeners apart; clear removes them together
    // by their owner.
    bus_.addEventListener(BattlePlaybackEvent::DATA_END, platform::ListenerKey(this, 1),
                          [this](platform::Event& e) { onDataEnd(e); });
    bus_.addEventListener(BattlePlaybackEvent::CONTINUE_PLAY, platform::ListenerKey(this, 2),
                          [this](platform::Event& e) { onContinue(e); });
    bus_.addEventListener(BattlePlaybackEvent::PLAYER_RESULT, platform::ListenerKey(this, 3),
                          [this](platform::Event& e) { onPlayerResult(e); });
    player_ = std::make_unique<ActionListPlayer>(*this);
    if (!host_.playerMode() && start_->isFirstTimeBattle) guide_ = std::make_unique<BattleGuide>(*this);
    attackTimes = 10;
    startPlay(first, entries);
    host_.trace("BattleMain初始化、、");
    armWatchdog();
}

// The first entry's change record is converted here with the extra flag set to true, apart from
// doBattleData, which handles the remaining entries in list order.
void BattleScene::startPlay(const proto::EntryPtr& first, const proto::EntryList& rest) {
    if (first->changeFighterInfo)
        player_->addPlaybackList(parser_->generateChangeFighterAction(*first->changeFighterInfo, true));
    for (const auto& e : rest) doBattleData(e);
}

// The order of the blocks is the order of play within an entry: round, round times, change of
// fighters, result. The returned count lets onDataEnd tell an entry without steps from one that
// keeps the player busy.
std::size_t BattleScene::doBattleData(const proto::EntryPtr& entry) {
    if (!entry || !player_) return 0;
    std::size_t n = 0;
    auto add = [&](const StepList& steps) {
        n += steps.size();
        player_->addPlaybackList(steps);
    };
    if (entry->roundDataInfo) {
        debugText("<<收到回合数据", 0x33EE33);
        // The second argument tells the parser that a change of fighters or a result follows this
        // round in the same entry.
        add(parser_->generateRoundAction(*entry->roundDataInfo, entry->changeFighterInfo || entry->resultInfo));
    }
    if (entry->roundTimesInfo && parser_) add(parser_->generateRoundTimesAction(*entry->roundTimesInfo));
    if (entry->changeFighterInfo && parser_) {
        debugText("<<收到换人数据", 0xBBEE33);
        add(parser_->generateChangeFighterAction(*entry->changeFighterInfo));
        if (parser_) parser_->clear();
    }
    if (entry->resultInfo && parser_) {
        debugText("<<收到战斗结束数据", 0x33EE99);
        // Set before the steps are added, so a skip set off in the meantime does not convert the
        // result a second time.
        resultConverted_ = true;
        add(parser_->generateGameResultAction(*entry->resultInfo));
    }
    return n;
}

void BattleScene::onDataEnd(platform::Event&) {
    if (!host_.playerMode()) {
        // The first battle's guide waits for its first continue.
        if (guide_ && guide_->reqData()) {
            guide_->onContinue();
            guide_->onPaused();
        }
        return;
    }
    // An entry that gives no steps would never end a list: fetch the next one.
    while (proto::EntryPtr next = host_.nextEntry()) {
        // If the next three entries give 0, 0 and 5 steps, the loop takes all three and stops; the
        // following entry waits for the next DATA_END.
        if (doBattleData(next) > 0) break;
    }
}

// Answers the event that BattleTransition sends once the new fighters are released.
void BattleScene::onContinue(platform::Event&) {
    if (player_) player_->continuePlay();
}

void BattleScene::onPlayerResult(platform::Event&) { skipToResult(); }

// Shared by the result event and the watchdog. lastEntry moves the host's cursor to the end, so no
// earlier entry is fetched after a skip. Without a result record the outcome counts as a draw.
void BattleScene::skipToResult() {
    if (!player_) return;
    if (!host_.playerMode()) player_->stop();
    proto::EntryPtr last = host_.lastEntry();
    const int result = last && last->resultInfo ? last->resultInfo->result : proto::BattleResultInfo::RESULT_DRAW;
    showBattleResultPanel(result);
    // Tested again because the host was called in between and may have released the scene.
    if (!player_) return;
    if (host_.playerMode() && last && last->resultInfo && !resultConverted_ && parser_) {
        // The result has not been converted yet: its steps go to the end of the
        // list, so that the jump lands on them.
        resultConverted_ = true;
        // Read before the steps are added, since adding them can change the answer. A player that
        // had finished its list has just the result steps ahead, so it needs no jump.
        const bool idle = player_->listPlayDone();
        player_->addPlaybackList(parser_->generateGameResultAction(*last->resultInfo));
        if (idle) return;
    }
    player_->gotoLastDataIdx();
}

void BattleScene::showBattleResultPanel(int result) {
    if (resultAsked_ || !isSetUp()) return;
    // Set before the host is called, so a nested or later request returns at the top. setup resets
    // it for the next battle.
    resultAsked_ = true;
    debugText("战斗结束[" + std::to_string(result) + "]，通知ClientCore显示战斗结束面板。", 0x33EE33);
    // A guild report takes its outcome from the host and ignores the result code. Otherwise result
    // 1 seen by a blue viewer is a win, and result 0 seen by the same viewer is not.
    const bool win =
        host_.triggerType() == kGuildReportKind ? host_.guildReportIsWin() : isSelfWin(isSelf(true), result);
    host_.showBattleResultPanel(win);
    speed_.end();
}

// Plays the knock-out clip and then runs the callback once. A second call replaces a callback that
// is still pending, which is then dropped without being run.
void BattleScene::playKO(std::function<void()> callback) {
    koCallback_ = std::move(callback);
    if (ko_) {
        ko_->stop();
        ko_->remove();
    }
    ko_ = presentation_.createClip(*this, ClipKind::KO, true);
    if (!ko_) {
        // Without a clip the callback runs at once, so the battle still reaches its result. It is
        // moved out first because it may itself change koCallback_.
        auto cb = std::move(koCallback_);
        koCallback_ = nullptr;
        if (cb) cb();
        return;
    }
    const double y = config_.isIpad ? 0.5 * (config_.visibleHeight - 0) : 0.5 * config_.visibleHeight;
    ko_->placeAt(0.5 * config_.visibleWidth - layers_.deltaX(), y, false);
    auto clip = ko_;
    auto finish = [this, clip] {
        // Both onFrame and onEnd can get here. The first one empties koCallback_, so the other
        // does nothing, and a clip that has been replaced cannot end its successor.
        if (ko_ != clip || !koCallback_) return;
        clip->stop();
        auto cb = std::move(koCallback_);
        koCallback_ = nullptr;
        cb();
    };
    ko_->onFrame = [this, clip, finish](int frame) {
        if (frame == 4) host_.playKoSound();
        // A clip of four frames or fewer still ends on its last frame.
        if (frame >= clip->totalFrames()) finish();
    };
    ko_->onEnd = finish;
    ko_->play();
}

void BattleScene::noticeNextMatchBegin() {
    debugText(">>通知服务器换人完毕", 0xBBEE33);
    host_.noticeNextMatchBegin();
}

void BattleScene::setSpeedup(bool on) {
    // fastPlay_ refers to the caller's variable, so the choice outlives the scene's parts. Without
    // fighters this is the sole effect, and the frame rate stays as it was.
    fastPlay_ = on;
    if (!fighters_) return;
    if (auto* r = fighters_->redFighter()) r->setSpeedup(on);
    if (auto* b = fighters_->blueFighter()) b->setSpeedup(on);
    host_.setFrameRate(on ? BattleRates::NORMAL_FPS * BattleRates::SPEEDUP_RATE : BattleRates::NORMAL_FPS);
}

bool BattleScene::isSelf(bool red) const {
    // Without a start record both sides count as the viewer's.
    if (!start_) return true;
    return red ? start_->selfIsRed : !start_->selfIsRed;
}

// Compares the player's progress from tick to tick and skips to the result when a whole interval
// brought none. With 5000 ms and the last progress at 6000, the tick at 10000 still sees movement
// and the one at 15000 fires.
void BattleScene::armWatchdog() {
    if (config_.watchdogMs <= 0) return;
    watchdogSeen_ = player_ ? player_->progress() : 0;
    watchdog_ = loop_.setInterval(config_.watchdogMs, [this] {
        if (!player_ || resultAsked_) return;
        const std::uint64_t now = player_->progress();
        if (now == watchdogSeen_) {
            platform::logWarning("battle: playback has not advanced for " +
                                 std::to_string(static_cast<long long>(config_.watchdogMs)) +
                                 " ms; skipping to the result");
            // Neither setup nor clear resets this, so it counts over the scene object's whole
            // life.
            ++watchdogFired_;
            skipToResult();
        }
        // Read anew because the skip may have moved the player on or released it.
        watchdogSeen_ = player_ ? player_->progress() : 0;
    });
}

void BattleScene::debugText(const std::string& text, std::uint32_t color) {
    if (debugger_) debugger_->appendText(text, color);
    host_.trace(text);
}

// Can run repeatedly or on a scene that was not set up, as the parts are tested before use. The
// timer and the listeners go first, so they cannot call into a half-released scene. start_ goes
// after the parts that were built from it.
void BattleScene::clear() {
    speed_.clear();
    if (watchdog_) loop_.clearTimer(watchdog_);
    watchdog_ = 0;
    bus_.removeEventListenersOf(this);
    if (guide_) guide_->destroy();
    guide_.reset();
    if (player_) player_->destroy();
    player_.reset();
    if (transition_) transition_->destroy();
    transition_.reset();
    parser_.reset();
    if (fighters_) fighters_->destroy();
    fighters_.reset();
    match_.reset();
    if (hud_) hud_->destroy();
    hud_.reset();
    if (background_) background_->destroy();
    background_.reset();
    if (debugger_) debugger_->destroy();
    debugger_.reset();
    start_.reset();
    if (ko_) {
        // The handlers hold a shared pointer to the clip that stores them; emptying them breaks
        // the cycle so that the clip can be freed.
        ko_->onFrame = nullptr;
        ko_->onEnd = nullptr;
        ko_->stop();
        ko_->remove();
    }
    ko_.reset();
    koCallback_ = nullptr;
}

}  // namespace battle
