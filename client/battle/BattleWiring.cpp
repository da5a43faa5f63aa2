#include "client/battle/BattleWiring.h"

#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/battle/BattleFeature.h"
#include "client/battle/ClientBattleOutbox.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace battle {

namespace {
constexpr int kRecord = proto::BattleMessages::ZhandouDataSrvPtl;
constexpr int kAward = proto::BattleMessages::NormalAward;
constexpr int kPreloadDone = proto::BattleMessages::BattlePreloadDoneSrvPtl;
static_assert(kRecord == GameLogic::SocketHolder::BATTLE_RECORD_CMD, "the socket gives the record its own body cap");
}  // namespace

BattleWiring::BattleWiring(std::shared_ptr<IBattlePresentation> presentation, BattleFlowConfig config)
    : run_(platform::Services::current()),
      outbox_(std::make_unique<ClientBattleOutbox>(run_)),
      presentation_(presentation ? std::move(presentation) : std::make_shared<HeadlessPresentation>()),
      flow_(std::make_shared<BattleProgress>(*outbox_, *presentation_, config)),
      port_(*flow_) {
    BattleProgress* flow = flow_.get();
    run_.provide(flow_);
    run_.ensure<platform::Ports>().provide<client::BattleFlowPort>(port_);

    using GameLogic::SocketConnection;
    SocketConnection::addCmdListener(
        kRecord, platform::ListenerKey(this, kRecord),
        [flow](GameLogic::SocketEvent& e) {
            if (e.data)
                flow->onRecordMessage(*e.data);
            else
                flow->onRecordMessage(platform::ByteArray());
        },
        &feature());
    SocketConnection::addCmdListener(
        kAward, platform::ListenerKey(this, kAward),
        [flow](GameLogic::SocketEvent& e) { flow->onAwardMessage(e.data ? *e.data : platform::ByteArray()); },
        &feature());
    SocketConnection::addCmdListener(
        kPreloadDone, platform::ListenerKey(this, kPreloadDone), [](GameLogic::SocketEvent&) {}, &feature());
}

BattleWiring::~BattleWiring() {
    using GameLogic::SocketConnection;
    for (int cmd : {kRecord, kAward, kPreloadDone})
        SocketConnection::removeCmdListener(cmd, platform::ListenerKey(this, cmd));
    if (auto* ports = run_.lookup<platform::Ports>()) ports->withdraw<client::BattleFlowPort>(port_);
    run_.withdraw(flow_.get());
}

}  // namespace battle
