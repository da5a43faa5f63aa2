#pragma once
// Scripted stand-ins for the battle presentation: fighters that do nothing by
// themselves and report exactly what a test tells them to, a head-up display
// that records its calls, and no clips (the transitions then run at once).
// With HeadlessPresentation (client/GameLogic/battle/headless) these are the
// two ways to drive the engine in tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"

namespace battle::testing {

struct PlayCall {
    int action = 0;
    int pushBack = 0;
    int approach = 0;
    bool stateUpdate = true;
    bool skillAttack = false;
};

class ScriptFighter : public IBattleFighter {
public:
    ScriptFighter(SceneFighterInfo info, bool red) : info_(std::move(info)), red_(red) {}

    // What the test sets.
    bool playing = false;
    bool endAct = false;
    // Whether starting a body action makes the fighter count as playing.
    bool playsOnAction = true;
    // What the engine asked.
    std::vector<PlayCall> plays;
    std::vector<std::string> calls;
    std::vector<int> captions;
    std::map<int, int> buffs;
    bool highlighted = false, visible = true, bodyVisible = true, bodyPlaying = true, speedup = false;
    double xPos = 0;

    // Reports.
    void label(const std::string& text, bool last, int idx = 1, int combo = 0) {
        FighterActionEvent e(BattleFighterActionEvent::TRIGGER_LABEL, FighterAction{0, text, last, idx, combo, false});
        dispatchEvent(e);
    }
    void done() {
        playing = false;
        fire(BattleFighterActionEvent::ACTION_PLAY_DONE);
    }
    void skillDone() { fire(BattleFighterActionEvent::SKILL_PLAY_DONE); }
    void bannerDone() { fire(BattleFighterActionEvent::SKILLNAME_PLAY_DONE); }

    const SceneFighterInfo& info() const override { return info_; }
    bool isRed() const override { return red_; }
    double x() const override { return xPos; }
    double y() const override { return 500; }
    void init(bool fresh) override { calls.push_back(fresh ? "init new" : "init kept"); }
    void initPos() override { xPos = red_ ? 250 : 886; }
    void doFlipH(double) override { calls.push_back("flip"); }
    void setVisible(bool on) override { visible = on; }
    void setBodyVisible(bool on) override { bodyVisible = on; }
    void setBodyPlaying(bool on) override { bodyPlaying = on; }
    void setPetVisible(bool) override {}
    void playAction(const PlayActionArgs& a) override {
        plays.push_back({a.actionId, a.pushBackDistance, a.approachDistance, a.lastAttackLabel, a.skillAttack});
        if (playsOnAction && a.actionId != 0 && a.actionId != 4) playing = true;
    }
    bool isPlaying() const override { return playing; }
    bool isEndAct() const override { return endAct; }
    void restorePosition(int kind, bool, bool) override { calls.push_back("return " + std::to_string(kind)); }
    void showSkillName(int id) override { calls.push_back("banner " + std::to_string(id)); }
    void playActionCaption(int code) override { captions.push_back(code); }
    void playHpChange(int, const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                      const std::vector<int>&, const std::vector<int>&) override {
        calls.push_back("numbers");
    }
    void playHitEffect(int id) override { calls.push_back("hit " + std::to_string(id)); }
    void addBuffEffect(int type, int id) override {
        if (id) buffs[type] = id;
    }
    void removeBuffEffect(int type, int) override { buffs.erase(type); }
    void bodyHighLight(bool on) override { highlighted = on; }
    bool isHighLighted() const override { return highlighted; }
    void setSpeedup(bool on) override { speedup = on; }
    void destroy() override { calls.push_back("destroy"); }

private:
    void fire(std::string_view type) {
        FighterActionEvent e(type, FighterAction{});
        dispatchEvent(e);
    }
    SceneFighterInfo info_;
    bool red_;
};

class RecordingHud : public IBattleHud {
public:
    std::vector<std::string> calls;
    bool guideMode = false;
    std::vector<bool> highSpeedStates;
    void initFighterListIcons(const proto::BattleStartInfo&, int r, int b) override {
        calls.push_back("icons " + std::to_string(r) + " " + std::to_string(b));
    }
    void updatePlayerName(const std::string& rn, int, const std::string& bn, int) override {
        calls.push_back("names " + rn + " " + bn);
    }
    void updateFighterProp(const proto::FighterPtr&, const proto::FighterPtr&) override { calls.push_back("props"); }
    void setGuideMode() override { guideMode = true; }
    void setHighSpeedPlayState(bool on) override { highSpeedStates.push_back(on); }
    void modeScore(bool red, int s) override {
        calls.push_back(std::string(red ? "red" : "blue") + " score " + std::to_string(s));
    }
    void zhankaiSkillProp() override {}
    void updateTowerNums() override {}
    void destroy() override {}
};

class ScriptedPresentation : public IBattlePresentation {
public:
    ScriptFighter* red = nullptr;
    ScriptFighter* blue = nullptr;
    RecordingHud* hud = nullptr;
    int fightersMade = 0;

    std::unique_ptr<IBattleFighter> createFighter(BattleScene&, const SceneFighterInfo& info, bool isRed) override {
        auto f = std::make_unique<ScriptFighter>(info, isRed);
        (isRed ? red : blue) = f.get();
        ++fightersMade;
        return f;
    }
    std::unique_ptr<IBattleHud> createHud(BattleScene&, const proto::BattleStartInfo&) override {
        auto h = std::make_unique<RecordingHud>();
        hud = h.get();
        return h;
    }
    std::unique_ptr<IBattleBackground> createBackground(BattleScene&, int) override { return nullptr; }
    std::unique_ptr<IBattleClip> createClip(BattleScene&, ClipKind, bool) override { return nullptr; }
};

// The flow as the scene sees it: the record's entries with a cursor.
class FakeHost : public BattleSceneHost {
public:
    proto::EntryList entries;
    int cursor = -1;
    bool player = true;
    int kind = 0;
    std::vector<bool> results;
    int nextMatchNotices = 0;
    std::vector<int> frameRates;
    int koSounds = 0;

    bool playerMode() const override { return player; }
    proto::EntryPtr nextEntry() override {
        ++cursor;
        return cursor < static_cast<int>(entries.size()) ? entries[cursor] : nullptr;
    }
    proto::EntryPtr lastEntry() override {
        cursor = static_cast<int>(entries.size()) - 1;
        return entries.empty() ? nullptr : entries.back();
    }
    void showBattleResultPanel(bool win) override { results.push_back(win); }
    void noticeNextMatchBegin() override { ++nextMatchNotices; }
    int triggerType() const override { return kind; }
    void setFrameRate(int fps) override { frameRates.push_back(fps); }
    void playKoSound() override { ++koSounds; }
};

}  // namespace battle::testing
