#pragma once
// The battle flow as the other parts of the run see it: entering a battle,
// leaving it, its kind and state, the campaign stage it is fought for and what
// it awarded. The battle module implements it (client/battle/BattleFlow) and
// provides it for the run; the module manager, the connection, the result
// screen, the battle views, the story, the campaign, the message boxes and the
// first battle take it.
#include <any>
#include <memory>
#include <string_view>

#include "platform/loop/Ports.h"

namespace platform {
class ByteArray;
}
namespace battle::proto {
class NormalAwardSrvPtl;
}
namespace utils {
class CommonAward;
}

namespace client {

class BattleFlowPort {
public:
    static constexpr std::string_view PORT_NAME = "battle flow";
    virtual ~BattleFlowPort() = default;

    // Entering: BattleTrigger.triggerBattle(kind, params); the record read
    // into the battle list and the pre-load of its first battle started; the
    // local record of the first battle; BattleTrigger.failedEnterBattle (the
    // spinner and loading picture hidden, the running flag cleared, the
    // guide's mask hidden).
    virtual void triggerBattle(int kind, std::any params) = 0;
    virtual void startBattle(const platform::ByteArray& record) = 0;
    virtual void loadFirstFightLocal() = 0;
    virtual void failedEnterBattle() = 0;
    // Leaving: BattleProgress.exitBattle (false: without "EXIT_BATTLE"), and
    // BattleTrigger.exitBattle, which reopens the screen of the battle's kind.
    virtual void exitBattle(bool isNormalExit) = 0;
    virtual void returnToKindScreen() = 0;

    // BattleTrigger.fighting, BattleProgress.inBattle, the battle's kind,
    // whether it is a replay, BattlePlayer.playerMode.
    virtual bool fighting() const = 0;
    virtual void clearFighting() = 0;
    virtual bool inBattle() const = 0;
    virtual int triggerType() const = 0;
    virtual bool isReplay() const = 0;
    virtual bool playerMode() const = 0;
    virtual void enterPlayerMode() = 0;
    // BattleTrigger.isReqFightInBattle = false.
    virtual void clearReqFightInBattle() = 0;
    // The head-up display refused the skip: the warning goes up at once with
    // the skip flag set while it is asked for.
    virtual void refuseSkip(int warningId) = 0;
    // The head-up display's replay: asks for the battle's record again
    // ("BattleMediator_battleReplay").
    virtual void askReplay() = 0;

    // The campaign stage of the battle (-1 none).
    virtual int raidId() const = 0;
    virtual void setRaidId(int raidId) = 0;
    // The award of the battle (message 4391), or nullptr; the reward list and
    // score of a guild report being replayed (battle kind 22).
    virtual std::shared_ptr<battle::proto::NormalAwardSrvPtl> award() const = 0;
    virtual std::shared_ptr<utils::CommonAward> guildReportAward() const = 0;
    virtual int guildScore() const = 0;
    // What the guild screens set before replaying a war report (battle kind
    // 22): the fight's award, the player's score and whether the player won.
    virtual void setGuildReport(std::shared_ptr<utils::CommonAward> award, int score, bool isWin) = 0;
    // BattleProgress.fightResult: whether the last battle shown to its end was
    // won; the silver mine reads it when it reopens after a plunder and clears it.
    virtual bool fightResult() const = 0;
    virtual void clearFightResult() = 0;
    // The guild raid chapter to reopen after a raid battle (battle kind 26).
    virtual void setGuildRaidChapter(int chapterId) = 0;
    // BattleMain.attackOrJurun: the side whose attacks a trial battle's
    // countdown counts (0 the blue side, any other value the red side), set
    // by the trial land before a mountain trial's fight (battle kind 23). It
    // stays until set again; every battle scene starts with it.
    virtual void setAttackOrJurun(int side) = 0;
};

// Whether the current run fights a battle, and whether it plays the player's
// record; false when nobody provides the battle flow.
inline bool battleFighting() {
    const auto* flow = platform::findPort<BattleFlowPort>();
    return flow && flow->fighting();
}
inline bool battlePlayerMode() {
    const auto* flow = platform::findPort<BattleFlowPort>();
    return flow && flow->playerMode();
}

}  // namespace client
