#include "client/battle/BattleWiring.h"

#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/BattleServices.h"
#include "client/battle/BattleModule.h"
#include "client/battle/ClientBattleOutbox.h"
#include "client/runtime/moduleManager/BattleEntryServices.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"

namespace battle {

namespace {
constexpr int kRecord = proto::BattleMessages::ZhandouDataSrvPtl;
constexpr int kAward = proto::BattleMessages::NormalAward;
constexpr int kPreloadDone = proto::BattleMessages::BattlePreloadDoneSrvPtl;
static_assert(kRecord == GameLogic::SocketHolder::BATTLE_RECORD_CMD, "the socket gives the record its own body cap");
}  // namespace

BattleWiring::BattleWiring(std::shared_ptr<IBattlePresentation> presentation, BattleFlowConfig config)
    : outbox_(std::make_unique<ClientBattleOutbox>()),
      presentation_(presentation ? std::move(presentation) : std::make_shared<HeadlessPresentation>()),
      flow_(std::make_shared<BattleProgress>(*outbox_, *presentation_, config)) {
    BattleProgress* flow = flow_.get();
    platform::Services::current().provide(flow_);

    using GameLogic::SocketConnection;
    SocketConnection::addCmdListener(kRecord, platform::ListenerKey(this, kRecord), [flow](GameLogic::SocketEvent& e) {
        if (e.data)
            flow->onRecordMessage(*e.data);
        else
            flow->onRecordMessage(platform::ByteArray());
    });
    SocketConnection::addCmdListener(kAward, platform::ListenerKey(this, kAward), [flow](GameLogic::SocketEvent& e) {
        flow->onAwardMessage(e.data ? *e.data : platform::ByteArray());
    });
    SocketConnection::addCmdListener(kPreloadDone, platform::ListenerKey(this, kPreloadDone),
                                     [](GameLogic::SocketEvent&) {});

    runtime::ModuleCommandTable::setFactory(
        "BattleCommand", [] { return std::unique_ptr<platform::Command>(std::make_unique<BattleCommand>()); });

    auto& services = platform::Services::current();
    auto& hooks = services.ensure<runtime::BattleEntryServices>();
    hooks.triggerBattle = [flow](int kind, std::any params) {
        flow->trigger.triggerBattle(kind, BattleTrigger::paramsOf(params));
    };
    hooks.startBattle = [flow](const platform::ByteArray& record) { flow->loadBattleData(record); };
    hooks.exitBattle = [flow] { flow->trigger.exitBattle(); };
    hooks.clearRaidId = [flow] { flow->raidId = -1; };

    auto& net = services.ensure<NetManager::BattleServices>();
    net.fighting = [flow] { return flow->trigger.fighting; };
    net.leaveBattle = [flow] { flow->exitBattle(false); };
    net.clearReqFightInBattle = [flow] { flow->trigger.isReqFightInBattle = false; };
    net.failedEnterBattle = [flow] { flow->trigger.failedEnterBattle(); };
    net.playerMode = [flow] { return flow->player.playerMode; };
    net.enterPlayerMode = [flow] { flow->player.playerMode = true; };
}

BattleWiring::~BattleWiring() {
    using GameLogic::SocketConnection;
    for (int cmd : {kRecord, kAward, kPreloadDone})
        SocketConnection::removeCmdListener(cmd, platform::ListenerKey(this, cmd));
    runtime::ModuleCommandTable::setFactory("BattleCommand", nullptr);
    if (auto* services = platform::Services::currentOrNull()) {
        if (auto* hooks = services->lookup<runtime::BattleEntryServices>()) {
            hooks->triggerBattle = nullptr;
            hooks->startBattle = nullptr;
            hooks->exitBattle = nullptr;
            hooks->clearRaidId = nullptr;
        }
        if (auto* net = services->lookup<NetManager::BattleServices>()) {
            net->fighting = nullptr;
            net->leaveBattle = nullptr;
            net->clearReqFightInBattle = nullptr;
            net->failedEnterBattle = nullptr;
            net->playerMode = nullptr;
            net->enterPlayerMode = nullptr;
        }
        services->withdraw<BattleProgress>();
    }
}

}  // namespace battle
