/*
 * Adapts the battle's BattleProgress to the port that other modules use. It keeps no state of its
 * own: each call reads or writes the flow, its trigger or its player directly, so changes made on
 * either side are seen at once by the other.
 */
#pragma once
// The battle flow port of the run (client/ports/BattleFlowPort.h) served by
// the battle module's flow.
#include "client/battle/BattleProgress.h"
#include "client/ports/BattleFlowPort.h"

namespace battle {

class BattleFlow final : public client::BattleFlowPort {
public:
    // Only a reference is kept, so the flow must outlive this port.
    explicit BattleFlow(BattleProgress& flow) : flow_(flow) {}

    void triggerBattle(int kind, std::any params) override;
    void startBattle(const platform::ByteArray& record) override { flow_.loadBattleData(record); }
    void loadFirstFightLocal() override { flow_.loadFirstFightLocal(); }
    void failedEnterBattle() override { flow_.trigger.failedEnterBattle(); }
    void exitBattle(bool isNormalExit) override { flow_.exitBattle(isNormalExit); }
    // Goes straight to the trigger's exitBattle, whereas exitBattle above goes through the flow's
    // own; the two are not interchangeable.
    void returnToKindScreen() override { flow_.trigger.exitBattle(); }

    bool fighting() const override { return flow_.trigger.fighting; }
    // The port can only lower this flag, not raise it; the same holds for the fight result and the
    // request flag.
    void clearFighting() override { flow_.trigger.fighting = false; }
    bool inBattle() const override { return flow_.inBattle(); }
    int triggerType() const override { return flow_.trigger.triggerType; }
    bool isReplay() const override { return flow_.replay; }
    bool playerMode() const override { return flow_.player.playerMode; }
    void enterPlayerMode() override { flow_.player.playerMode = true; }
    void clearReqFightInBattle() override { flow_.trigger.isReqFightInBattle = false; }
    void refuseSkip(int warningId) override { flow_.refuseSkip(warningId); }
    void askReplay() override;

    int raidId() const override { return flow_.raidId; }
    void setRaidId(int raidId) override { flow_.raidId = raidId; }
    // The award is shared with the flow, not copied, and the pointer may be null.
    std::shared_ptr<proto::NormalAwardSrvPtl> award() const override { return flow_.fightResultAward; }
    std::shared_ptr<utils::CommonAward> guildReportAward() const override { return flow_.commondAward; }
    int guildScore() const override { return flow_.guildScore; }
    // Award, score and outcome belong to one report and are replaced together, so an older score
    // is not left beside a new award.
    void setGuildReport(std::shared_ptr<utils::CommonAward> award, int score, bool isWin) override {
        flow_.commondAward = std::move(award);
        flow_.guildScore = score;
        flow_.guildIsWin = isWin;
    }
    bool fightResult() const override { return flow_.fightResult; }
    void clearFightResult() override { flow_.fightResult = false; }
    void setGuildRaidChapter(int chapterId) override { flow_.trigger.guildRaidChapterId = chapterId; }
    void setAttackOrJurun(int side) override { flow_.attackOrJurun = side; }

private:
    BattleProgress& flow_;
};

}  // namespace battle
