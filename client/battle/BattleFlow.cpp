/*
 * Holds the two port calls that do more than forward: one unpacks the std::any parameters for the
 * trigger, the other sends a notification.
 */
#include "client/battle/BattleFlow.h"

#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"

namespace battle {

void BattleFlow::triggerBattle(int kind, std::any params) {
    flow_.trigger.triggerBattle(kind, BattleTrigger::paramsOf(params));
}

void BattleFlow::askReplay() { utils::Module::SendNotification(shareDataModule::ShareDataProxy::BATTLE_REPLAY); }

}  // namespace battle
