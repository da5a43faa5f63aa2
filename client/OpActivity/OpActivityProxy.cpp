/*
 * Turns two server replies into module notifications for as long as it is registered. listen
 * switches both listeners together and listening_ remembers their state, so onRemove and the
 * destructor may both switch them off.
 */
#include "client/OpActivity/OpActivityProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/OpActivity/OpActivityFeature.h"
#include "client/basic/Module.h"

namespace OpActivity {

using GameLogic::SocketConnection;

OpActivityProxy::~OpActivityProxy() { listen(false); }

void OpActivityProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void OpActivityProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void OpActivityProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        SocketConnection::addCmdListener<opActivity::ReturnIncomeSrvPtl>(feature(), {this, &OpActivityProxy::onKings});
        SocketConnection::addCmdListener<opActivity::ReturnLevelGrowthPlan>(feature(),
                                                                            {this, &OpActivityProxy::onPlan});
    } else {
        SocketConnection::removeCmdListener(this, &OpActivityProxy::onKings);
        SocketConnection::removeCmdListener(this, &OpActivityProxy::onPlan);
    }
}

void OpActivityProxy::onKings(opActivity::ReturnIncomeSrvPtl& msg) {
    // The message is only lent to this call, so a shared copy goes out that receivers can keep.
    utils::Module::SendNotification(PROTOCOL_KINGOFARENA, std::make_shared<opActivity::ReturnIncomeSrvPtl>(msg));
}

void OpActivityProxy::onPlan(opActivity::ReturnLevelGrowthPlan& msg) {
    // Only the plan inside the reply is sent. Receivers recognise it by its type, so changing the
    // type of this body means changing the mediator's handler too.
    utils::Module::SendNotification(PROTOCOL_OPACTIVITY,
                                    std::make_shared<opActivity::LevelGrowthPlanInfo>(msg.growPlan));
}

}  // namespace OpActivity
