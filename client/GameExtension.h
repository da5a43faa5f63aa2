#pragma once
// The native-extension bridge:
//   GameExtension           the only code that calls the native extension
//                           ("com.kesti.bridgekit") and hears its status events;
//   GameExtensionEvent      its result event ("event_result", parameter record
//                           {type: call name, code/userId for a login, order for
//                           a purchase});
//   AndroidExtensionControl turns routed hub requests into wrapper calls and the
//                           wrapper's results into the game root's callbacks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/com/utils/Record.h"
#include "platform/events/EventDispatcher.h"
#include "platform/native/NativeExtension.h"

namespace platform {
class Services;
class Settings;
}  // namespace platform

namespace client {

class GameExtensionEvent : public platform::Event {
public:
    static constexpr std::string_view ResultEvent = "event_result";
    explicit GameExtensionEvent(com::RecordPtr param)
        : platform::Event(std::string(ResultEvent)), param_(std::move(param)) {}
    const com::RecordPtr& param() const { return param_; }
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<GameExtensionEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    com::RecordPtr param_;
};

class GameExtension : public platform::EventDispatcher {
public:
    static constexpr std::string_view CONST_SDK_INIT = "facebook_init";
    static constexpr std::string_view CONST_SDK_LOGIN = "facebook_login";
    static constexpr std::string_view CONST_SDK_LOGOUT = "facebook_logout";
    static constexpr std::string_view CONST_SDK_ACTIVATE = "facebook_activate";
    static constexpr std::string_view CONST_SDK_DEACTIVATE = "facebook_deactivate";
    static constexpr std::string_view CONST_SDK_GPBILLINGPAY = "gpbilling_pay";
    static constexpr std::string_view CONST_SDK_GPDESTROY = "gpbilling_destroy";

    // The run's one wrapper, made on first use; kept by the current loop's
    // services, so it goes with its run.
    static GameExtension& getInstance();
    // Drops the run's wrapper and controller; the next getInstance makes them
    // again, with `script` for the stand-in extension.
    static void reset(platform::NativeScript script = {});

    ~GameExtension() override;

    void init(const std::string& applicationId);
    void login();
    void logout();
    void activateApp();
    void deactivateApp();
    void pay(const std::string& publicKey, const std::string& productId, const std::string& extraInfo,
             bool debug = true);
    void destroy();

    // The extension context, or null when the platform has none.
    platform::NativeExtension* context() const { return context_.get(); }

    // The run's bridge (wrapper, controller, script, deployment values): a
    // member of the run (client::ClientRun); a loop without one makes it on
    // first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);

private:
    explicit GameExtension(std::unique_ptr<platform::NativeExtension> context);
    void onStatus(platform::Event& event);

    std::unique_ptr<platform::NativeExtension> context_;
};

class AndroidExtensionControl {
public:
    // The run's one controller (with the wrapper it listens to), made on first use.
    static AndroidExtensionControl& getInstance();

    // Set by the boot class right after the launch.
    std::function<void()> sdkInitCallBack;
    std::function<void(const std::string& code, const std::string& userId)> loginCallBack;
    std::function<void(int code, const std::string& purchase)> payCallBack;

    void launchExtension();
    void login();
    void logout();
    void activteApp();
    void deactivateApp();
    // Calls the wrapper's pay with the billing public key (a setting of the
    // deployment), the product id, the extra information and debug true.
    void pay(const std::string& productId, const std::string& extraInfo);
    void destroy();

    // The deployment's values of the current run: the store-billing public key
    // (empty until set) and the social-network application id ("0" until set),
    // from the settings "billing.publicKey" and "bridge.socialAppId" by
    // loadSettings; GameExtension::reset keeps them.
    static const std::string& billingPublicKey();
    static const std::string& socialAppId();
    static void loadSettings(const platform::Settings& settings);

    // The boot class's routing of one "extension_notifi" parameter record:
    // login_entergame -> onEnterGame, zhuxiao_zhanghao -> logout, show_ndpause
    // -> activteApp, deactivate_ndpause -> deactivateApp, login_facebook_sdkview
    // -> login, pay -> pay(productId, Const::orderNum); anything else nothing.
    void route(const com::Record& param, const std::function<void()>& onEnterGame = {});

private:
    AndroidExtensionControl();
    void onResult(platform::Event& event);
    friend class GameExtension;
};

}  // namespace client
