/*
 * Server box requests become client notifications here. The socket listener is added in onRegister
 * and taken off in onRemove; between them a parsed message goes through dispatch, which picks the
 * notification by the message type. A confirm request also carries an OK callback that leads to
 * serverBoxAction, which chooses a server request or a module by the box id. dispatch and
 * serverBoxAction are static and use no proxy state, so a box left open can still run its callback
 * after the proxy is gone.
 */
#include "client/messageBox/MessageBoxProxy.h"
#include "client/messageBox/MessageBoxFeature.h"

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/messageBox/net/ToCntMessageWarning.h"
#include "client/shareDataModule/state/PlayerMessages.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace messageBox {

using utils::Module;
using D = utils::ModuleDefined;
using GameLogic::mathext;

MessageBoxProxy::MessageBoxProxy() : basic::BasicProxy(std::string(D::MessageBoxProxy)) {}

void MessageBoxProxy::onRegister() {
    basic::BasicProxy::onRegister();
    GameLogic::SocketConnection::addCmdListener<ToCntMessageWarning>(feature(),
                                                                     {this, &MessageBoxProxy::onMessageWarning});
}

void MessageBoxProxy::onRemove() {
    // At shutdown the socket may go before this proxy, so the listener is taken off only while a
    // socket exists.
    if (GameLogic::SocketConnection::hasSocket())
        GameLogic::SocketConnection::removeCmdListener(this, &MessageBoxProxy::onMessageWarning);
    basic::BasicProxy::onRemove();
}

void MessageBoxProxy::onMessageWarning(ToCntMessageWarning& message) { dispatch(message); }

void MessageBoxProxy::dispatch(const ToCntMessageWarning& m) {
    // Server texts are plain text: the service escapes them where they enter HTML.
    mathext::BoxParams params(m.param.begin(), m.param.end());
    // The values must be stored as a BoxParams, since MessageBoxText::fill casts to exactly that
    // type and otherwise leaves the markers unfilled.
    auto body = com::makeRecord({{"id", m.index}, {"params", std::any(params)}});
    switch (m.type) {
    case ToCntMessageWarning::TYPE_WARNING: Module::SendNotification(D::MessageBoxWarnOpen, body); break;
    case ToCntMessageWarning::TYPE_CONFIRM:
        body->set("okCall", std::any(mathext::OkCall([](int boxId) { serverBoxAction(boxId); })));
        Module::SendNotification(D::MessageBoxOpen, body);
        break;
    case ToCntMessageWarning::TYPE_BULLETIN: Module::SendNotification(D::MessageBoxBulletinOpen, body); break;
    case ToCntMessageWarning::TYPE_CHAT: Module::SendNotification(D::MessageBoxGonggaoOpen, body); break;
    // A request of an unlisted type is dropped and shows nothing.
    default: break;
    }
}

// An id without a branch here does nothing.
void MessageBoxProxy::serverBoxAction(int boxId) {
    if (boxId == 104) {
        shareDataModule::ToSrvBuyVigour request;
        request.setData(std::any());
        NetManager::NetManagerMediator::send(request);
    } else if (boxId >= 1203 && boxId <= 1206) {
        GameLogic::BinRequest request(4949, false);
        GameLogic::SocketConnection::sendBin(request);
    } else if (boxId == 3000) {
        Module::OpenModule(D::MallModule, com::makeRecord({{"page", 0}}));
    }
}

}  // namespace messageBox
