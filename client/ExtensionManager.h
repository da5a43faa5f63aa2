#pragma once
// The event hub between the game and the native-extension bridge: game code
// sends "extension_notifi" (a CommonEvent whose parameter record has a `type`
// text and, for some types, further fields); the boot class listens and routes
// the few types that lead to a native call.
#include <string_view>

#include "client/GameLogic/ui/event/CommonEvent.h"
#include "platform/events/EventDispatcher.h"

namespace client {

class ExtensionManager : public platform::EventDispatcher {
public:
    static constexpr std::string_view EXTENSION_NOTIFI = "extension_notifi";

    static constexpr std::string_view LOGIN_SDKVIEW = "login_sdkview";
    static constexpr std::string_view LOGIN_PLATFORM = "loginPlatform";
    static constexpr std::string_view LOGIN_ENTERGAME = "login_entergame";
    static constexpr std::string_view PAY = "pay";
    static constexpr std::string_view PAY_COMPLETE = "pay_complete";
    static constexpr std::string_view KEEPSCREEN = "keepscreen";
    static constexpr std::string_view LOGOUT_USERNAME = "zhuxiao_zhanghao";
    static constexpr std::string_view APPSTORE_PAYCOMPETE = "appstore_paycomplete";
    static constexpr std::string_view INITSDK_COMPLETE = "initsdk_complete";
    static constexpr std::string_view SHOW_NDPAUSE = "show_ndpause";
    static constexpr std::string_view DEACTIVATE_NDPAUSE = "deactivate_ndpause";
    static constexpr std::string_view SWITCH_SERVER = "qiehuan_server";
    static constexpr std::string_view RELOGIN_SDKVIEW = "";
    static constexpr std::string_view LOGIN_FACEBOOK_SDKVIEW = "login_facebook_sdkview";
    static constexpr std::string_view TYPE_LOGINPLATFORM = "type_loginPlatform";
    static constexpr std::string_view TYPE_TASKBEGIN = "type_taskBegin";
    static constexpr std::string_view TYPE_TASKFINISH = "type_taskFinish";
    static constexpr std::string_view TYPE_GETAWARD = "type_getAward";
    static constexpr std::string_view TYPE_SETLEVEL = "type_setLevel";
    static constexpr std::string_view PP_RECHARQE = "pp_recharqe";
    static constexpr std::string_view checkAtivate = "pps_checkAtivate";
    static constexpr std::string_view checkToGame = "pps_checkToGame";
    static constexpr std::string_view SendGameInfo = "yn_sendgameinfo";

    static constexpr std::string_view SERVICE_NAME = "extension hub";

    // The run's one hub, made on first use and kept by the current loop's
    // services: listeners and the login flag go with the run.
    static ExtensionManager& instance();

    // Whether the player is logged in.
    bool isLogined = false;

    // Sends "extension_notifi" with a parameter record {type, fields...}.
    void notify(std::string_view type, com::RecordPtr fields = nullptr);
};

}  // namespace client
