#include "client/battle/BattleFlow.h"

namespace battle {

void BattleFlow::triggerBattle(int kind, std::any params) {
    flow_.trigger.triggerBattle(kind, BattleTrigger::paramsOf(params));
}

}  // namespace battle
