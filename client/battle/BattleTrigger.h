#pragma once
// The battle kinds: turns a feature's wish to fight into the kind's fight
// request, and, when the battle is over, reopens the screen the kind names.
#include <any>
#include <string>
#include <vector>

#include "client/battle/BattleOutbox.h"

namespace battle {

class BattleTrigger {
public:
    enum Kind : int {
        BATTLE_IN_NORMALFUBEN = 0,
        BATTLE_IN_JINGJICHANG = 1,
        BATTLE_IN_ZUDUIFUBEN = 2,
        BATTLE_IN_HAOYOUQIECUO = 3,
        BATTLE_IN_INITIALBATTEL = 4,
        BATTLE_IN_PLUNDERMINE = 5,
        BATTLE_IN_REVANGE = 6,
        BATTLE_IN_QIANGJIEPET = 7,
        BATTLE_IN_REVANGEPET = 8,
        BATTLE_IN_REVANGE_NULI = 9,
        BATTLE_IN_HELPFRIEND = 10,
        BATTLE_IN_ARENA_REVENGE = 11,
        BATTLE_IN_ARENA_VIEW = 12,
        BATTLE_IN_HIRE_FIGHT = 13,
        BATTLE_IN_XIUXIAN = 14,
        BATTLE_IN_TOWER = 15,
        BATTLE_IN_TOWERCHECK = 16,
        BATTLE_IN_FUBENCHECK = 17,
        BATTLE_IN_WORLDBOSS = 18,
        BATTLE_IN_SECONDBATTLE = 19,
        BATTLE_IN_SARVEKROAD = 20,
        BATTLE_IN_GUILDBATTLE_VIEW = 22,
        BATTLE_IN_TRIALBONEMOUNTAIN = 23,
        BATTLE_IN_TRIALBONEWET = 24,
        BATTLE_IN_GUILDRAID = 26,
        BATTLE_IN_TEAMRAID = 27,
        BATTLE_IN_TEAMRAID_FOLLOR = 28,
    };

    // What the player calls a battle of the kind ("the campaign battle", "an
    // arena fight"), for the log.
    static std::string kindName(int kind);

    // The params of "ReqEnterWar": a list whose elements are numbers or texts.
    using Params = std::vector<std::any>;
    static Params paramsOf(const std::any& value);

    BattleTrigger(BattleOutbox& out, std::function<void()> destroyAward, std::function<void()> beginFirstFight,
                  std::function<const proto::NormalAwardSrvPtl*()> award);

    void triggerBattle(int type, const Params& params);
    void exitBattle();
    void failedEnterBattle();

    bool fighting = false;
    int triggerType = 0;
    bool isReqFightInBattle = false;
    int guildRaidChapterId = 0;

private:
    void reopen(int kind);
    void mainWith(const std::string& module, const std::string& panel = {}, int chapterId = -1);
    void campaignOrTown();

    BattleOutbox& out_;
    std::function<void()> destroyAward_;
    std::function<void()> beginFirstFight_;
    std::function<const proto::NormalAwardSrvPtl*()> award_;
};

}  // namespace battle
