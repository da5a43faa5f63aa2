/*
 * Stands in for the battle flow, so that code which starts, leaves or asks about battles can be
 * tested without one. Queries answer from public fields that the test sets beforehand. Most
 * commands add a line to `calls`, and some also change a field, so that later queries agree with
 * them. Starting or leaving a battle only records the request: the test itself must set
 * fightingNow and inBattleNow.
 */
#pragma once
// A battle flow port for tests: plain fields a test sets, and every call it
// receives written to `calls` in order ("trigger 15", "start r1", "exit normal",
// ...). `provide()` offers it to the test's run; it withdraws itself when it
// goes.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/ports/BattleFlowPort.h"
#include "platform/bytes/ByteArray.h"
#include "platform/loop/Ports.h"

namespace battle_test {

class FakeBattleFlow : public client::BattleFlowPort {
public:
    // The run may have ended before this object does, and then there are no current ports to
    // withdraw from.
    ~FakeBattleFlow() override {
        if (auto* ports = platform::Ports::currentOrNull()) ports->withdraw<client::BattleFlowPort>(*this);
    }
    void provide() { platform::Ports::current().provide<client::BattleFlowPort>(*this); }

    void triggerBattle(int k, std::any params) override {
        calls.push_back("trigger " + std::to_string(k));
        // The pointer form of any_cast gives null for another type instead of throwing. Such
        // params are recorded as an empty list, so an empty list in `fights` does not prove that
        // one was passed.
        auto* list = std::any_cast<std::vector<std::any>>(&params);
        fights.emplace_back(k, list ? *list : std::vector<std::any>{});
    }
    void startBattle(const platform::ByteArray& record) override { calls.push_back("start " + record.toString()); }
    void loadFirstFightLocal() override { calls.push_back("first fight"); }
    void failedEnterBattle() override { calls.push_back("failed enter"); }
    void exitBattle(bool isNormalExit) override {
        calls.push_back(isNormalExit ? "exit normal" : "exit quiet");
        exits.push_back(isNormalExit);
    }
    void returnToKindScreen() override { calls.push_back("kind screen"); }
    bool fighting() const override { return fightingNow; }
    void clearFighting() override {
        calls.push_back("clear fighting");
        fightingNow = false;
    }
    bool inBattle() const override { return inBattleNow; }
    int triggerType() const override { return kind; }
    bool isReplay() const override { return replay; }
    bool playerMode() const override { return playerModeNow; }
    void enterPlayerMode() override {
        calls.push_back("player mode");
        playerModeNow = true;
    }
    void clearReqFightInBattle() override { calls.push_back("clear fight request"); }
    void refuseSkip(int warningId) override { calls.push_back("refuse skip " + std::to_string(warningId)); }
    void askReplay() override { calls.push_back("replay"); }
    int raidId() const override { return raid; }
    // Logged and kept: after setRaidId(5) the log ends with "raid 5" and raidId() returns 5.
    void setRaidId(int id) override {
        calls.push_back("raid " + std::to_string(id));
        raid = id;
    }
    std::shared_ptr<battle::proto::NormalAwardSrvPtl> award() const override { return awardNow; }
    std::shared_ptr<utils::CommonAward> guildReportAward() const override { return guildAward; }
    int guildScore() const override { return guildScoreNow; }
    // Leaves no line in `calls`. A test checks the stored fields instead, and guildWin can be read
    // only there, as no query returns it.
    void setGuildReport(std::shared_ptr<utils::CommonAward> award, int score, bool isWin) override {
        guildAward = std::move(award);
        guildScoreNow = score;
        guildWin = isWin;
    }
    bool fightResult() const override { return won; }
    void clearFightResult() override { won = false; }
    void setGuildRaidChapter(int chapterId) override { guildRaidChapter = chapterId; }
    void setAttackOrJurun(int side) override { calls.push_back("counted side " + std::to_string(side)); }

    // What the flow reports.
    bool fightingNow = false;
    bool inBattleNow = false;
    int kind = 0;
    bool replay = false;
    bool playerModeNow = false;
    int raid = -1;
    std::shared_ptr<battle::proto::NormalAwardSrvPtl> awardNow;
    std::shared_ptr<utils::CommonAward> guildAward;
    int guildScoreNow = 0;
    bool guildWin = false;
    bool won = false;
    int guildRaidChapter = 0;
    // What it was asked, in order; the battles asked for with their params.
    std::vector<std::string> calls;
    // Filled alongside `calls`, one entry for each "trigger" line.
    std::vector<std::pair<int, std::vector<std::any>>> fights;
    std::vector<bool> exits;
};

}  // namespace battle_test
