/*
 * Carries a battle from the server's record to the result screen and out again. A record message
 * is only passed on as LOAD_BATTLE_DATA; it returns through loadBattleData, which decodes it, and
 * startBattlePreLoad, which asks for the art. checkStartMatch opens the module once the art is in,
 * and exitBattle resets the flags from whatever point was reached. inBattle_ refuses a second
 * battle, while preloading_, selfPreloadDone_ and initEntry_ tell how far the present one has
 * come.
 */
#include "client/battle/BattleProgress.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/battle/BattleResourcePackage.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/settings/Settings.h"

namespace battle {

BattleFlowConfig BattleFlowConfig::fromSettings(const platform::Settings& settings) {
    BattleFlowConfig c;
    c.watchdogMs = static_cast<double>(settings.getInt("battle.watchdogMs", static_cast<std::int64_t>(c.watchdogMs)));
    c.debugConsole = settings.getBool("app.debug", false);
    // Kept signed until it has been tested: a setting of -1 cast straight to size_t would become
    // an enormous budget instead of being turned down.
    const std::int64_t budget =
        settings.getInt("battle.recordBudgetBytes", static_cast<std::int64_t>(c.recordBudgetBytes));
    if (budget > 0)
        c.recordBudgetBytes = static_cast<std::size_t>(budget);
    else
        platform::logWarning("setting battle.recordBudgetBytes must be above 0; keeping " +
                             std::to_string(c.recordBudgetBytes));
    return c;
}

// With two entries, calls after setList give list[0], list[1], then nullptr with curPos at 2.
proto::EntryPtr BattlePlayer::BattleData() {
    ++curPos;
    return curPos >= 0 && curPos < static_cast<int>(list.size()) ? list[curPos] : nullptr;
}

// Leaves the cursor on the last entry, so a following BattleData() returns nullptr. An empty list
// puts it at -1, as setList does.
proto::EntryPtr BattlePlayer::LastBattleData() {
    curPos = static_cast<int>(list.size()) - 1;
    return list.empty() ? nullptr : list.back();
}

// trigger is declared before out_ and so is built first; it must take the parameter out, as the
// member is not bound yet.
BattleProgress::BattleProgress(BattleOutbox& out, IBattlePresentation& presentation, BattleFlowConfig config)
    : trigger(
          out, [this] { destroyFightResultAward(); }, [this] { checkStartMatch(true); },
          [this] { return fightResultAward.get(); }),
      out_(out),
      presentation_(presentation),
      config_(config) {}

// Preload callbacks may still be held by the loader; revoking first makes them return before they
// touch a member.
BattleProgress::~BattleProgress() { alive_.revoke(); }

proto::ReadContext BattleProgress::readContext() const {
    proto::ReadContext ctx;
    ctx.playerMode = player.playerMode;
    ctx.skillName = [this](int id) { return out_.skillName(id); };
    if (random) {
        ctx.random = random;
    } else {
        // Both bounds pass through unsigned, so they must not be negative: -1 would reach
        // getRandom as 4294967295.
        ctx.random = [](int lo, int hi) {
            return static_cast<int>(
                GameLogic::mathext::getRandom(static_cast<unsigned>(lo), static_cast<unsigned>(hi)));
        };
    }
    return ctx;
}

void BattleProgress::onRecordMessage(const platform::ByteArray& body) {
    if (inBattle_) {
        platform::logWarning("battle: a battle record arrived while a battle is being entered or played; refused");
        return;
    }
    if (!trigger.fighting) {
        platform::logRepeated(platform::LogLevel::Warning, "battle record unasked",
                              "battle: a battle record arrived with no battle asked for; not read");
        return;
    }
    auto r = com::makeRecord();
    r->set("data", body);
    out_.notify("LOAD_BATTLE_DATA", r);
}

void BattleProgress::onAward(proto::NormalAwardSrvPtl& award) {
    fightResultAward = std::make_shared<proto::NormalAwardSrvPtl>(std::move(award));
}

// The assignment happens after the whole message has been read, so an unreadable one leaves the
// award already held in place.
void BattleProgress::onAwardMessage(const platform::ByteArray& body) {
    platform::ByteArray bytes = body;
    try {
        fightResultAward = std::make_shared<proto::NormalAwardSrvPtl>(bytes);
    } catch (const std::exception& e) {
        platform::logWarning(std::string("battle: unreadable award message dropped: ") + e.what());
    }
}

void BattleProgress::refuse(const std::string& why) {
    platform::logWarning("battle: " + why + "; back to the screen that asked");
    player.destory();
    // As a refused fight: the kind's screen comes back and the overlays go.
    trigger.exitBattle();
    out_.hideLoading();
}

void BattleProgress::loadBattleData(const platform::ByteArray& record) {
    if (inBattle_) {
        platform::logWarning("battle: a battle record arrived while a battle is being entered or played; refused");
        return;
    }
    // The record is const and its position may stand anywhere, so a copy is rewound and read from
    // the start.
    platform::ByteArray bytes = record;
    bytes.setPosition(0);
    platform::DecodeBudget budget(config_.recordBudgetBytes);
    platform::DecodeBudget::Scope scope(budget);
    proto::RecordReadResult read = proto::readBattleRecord(bytes, readContext());
    if (!read.ok()) {
        refuse(read.error);
        return;
    }
    // setList puts the cursor at -1, so this BattleData() enters list[0] and the scene's first
    // nextEntry() continues with list[1].
    player.setList(std::move(read.entries));
    startBattlePreLoad(player.BattleData());
}

void BattleProgress::startBattlePreLoad(const proto::EntryPtr& entry) {
    if (!entry || !entry->startInfo) return;
    if (inBattle_) {
        platform::logWarning("battle: a battle was asked to start while one is being entered or played; refused");
        return;
    }
    inBattle_ = true;
    initEntry_ = entry;
    player.isFirstTimeBattle = entry->startInfo->isFirstTimeBattle;
    if (trigger.triggerType != BattleTrigger::BATTLE_IN_INITIALBATTEL) out_.notify("ENTER_BATTLE", nullptr);
    // Set before the request because preloadArt may answer before it returns, and an answer with
    // preloading_ false is ignored.
    preloading_ = true;
    platform::LifeGuard::Watch alive = alive_.watch();
    auto start = entry->startInfo;
    out_.preloadArt(
        start, trigger.triggerType != BattleTrigger::BATTLE_IN_INITIALBATTEL,
        [this, alive, start] {
            // Drops late answers. If battle A is left during its preload and B begins, preloading_
            // is true again, but initEntry_ now holds B's start record, not A's. Capturing start
            // keeps A's record alive, so B's cannot get the same address and pass for it.
            if (alive.expired() || !preloading_ || !initEntry_ || initEntry_->startInfo != start) return;
            preloading_ = false;
            selfPreloadDone_ = true;
            checkStartMatch();
        },
        [this, alive, start] {
            if (alive.expired() || !preloading_ || !initEntry_ || initEntry_->startInfo != start) return;
            preloading_ = false;
            platform::logWarning("battle: the battle's art could not be loaded; the battle is cancelled");
            out_.sendJson(BattleCancelCntPtl, std::nullopt);
            exitBattle();
        });
}

// The first battle waits for two things that may come in either order: its art and a call with
// beginFirstFight true, which the trigger's callback makes. If the art comes first, that call
// returns early and the later one opens the module. Other kinds need the art alone.
void BattleProgress::checkStartMatch(bool beginFirstFight) {
    if (beginFirstFight) beginFirstFight_ = true;
    if (trigger.triggerType == BattleTrigger::BATTLE_IN_INITIALBATTEL && (!beginFirstFight_ || !selfPreloadDone_))
        return;
    if (!initEntry_) return;
    if (!selfPreloadDone_) return;
    // Cleared before the module is opened, so a further call for the same battle stops at the test
    // above.
    selfPreloadDone_ = false;
    beginFirstFight_ = false;
    // The package's movie slot is handed on to the opening (the module
    // framework gives the battle module its own art) and cleared.
    if (auto* pkg = resPackage()) pkg->picker.reset();
    out_.openModule("BattleModule", nullptr);
}

IBattleArtSource* BattleProgress::artSource() { return resPackage(); }

void BattleProgress::battleModuleInitCompleted() {
    battlePlaying_ = true;
    out_.hideLoading();
}

proto::EntryList BattleProgress::initEntries() const {
    return initEntry_ ? proto::EntryList{initEntry_} : proto::EntryList{};
}

std::unique_ptr<BattleScene> BattleProgress::createScene(platform::EventLoop& loop) {
    BattleSceneConfig cfg;
    cfg.watchdogMs = config_.watchdogMs;
    cfg.debugConsole = config_.debugConsole;
    cfg.visibleWidth = config_.visibleWidth;
    cfg.visibleHeight = config_.visibleHeight;
    auto scene = std::make_unique<BattleScene>(loop, presentation_, *this, tables, fastPlay, cfg);
    scene->attackOrJurun = attackOrJurun;
    return scene;
}

void BattleProgress::setSpeedup(bool on) {
    fastPlay = on;
    out_.setFrameRate(on ? 60 : 30);
}

void BattleProgress::showBattleResultPanel(bool isWin) {
    fightResult = isWin;
    const bool stage = trigger.triggerType == BattleTrigger::BATTLE_IN_NORMALFUBEN && raidId > 0;
    platform::logInfo("battle: " + BattleTrigger::kindName(trigger.triggerType) +
                      (stage ? " of stage " + std::to_string(raidId) : std::string()) + (replay ? " (a replay)" : "") +
                      (isWin ? " won" : " lost"));
    // This kind gets no result panel; the outcome is still kept in fightResult.
    if (trigger.triggerType == BattleTrigger::BATTLE_IN_FUBENCHECK) return;
    auto r = com::makeRecord();
    r->set("result", isWin);
    out_.openModule("FightResultModule", r);
}

void BattleProgress::noticeNextMatchBegin() { out_.sendJson(BattleNextMatchBeginCntPtl, std::nullopt); }

// May be called at any stage, including during the preload. A normal exit announces EXIT_BATTLE;
// the other kind clears trigger.fighting here, after which onRecordMessage turns records away
// until the flag is set again.
void BattleProgress::exitBattle(bool isNormalExit) {
    battlePlaying_ = false;
    out_.endArtUse();
    preloading_ = false;
    selfPreloadDone_ = false;
    beginFirstFight_ = false;
    out_.closeModule("BattleModule");
    out_.stopAllSounds();
    out_.releaseDefeatTips();
    inBattle_ = false;
    replay = false;
    if (isNormalExit) {
        out_.notify("EXIT_BATTLE", nullptr);
    } else {
        // Every way out clears the battle flag, so held warnings show afterwards.
        trigger.fighting = false;
    }
    // The first battle is recorded once: a second way out of it (a logout
    // after its exit, a refused record) sends nothing more.
    if (player.isFirstTimeBattle) out_.sendJson(RecordFirstBattle, std::nullopt);
    player.isFirstTimeBattle = false;
    initEntry_.reset();
}

void BattleProgress::loadFirstFightLocal() {
    if (trigger.triggerType == BattleTrigger::BATTLE_IN_INITIALBATTEL) return;
    trigger.triggerType = BattleTrigger::BATTLE_IN_INITIALBATTEL;
    std::optional<platform::ByteArray> bytes = out_.readResource(FIRST_FIGHT_FILE);
    if (!bytes) {
        platform::logWarning(std::string("battle: the first battle's record ") + FIRST_FIGHT_FILE +
                             " cannot be read; no first battle");
        return;
    }
    // Must precede the notification: readContext() copies the mode when the record is decoded.
    // This path goes round onRecordMessage, so it does not need trigger.fighting.
    player.playerMode = true;
    auto r = com::makeRecord();
    r->set("data", *bytes);
    out_.notify("LOAD_BATTLE_DATA", r);
}

void BattleProgress::refuseSkip(int warningId) {
    tiaoguoClicked = true;
    out_.openSkipWarning(warningId);
    // The message boxes show the flagged warning inside the request; the flag
    // lets that one warning through and no other.
    tiaoguoClicked = false;
}

// The trigger's getter hands out a raw pointer, so one fetched earlier must not be used after
// this; a new request gets nullptr.
void BattleProgress::destroyFightResultAward() {
    if (fightResultAward) fightResultAward->destroy();
    fightResultAward.reset();
}

}  // namespace battle
