/*
 * Runs the ramen shop screen: it builds the view, asks the server for the ramen state and draws
 * that state when the update notification arrives. The state itself is read from the shared data
 * store, not from the notification. The loading bar spans the wait, shown after the request and
 * hidden by the notification.
 */
#include "client/laMianGuan/LaMianGuanMediator.h"

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/laMianGuan/LaMianGuanProxy.h"
#include "client/laMianGuan/LaMianGuanView.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace laMianGuan {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// 4940: asks for the ramen state (no body); the server answers with 4941.
class ToSrvLaMianGuanOpen : public GameLogic::BinRequest {
public:
    ToSrvLaMianGuanOpen() : GameLogic::BinRequest(4940, false) {}
};

}  // namespace

LaMianGuanMediator::LaMianGuanMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<LaMianGuanView> LaMianGuanMediator::screen() const {
    return std::dynamic_pointer_cast<LaMianGuanView>(view);
}

void LaMianGuanMediator::onRegister() {
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(std::string(ART)) : nullptr;
    // The view is created over an empty sprite when the art is absent, so opening and closing
    // still work.
    if (!art) {
        platform::logWarning("ramen shop: the art has no lamianguan_ui; the screen shows an empty panel");
        art = std::make_shared<platform::Sprite>();
    }
    view = basic::BasicView::create<LaMianGuanView>(shared_from_this(), art);
    view->setName(std::string(utils::ModuleDefined::LaMianGuanModule));
    if (layer) layer->addChild(view);
    // Comes last because opening sends the request, and the view should be in place before an
    // answer is handled.
    openMediator(viewComponents());
}

void LaMianGuanMediator::openMediator(com::RecordPtr body) {
    if (auto* s = sound()) s->playEffect("lamianguan_welcome_mp3");
    // The base class opens the screen first; the request and the loading bar follow.
    basic::BasicMediator::openMediator(std::move(body));
    ToSrvLaMianGuanOpen request;
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

void LaMianGuanMediator::closeMediator() {
    // Only in the default scene does closing the shop bring the main UI up; in other scenes the
    // shop just closes.
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE)
        Module::OpenModule(utils::ModuleDefined::MainUIModule);
    basic::BasicMediator::closeMediator();
}

void LaMianGuanMediator::onRemove() {
    // Released before the base class removes the mediator, while the view can still be reached.
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> LaMianGuanMediator::listNotificationInterests() const {
    return {std::string(LaMianGuanProxy::ToCntLaMianGuanOpen_UPDATE)};
}

// The argument is unused: the notification only signals that the store has news. If the store
// cannot be found, the view is given state 0.
void LaMianGuanMediator::handleNotification(platform::Notification&) {
    utils::LoadingBar::hide();
    auto s = std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
    if (auto v = screen()) v->showState(s ? s->lamianState : 0);
}

}  // namespace laMianGuan
