/*
 * Listens for draw results from registration to removal, stores the prize number and announces it
 * to whoever shows the wheel. A logout sets the number back to 0.
 */
#include "client/lotteryActivity/LotteryActivityProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/lotteryActivity/LotteryActivityFeature.h"
#include "client/lotteryActivity/net/LotteryActivityMessages.h"
#include "platform/mvc/Facade.h"

namespace lotteryActivity {

using GameLogic::SocketConnection;

LotteryActivityProxy::~LotteryActivityProxy() { listen(false); }

void LotteryActivityProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
    // The observer captures this object, so onRemove has to take it off again.
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) { resultId = 0; });
}

void LotteryActivityProxy::onRemove() {
    listen(false);
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    basic::BasicProxy::onRemove();
}

void LotteryActivityProxy::listen(bool on) {
    // A repeated call changes nothing, so the destructor may follow onRemove.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<ReturnGetDiamondAward>(feature(), {this, &LotteryActivityProxy::onResult});
    else
        SocketConnection::removeCmdListener(this, &LotteryActivityProxy::onResult);
}

void LotteryActivityProxy::onResult(ReturnGetDiamondAward& msg) {
    // Stored before the notice goes out, so a handler that reads resultId from the proxy sees the
    // new number.
    resultId = msg.idx;
    utils::Module::SendNotification(GET_LUCKYTABLE_RESULT, com::makeRecord({{"resultId", resultId}}));
}

}  // namespace lotteryActivity
