/*
 * Builds the battle flow with its outbox and presentation, publishes it in the run as a service
 * and a port, and routes the incoming battle messages to it. Record bodies and awards go straight
 * to the flow. The destructor takes the same steps back, listeners first, so no message can reach
 * a flow that is going away.
 */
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
constexpr int kRecord = proto::ZhandouDataSrvPtl::COMMAND_ID;
constexpr int kAward = proto::NormalAwardSrvPtl::COMMAND_ID;
constexpr int kPreloadDone = proto::BattlePreloadDoneSrvPtl::COMMAND_ID;
// Stops the build if the socket's own constant for the record drifts from the message's id, as the
// special body cap would then apply to the wrong command.
static_assert(kRecord == GameLogic::SocketHolder::BATTLE_RECORD_CMD, "the socket gives the record its own body cap");
}  // namespace

// The initialisers depend on the order of the members: the flow refers to the outbox and the
// presentation, and the port to the flow. Moving a member in the class would break this.
BattleWiring::BattleWiring(platform::Services& run, std::shared_ptr<IBattlePresentation> presentation,
                           BattleFlowConfig config)
    : run_(run),
      outbox_(std::make_unique<ClientBattleOutbox>(run_)),
      presentation_(presentation ? std::move(presentation) : std::make_shared<HeadlessPresentation>()),
      flow_(std::make_shared<BattleProgress>(*outbox_, *presentation_, config)),
      port_(*flow_) {
    // The listeners capture the plain pointer and do not keep the flow alive; flow_ does, until
    // the destructor has removed them.
    BattleProgress* flow = flow_.get();
    run_.provide(flow_);
    run_.ensure<platform::Ports>().provide<client::BattleFlowPort>(port_);

    using GameLogic::SocketConnection;
    SocketConnection::addCmdListener<proto::ZhandouDataSrvPtl>(
        feature(), {platform::ListenerKey(this, kRecord),
                    [flow](proto::ZhandouDataSrvPtl& record) { flow->onRecordMessage(record.body); }});
    SocketConnection::addCmdListener<proto::NormalAwardSrvPtl>(
        feature(),
        {platform::ListenerKey(this, kAward), [flow](proto::NormalAwardSrvPtl& award) { flow->onAward(award); }});
    // The message is received and nothing is done with it.
    SocketConnection::addCmdListener<proto::BattlePreloadDoneSrvPtl>(
        feature(), {platform::ListenerKey(this, kPreloadDone), [](proto::BattlePreloadDoneSrvPtl&) {}});
}

BattleWiring::~BattleWiring() {
    using GameLogic::SocketConnection;
    // The keys must match those of the constructor: this object together with the command.
    for (int cmd : {kRecord, kAward, kPreloadDone})
        SocketConnection::removeCmdListener(cmd, platform::ListenerKey(this, cmd));
    // With lookup a run that has no ports is simply passed over during teardown.
    if (auto* ports = run_.lookup<platform::Ports>()) ports->withdraw<client::BattleFlowPort>(port_);
    run_.withdraw(flow_.get());
}

}  // namespace battle
