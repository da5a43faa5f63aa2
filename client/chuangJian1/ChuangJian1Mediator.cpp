/*
 * Runs the role-creation screen from its opening to the hand-over into the first battle.
 * onRegister builds the panel, starts loading the first fight and listens for the server's role
 * reply. That reply reaches onRoleCreated, which tells the panel through createCb. When the panel
 * calls onHandOff, the module closes and the battle is requested. onRemove undoes the listener and
 * the panel.
 */
#include "client/chuangJian1/ChuangJian1Mediator.h"
#include "client/chuangJian1/ChuangJian1Feature.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/chuangJian1/OpenLightPanel.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/protocols/LoginProtocols.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace chuangJian1 {

using utils::Module;
using utils::ModuleDefined;

ChuangJian1Mediator::ChuangJian1Mediator(com::RecordPtr record)
    : basic::BasicMediator(std::string(ModuleDefined::ChuangJian1Mediator), std::move(record)) {}

ChuangJian1Mediator::~ChuangJian1Mediator() = default;

std::vector<std::string> ChuangJian1Mediator::listNotificationInterests() const { return {"NativeLaunchGame"}; }

void ChuangJian1Mediator::handleNotification(platform::Notification& n) {
    // The music table has no track for this module: the comic's track does not resume.
    if (n.name() == "NativeLaunchGame") com::SoundPlayer::playBackgroundMusic(ModuleDefined::ChuangJian1Mediator);
}

// Null before onRegister has set the view, so callers test the result.
std::shared_ptr<OpenLightPanel> ChuangJian1Mediator::panel() const {
    return std::dynamic_pointer_cast<OpenLightPanel>(view);
}

void ChuangJian1Mediator::onRegister() {
    isRemoveCommand = true;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("openGameEff") : nullptr;
    // Missing art is only logged, and the panel is still created with a null sprite.
    if (!art) platform::logWarning("role creation: the module art has no openGameEff");
    auto v = basic::BasicView::create<OpenLightPanel>(shared_from_this(), art, picker);
    // The handler captures nothing, so it does not depend on this mediator still being there while
    // the module closes.
    v->onHandOff = [] {
        Module::CloseModule(ModuleDefined::ChuangJian1Module, true);
        Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", BATTLE_IN_INITIALBATTEL}}));
    };
    view = v;
    // The shared UI layer comes first and the mediator's own layer is the fallback; with neither,
    // the panel exists but is not displayed.
    if (auto ui = GameLogic::LayerManager::uiLayer())
        ui->addChild(view);
    else if (layer)
        layer->addChild(view);
    GameLogic::LoginLog::writeLoginLog("6");
    // The port is optional: without one, the first fight is simply not loaded ahead.
    if (auto* flow = platform::findPort<client::BattleFlowPort>()) flow->loadFirstFightLocal();
    // Listening starts before openMediator, so a reply caused by the opening already finds its
    // handler.
    GameLogic::SocketConnection::addCmdListener<shareDataModule::ReturnLoginRoleIdSrvPtl>(
        feature(), {this, &ChuangJian1Mediator::onRoleCreated});
    openMediator();
}

void ChuangJian1Mediator::onRemove() {
    // Names the same object and method as the registration in onRegister, so that no later reply
    // calls a removed mediator.
    GameLogic::SocketConnection::removeCmdListener(this, &ChuangJian1Mediator::onRoleCreated);
    // The panel is destroyed before the base class does its own removal, while view can still be
    // reached.
    if (auto p = panel()) p->destroy();
    basic::BasicMediator::onRemove();
}

// The reply's arrival is the whole signal and its fields are not read. The loading bar is hidden
// even when there is no panel to tell.
void ChuangJian1Mediator::onRoleCreated(shareDataModule::ReturnLoginRoleIdSrvPtl&) {
    platform::logInfo("role created");
    utils::LoadingBar::hide();
    if (auto p = panel()) p->createCb();
}

}  // namespace chuangJian1
