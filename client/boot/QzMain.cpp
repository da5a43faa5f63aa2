/*
 * Forms the bridge between the launcher and native callbacks on one side and the module framework
 * on the other, with the static values of Const as the shared state. The constructor must run
 * first, because start() chooses the opening screen from the platform values it sets. A login
 * result is stored in Const, and the token, the order texts and the getters read it from there, so
 * they return what Const holds at the moment of the call. Requests to the rest of the game leave
 * as Module notifications or opened modules.
 */
#include "client/boot/QzMain.h"

#include <nlohmann/json.hpp>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/boot/Game.h"
#include "client/boot/ModulesRegist.h"
#include "client/com/utils/PlatformType.h"
#include "client/ports/StorePurchasePort.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace client {

using utils::Module;
using utils::ModuleDefined;

namespace {

constexpr int kExitBox = 501;
constexpr int kLoginFailedWarning = 8;

// A JSON text value, escaped (names come from the server and the player).
std::string jsonText(const std::string& text) { return nlohmann::json(text).dump(); }

// A value written without quotes where it is a plain decimal number; any
// other text is written as a quoted, escaped text so the result stays JSON.
std::string bare(const std::string& text) {
    // Signs, points and blanks count as non-digits: 1024 stays bare, while -5 is quoted. The empty
    // test matters because find_first_not_of also returns npos for an empty text, which would
    // leave a key with no value after it.
    bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? text : jsonText(text);
}

}  // namespace

QzMain::QzMain(platform::Services& run) : run_(run) {
    Const::platform = std::string(com::PlatformType::TYPE_QV);
    Const::gameId = "50000000";
    setPlatformType();
}

QzMain::~QzMain() = default;

// Type 0 keeps start() out of its first branch, which needs type 1; with the platform name set in
// the constructor, the login screen is then the one that opens.
void QzMain::setPlatformType() { com::PlatformType::setType(0); }

// Const must already hold the stage size and scale when this is called. Both axes get the same
// scale, so the art keeps its proportions.
void QzMain::start() {
    Module::setStageWidth(Const::StageWidth);
    Module::setStageHeight(Const::StageHeight);
    Module::setScaleX(Const::SCALExy);
    Module::setScaleY(Const::SCALExy);

    // The callback clears itself in its first statement, so the set-up is not repeated by a later
    // call. It captures the run and not this object.
    Module::callBack([&run = run_] {
        Module::callBack(nullptr);
        // A local object that is gone when the callback ends; what lasts is the command it
        // registers, and the check below sends the notification only if that command exists.
        runtime::ModuleManagerModule manager(run);  // registers ModuleManagerCommand
        if (Module::HasCommand(Module::ModuleManagerCommand)) {
            std::shared_ptr<platform::DisplayObjectContainer> tips = GameLogic::LayerManager::tipsLayer();
            Module::SendNotification(Module::ModuleManagerCommand, com::makeRecord({{"layer", tips}}), Module::CREATE);
        }
        ModulesRegist regist(run);
    });

    _game = std::make_unique<Game>(*this);

    // Type 1 skips the login and opens the server list with isUpdate false, whereas the login
    // callbacks pass true. A platform name other than the two tested opens no module here.
    if (com::PlatformType::type() == 1) {
        Module::OpenModule(ModuleDefined::ChooseServersModule, com::makeRecord({{"isUpdate", false}}));
    } else if (Const::platform == com::PlatformType::TYPE_QV || Const::platform == com::PlatformType::TYPE_QVKMPL) {
        Module::OpenModule(ModuleDefined::LoginModule);
    }
}

void QzMain::sdkInitCallBack() { Const::sdkInitSuccess = true; }

void QzMain::loginSDKCallBack(const std::string& account, const std::string& id) {
    // The id travels only inside accountRegist: account "a1" with id "7" gives "a1;7", while
    // accountLogin is plain "a1".
    Module::SendNotification(
        ModuleDefined::LoginFB,
        com::makeRecord({{"accountRegist", account + ";" + id}, {"accountLogin", account}, {"passWord", account}}));
}

// The code is ignored; only the presence of data decides whether the purchase is handed on.
void QzMain::payCallBack(int /*code*/, const std::optional<std::string>& data) {
    if (!data) return;
    auto* ports = run_.lookup<platform::Ports>();
    auto* purchases = ports && ports->has<StorePurchasePort>() ? ports->find<StorePurchasePort>() : nullptr;
    if (!purchases) {
        // Without the account web API the purchase cannot be handed on, so it
        // is not announced as complete either.
        platform::logError("pay: no store purchase service; the purchase is not handed on");
        return;
    }
    // A false result returns before PAY_COMPLETE, so listeners hear of the purchase only when
    // reportPurchase returned true.
    if (!purchases->reportPurchase(*data, [this] { onSuccessPay(); })) return;
    ExtensionManager::instance().notify(ExtensionManager::PAY_COMPLETE);
}

std::string QzMain::orderNum() const { return Const::orderNum; }

std::string QzMain::formToken() { return shareDataModule::ShareDataProxy::buildToken(Const::authorizationCode); }

// Forms the token again just before connecting, since the values it is built from may have changed
// after loginCallBack stored one.
void QzMain::initSocket() {
    Const::token = formToken();
    Module::SendNotification(ModuleDefined::INIT_SOCKETMODULE);
}

void QzMain::openExitBox(std::function<void(int boxId)> callback, std::function<void()> onCancel) {
    GameLogic::mathext::openMessageBox(
        kExitBox, std::nullopt, true,
        [callback = std::move(callback)](int boxId) {
            // Calling an empty std::function throws, hence the test.
            if (callback) callback(boxId);
        },
        std::move(onCancel));
}

// Before start() there is no Game, and the call does nothing.
void QzMain::destroy() {
    if (_game) _game->destroy();
}

void QzMain::loginCallBack(const std::string& token) {
    if (token.empty()) return;
    utils::UiLoadingBar::hide();
    ExtensionManager::instance().isLogined = true;
    // Must precede formToken() below, which reads the authorization code from Const.
    Const::authorizationCode = token;
    Const::TRACE("platformName", Const::platform);
    Module::OpenModule(ModuleDefined::ChooseServersModule, com::makeRecord({{"isUpdate", true}}));
    Const::token = formToken();
    Const::roleName.clear();
}

void QzMain::loginOutCallBack() {
    ExtensionManager::instance().isLogined = false;
    Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    // With the game root as its parent the picture raises no time-out box.
    utils::UiLoadingBar::show(false, false, true, std::static_pointer_cast<platform::DisplayObjectContainer>(self()));
    Const::DEBUG("loginOutCallBack");
}

void QzMain::loginOutShowServer() {
    loginOutCallBack();
    Module::OpenModule(ModuleDefined::ChooseServersModule, com::makeRecord({{"isUpdate", true}}));
    Const::DEBUG("loginOutShowServer");
}

void QzMain::returnLogin() { Module::SendNotification(ModuleDefined::returnLogin); }

void QzMain::closeGuid() {
    // These names are plain texts that have to match their receivers letter for letter, DESDROY
    // included.
    Module::SendNotification("NoviceGuidMediator_distory");
    Module::SendNotification("FunctionControlerMediator_DESDROY");
    auto proxy = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(ModuleDefined::ShareDataProxy));
    if (proxy) proxy->lastBaseInfo.reset();
}

// The code reaches only the debug output; the warning shown is number 8 whatever the code.
void QzMain::openLoginFailed(const std::string& code) {
    Const::DEBUG(code);
    GameLogic::mathext::openWarning(kLoginFailedWarning);
}

void QzMain::debug(const std::string& text) { Const::DEBUG(text); }

std::string QzMain::getGameInfo(const std::string& orderId) const {
    return "{\"character_id\":" + bare(Const::platformUserId) + ",\"character_name\":" + jsonText(Const::roleName) +
           ", \"server_id\":" + bare(Const::serverNameIdx) + ",\"transaction_id\":" + jsonText(orderId) + "}";
}

// Here even numbers are quoted, so level 12 becomes "12", unlike the ids in getGameInfo. Role name
// and level come from the caller, the rest from Const.
std::string QzMain::getUcGameInfo(const std::string& roleName, int roleLevel) const {
    return "{\"roleId\":" + jsonText(Const::platformUserId) + ",\"roleName\":" + jsonText(roleName) +
           ",\"roleLevel\":" + jsonText(std::to_string(roleLevel)) + ",\"zoneId\":" + jsonText(Const::serverNameIdx) +
           ",\"zoneName\":" + jsonText(Const::serverName) + "}";
}

std::string QzMain::channelLabel() const { return Const::channelLabel; }
void QzMain::setChannelLabel(const std::string& label) { Const::channelLabel = label; }
std::string QzMain::zoneId() const { return Const::serverNameIdx; }
std::string QzMain::zoneName() const { return Const::serverName; }
std::string QzMain::userId() const { return Const::platformUserId; }
std::string QzMain::platformName() const { return Const::platform; }
std::string QzMain::currency() const { return Const::currency; }

}  // namespace client
