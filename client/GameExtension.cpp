/*
 * Carries requests from the game to the native extension and its answers back. A request runs from
 * route or a controller method to the wrapper, which calls the extension context; the answer
 * arrives later as a status event, which the wrapper turns into a GameExtensionEvent and the
 * controller into a callback. Wrapper, controller and deployment values share one RunState held by
 * the current run's services. Settings have to be loaded before the launch or a purchase that is
 * to use them.
 */
#include "client/GameExtension.h"

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/settings/Settings.h"

namespace client {
// The bridge of one run, kept by its services: the wrapper and the controller
// made on first use, the script of the stand-in extension they start with and
// the deployment's values.
struct GameExtension::RunState {
    static constexpr std::string_view SERVICE_NAME = "native extension bridge";
    platform::NativeScript script;
    std::string billingPublicKey;
    std::string socialAppId = "0";
    std::unique_ptr<GameExtension> wrapper;
    std::unique_ptr<AndroidExtensionControl> control;  // listens to the wrapper: goes first
};

// The caller becomes a co-owner, so the wrapper and controller live at least as long as it holds
// the result.
std::shared_ptr<GameExtension::RunState> GameExtension::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using BridgeRun = GameExtension::RunState;
// Looked up again on each call and not cached in a static, because the current services decide
// which run's bridge is meant.
BridgeRun& instances() { return platform::Services::current().ensure<BridgeRun>(); }

}  // namespace

// ================================================================ wrapper

GameExtension& GameExtension::getInstance() {
    auto& i = instances();
    // The script is read only here, when the context is created; changing it later has no effect
    // on an existing wrapper.
    if (!i.wrapper) {
        auto context = platform::NativeExtension::create(platform::EventLoop::current(),
                                                         platform::NativeExtension::BRIDGE_KIT_ID, "", i.script);
        i.wrapper.reset(new GameExtension(std::move(context)));
    }
    return *i.wrapper;
}

// Both objects are dropped, so references from either getInstance and the callbacks set on the
// controller are gone afterwards. Callers must fetch the controller again and set its callbacks
// anew. The billing key and application id are not touched.
void GameExtension::reset(platform::NativeScript script) {
    auto& i = instances();
    i.control.reset();
    i.wrapper.reset();
    i.script = std::move(script);
}

GameExtension::GameExtension(std::unique_ptr<platform::NativeExtension> context) : context_(std::move(context)) {
    // Without a context there is nothing to listen to: the wrapper still exists, but its calls do
    // nothing and no result event follows.
    if (context_) context_->addEventListener(platform::NativeExtension::STATUS, this, &GameExtension::onStatus);
}

GameExtension::~GameExtension() {
    if (context_) context_->dispose();
}

// The one call that leaves a trace when there is no context; the others return silently.
void GameExtension::init(const std::string& applicationId) {
    if (!context_) {
        Const::TRACE("GameExtension: no extension context");
        return;
    }
    context_->callWith(CONST_SDK_INIT, applicationId);
}
void GameExtension::login() {
    if (context_) context_->call(CONST_SDK_LOGIN);
}
void GameExtension::logout() {
    if (context_) context_->call(CONST_SDK_LOGOUT);
}
void GameExtension::activateApp() {
    if (context_) context_->call(CONST_SDK_ACTIVATE);
}
void GameExtension::deactivateApp() {
    if (context_) context_->call(CONST_SDK_DEACTIVATE);
}
void GameExtension::pay(const std::string& publicKey, const std::string& productId, const std::string& extraInfo,
                        bool debug) {
    if (context_) context_->callWith(CONST_SDK_GPBILLINGPAY, publicKey, debug, productId, extraInfo);
}
void GameExtension::destroy() {
    if (context_) context_->call(CONST_SDK_GPDESTROY);
}

// Translates a status into a result record whose "type" is the status code. What the level means
// depends on that code: login packs two values into it, a purchase puts its whole report there,
// and for init and logout it is ignored.
void GameExtension::onStatus(platform::Event& event) {
    auto* status = dynamic_cast<platform::StatusEvent*>(&event);
    if (!status) return;
    // The level of a purchase carries purchase data: only its code is traced.
    Const::TRACE("GameExtension status:", status->code());
    com::RecordPtr result;
    const std::string& code = status->code();
    if (code == CONST_SDK_INIT || code == CONST_SDK_LOGOUT) {
        result = com::makeRecord({{"type", code}});
    } else if (code == CONST_SDK_LOGIN) {
        const std::string& level = status->level();
        // The level is "code|userId": "0|1234" gives code "0" and userId "1234". Without a bar,
        // substr takes the whole level as the code and userId is left unset. Only the first bar
        // splits, so later ones stay in the user id.
        auto bar = level.find('|');
        result = com::makeRecord({{"type", code}, {"code", level.substr(0, bar)}});
        if (bar != std::string::npos) result->set("userId", level.substr(bar + 1));
    } else if (code == CONST_SDK_GPBILLINGPAY) {
        result = com::makeRecord({{"type", code}, {"order", status->level()}});
    } else {
        // Other codes, such as those of activate, deactivate and destroy, raise no result event.
        return;
    }
    GameExtensionEvent out(result);
    dispatchEvent(out);
}

// ================================================================ controller

AndroidExtensionControl& AndroidExtensionControl::getInstance() {
    auto& i = instances();
    if (!i.control) i.control.reset(new AndroidExtensionControl());
    return *i.control;
}

// Fetching the wrapper here creates it if needed, so the controller never exists without the
// wrapper it listens to.
AndroidExtensionControl::AndroidExtensionControl() {
    GameExtension::getInstance().addEventListener(GameExtensionEvent::ResultEvent, this,
                                                  &AndroidExtensionControl::onResult);
}

// The present value is passed as the default for each key, so a setting that is absent does not
// wipe an earlier one.
void AndroidExtensionControl::loadSettings(const platform::Settings& settings) {
    auto& i = instances();
    i.billingPublicKey = settings.getString("billing.publicKey", i.billingPublicKey);
    i.socialAppId = settings.getString("bridge.socialAppId", i.socialAppId);
}

const std::string& AndroidExtensionControl::billingPublicKey() { return instances().billingPublicKey; }
const std::string& AndroidExtensionControl::socialAppId() { return instances().socialAppId; }

// The application id is read at this moment; loading settings afterwards does not reach an
// extension already initialised.
void AndroidExtensionControl::launchExtension() { GameExtension::getInstance().init(socialAppId()); }
void AndroidExtensionControl::login() { GameExtension::getInstance().login(); }
void AndroidExtensionControl::logout() { GameExtension::getInstance().logout(); }
void AndroidExtensionControl::activteApp() { GameExtension::getInstance().activateApp(); }
void AndroidExtensionControl::deactivateApp() { GameExtension::getInstance().deactivateApp(); }
void AndroidExtensionControl::pay(const std::string& productId, const std::string& extraInfo) {
    GameExtension::getInstance().pay(billingPublicKey(), productId, extraInfo, true);
}
void AndroidExtensionControl::destroy() { GameExtension::getInstance().destroy(); }

// A callback that has not been set is skipped and its result is dropped, so callbacks belong in
// place before the request is made. A logout result matches no branch and ends here.
void AndroidExtensionControl::onResult(platform::Event& event) {
    auto* result = dynamic_cast<GameExtensionEvent*>(&event);
    if (!result || !result->param()) return;
    const com::Record& p = *result->param();
    std::string type = p.text("type");
    if (type == GameExtension::CONST_SDK_INIT) {
        if (sdkInitCallBack) sdkInitCallBack();
    } else if (type == GameExtension::CONST_SDK_LOGIN) {
        if (loginCallBack) loginCallBack(p.text("code"), p.text("userId"));
    } else if (type == GameExtension::CONST_SDK_GPBILLINGPAY) {
        // Only a report the bridge marks as a purchase (the store's purchase
        // data, a JSON object) is handed on; a consumed note, a cancel or an
        // error is not a purchase.
        const std::string order = p.text("order");
        // Leading blanks are skipped before the test: for two spaces and then "{", first is 2 and
        // the report passes. An empty or all-blank order gives npos, which must be tested before
        // indexing.
        const auto first = order.find_first_not_of(" \t\r\n");
        if (first == std::string::npos || order[first] != '{') {
            platform::logInfo(order == "ConsumeFinish" ? "store billing: the purchase was consumed"
                                                       : "store billing: no purchase (cancelled or failed)");
            return;
        }
        // The code handed on is always 0, since other outcomes have returned above; the callback
        // gets the order text untrimmed.
        if (payCallBack) payCallBack(0, order);
    }
}

// Only login_entergame is answered by the caller's function; the other known types go to the
// extension.
void AndroidExtensionControl::route(const com::Record& param, const std::function<void()>& onEnterGame) {
    std::string type = param.text("type");
    if (type == ExtensionManager::LOGIN_ENTERGAME) {
        if (onEnterGame) onEnterGame();
    } else if (type == ExtensionManager::LOGOUT_USERNAME) {
        logout();
    } else if (type == ExtensionManager::SHOW_NDPAUSE) {
        activteApp();
    } else if (type == ExtensionManager::DEACTIVATE_NDPAUSE) {
        deactivateApp();
    } else if (type == ExtensionManager::LOGIN_FACEBOOK_SDKVIEW) {
        login();
    } else if (type == ExtensionManager::PAY) {
        std::string productId = param.text("productId");
        // The id may be stored as a number: an int 12 becomes "12" and takes precedence over the
        // text form.
        if (auto* n = param.get<int>("productId")) productId = std::to_string(*n);
        // The order of this purchase, not whichever order is current now.
        const std::string order = param.text("orderNumber");
        // The current order number serves only when the record carries none.
        pay(productId, order.empty() ? Const::orderNum : order);
    }
}

}  // namespace client
