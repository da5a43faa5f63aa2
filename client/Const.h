#pragma once
// Global settings and run-time state of the client.
//
// Namespaces of the client: one per top-level package of the client tree.
//   client     - files at the top of client/ (Const, the native-extension hub and bridge)
//   basic      - client/basic/ (module part bases and the view base)
//   runtime    - client/runtime/ (the module manager)
//   GameLogic  - client/GameLogic/ (display layers, device/scene types, scene manager, events)
//   com        - client/com/ (loading, storage paths, small enumerations)
//   utils      - client/utils/ (Module entry points, module ids, loading overlays, ...)
// Feature packages at the top of client/ get a namespace named after their folder.
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/loop/RunField.h"

namespace platform {
class Settings;
}

namespace client {

// The client's settings and state of one run: the game's defaults written
// here, the deployment's values taken from the settings file (loadSettings),
// and the device, the stage, the platform, the chosen server and the login
// state that the run sets as it goes. The run (client::ClientRun) holds one
// as a member; Const's fields read and write the current run's.
struct ConstValues {
    static constexpr std::string_view SERVICE_NAME = "client settings and state";
    // Stage, display and timing.
    std::uint32_t StageWidth = 1136;
    std::uint32_t StageHeight = 640;
    double SCALExy = 0;
    int DEVICE_TYPE = 0;
    int CUR_VERSION_TYPE = 1;  // DeviceType::DEVICE_ANDROID

    // Server, resources and web addresses.
    std::string serverIP = "127.0.0.1";
    int serverPort = 7200;
    std::string serverName = "s1";
    std::string serverNameIdx = "s1";
    // The server-list endpoint.
    std::string serverListHost = "127.0.0.1";
    int serverListPort = 7200;
    std::string resAddress = "resource/";
    std::string logURL = "http://127.0.0.1:8080";

    // Platform, application and SDK.
    std::string platform = "test";
    std::string gameId = "50000000";
    std::string sdkChannel = "200";
    std::string sdkkey = "vlmr";
    std::string sdkVersion;
    std::string packageName;
    std::string sdkImei;
    bool sdkInitSuccess = false;
    std::string channelLabel;
    std::string currency = "USD";

    // Login state.
    std::string username = "velmora1";
    std::string loginName;
    std::string loginPassWord;
    bool isFB = false;
    bool isSelected = false;
    std::string platformUserId;
    std::string accessToken;
    std::string authorizationCode;
    std::string reconnectKey;
    std::string token;
    int time = 0;
    std::string roleName;
    std::string orderNum;
    int rechargeItemid = 0;
    std::string macStr;

    // Switches.
    bool isDebug = false;
    bool isMute = true;
    bool isActivate = true;

    // The cap on a game-server message body once inflated (bytes); the
    // battle record, the one kind that may need megabytes, has
    // its own.
    std::size_t maxInflatedBody = std::size_t{1} << 20;
    std::size_t battleRecordMaxInflatedBody = std::size_t{4} << 20;
    // What the readers of one message may allocate (bytes).
    std::size_t messageBudget = std::size_t{4} << 20;
    // The same for a message of the server list.
    std::size_t serverListMessageBudget = std::size_t{1} << 20;

    // Takes the deployment's values from the settings file: server.gameHost
    // (serverIP), server.gamePort (serverPort), server.serverName and
    // server.serverNameIdx, server.serverListHost and server.serverListPort, web.logBaseUrl (logURL), login.testAccount
    // (username), server.serverListKey (sdkkey), app.debug (isDebug), server.maxInflatedBytes (maxInflatedBody),
    // server.battleRecordMaxInflatedBytes (battleRecordMaxInflatedBody) and server.messageBudgetBytes
    // (messageBudget) and server.serverListMessageBudgetBytes (serverListMessageBudget); a size below 1 is refused with a warning. Absent keys keep the values above.
    void loadSettings(const platform::Settings& settings);
};

// The client's settings and state as the design reads them: each field is
// the current run's member of ConstValues (platform::RunField), so the next
// run in the same process starts from the defaults again, and outside a run
// the values read as the defaults. One thread reads and writes them directly.
struct Const {
    template <auto Member>
    using Field = platform::RunField<Member>;

    // Stage, display and timing.
    static inline Field<&ConstValues::StageWidth> StageWidth;
    static inline Field<&ConstValues::StageHeight> StageHeight;
    static constexpr std::uint32_t cStageWidth = 1136;
    static constexpr std::uint32_t cStageHeight = 640;
    static inline Field<&ConstValues::SCALExy> SCALExy;
    static inline Field<&ConstValues::DEVICE_TYPE> DEVICE_TYPE;
    static inline Field<&ConstValues::CUR_VERSION_TYPE> CUR_VERSION_TYPE;
    static constexpr int NormalFps = 30;
    static constexpr bool isIconSmoothing = true;
    static constexpr std::array<std::string_view, 8> ColorCodeHtml = {"#FFFFFF", "#00FF00", "#3399FF", "#FF00FF",
                                                                      "#FFFF00", "#FF65CB", "#F39700", "#999999"};

    // Server, resources and web addresses.
    static inline Field<&ConstValues::serverIP> serverIP;
    static inline Field<&ConstValues::serverPort> serverPort;
    static inline Field<&ConstValues::serverName> serverName;
    static inline Field<&ConstValues::serverNameIdx> serverNameIdx;
    // The server-list endpoint.
    static inline Field<&ConstValues::serverListHost> serverListHost;
    static inline Field<&ConstValues::serverListPort> serverListPort;
    static inline Field<&ConstValues::resAddress> resAddress;
    static inline Field<&ConstValues::logURL> logURL;
    static constexpr std::string_view CodeName = "utf-8";

    // Platform, application and SDK.
    static inline Field<&ConstValues::platform> platform;
    static inline Field<&ConstValues::gameId> gameId;
    static inline Field<&ConstValues::sdkChannel> sdkChannel;
    static inline Field<&ConstValues::sdkkey> sdkkey;
    static inline Field<&ConstValues::sdkVersion> sdkVersion;
    static inline Field<&ConstValues::packageName> packageName;
    static inline Field<&ConstValues::sdkImei> sdkImei;
    static inline Field<&ConstValues::sdkInitSuccess> sdkInitSuccess;
    static inline Field<&ConstValues::channelLabel> channelLabel;
    static inline Field<&ConstValues::currency> currency;

    // Login state.
    static inline Field<&ConstValues::username> username;
    static inline Field<&ConstValues::loginName> loginName;
    static inline Field<&ConstValues::loginPassWord> loginPassWord;
    static inline Field<&ConstValues::isFB> isFB;
    static inline Field<&ConstValues::isSelected> isSelected;
    static inline Field<&ConstValues::platformUserId> platformUserId;
    static inline Field<&ConstValues::accessToken> accessToken;
    static inline Field<&ConstValues::authorizationCode> authorizationCode;
    static inline Field<&ConstValues::reconnectKey> reconnectKey;
    static inline Field<&ConstValues::token> token;
    static inline Field<&ConstValues::time> time;
    static inline Field<&ConstValues::roleName> roleName;
    static inline Field<&ConstValues::orderNum> orderNum;
    static inline Field<&ConstValues::rechargeItemid> rechargeItemid;
    static inline Field<&ConstValues::macStr> macStr;

    // Switches.
    static inline Field<&ConstValues::isDebug> isDebug;
    static inline Field<&ConstValues::isMute> isMute;
    static inline Field<&ConstValues::isActivate> isActivate;

    // The cap on a game-server message body once inflated (bytes); the
    // battle record, the one kind that may need megabytes, has
    // its own.
    static inline Field<&ConstValues::maxInflatedBody> maxInflatedBody;
    static inline Field<&ConstValues::battleRecordMaxInflatedBody> battleRecordMaxInflatedBody;
    // What the readers of one message may allocate (bytes).
    static inline Field<&ConstValues::messageBudget> messageBudget;

    // The current run's values take the settings file's (ConstValues::loadSettings).
    static void loadSettings(const platform::Settings& settings);

    // Only while isDebug is set: each value is turned into text and appended
    // after one blank, and a non-empty line goes to the debug trace.
    template <class... Ts>
    static void TRACE(const Ts&... values) {
        if (!isDebug) return;
        std::string line;
        ((line += ' ', appendTraceText(line, values)), ...);
        if (!line.empty()) writeTrace(line);
    }

    // Only while isDebug is set: traces one text as TRACE does.
    static void DEBUG(std::string_view text) { TRACE(text); }

    // The text form of one traced value (numbers without trailing zeros,
    // booleans as true/false).
    static void appendTraceText(std::string& out, std::string_view v) { out += v; }
    static void appendTraceText(std::string& out, const char* v) { out += v ? v : "null"; }
    static void appendTraceText(std::string& out, const std::string& v) { out += v; }
    static void appendTraceText(std::string& out, bool v) { out += v ? "true" : "false"; }
    template <auto M>
    static void appendTraceText(std::string& out, const platform::RunField<M>& v) {
        appendTraceText(out, v.get());
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    static void appendTraceText(std::string& out, T v) {
        if constexpr (std::is_floating_point_v<T>) {
            std::ostringstream s;
            s.precision(15);
            s << v;
            out += s.str();
        } else {
            out += std::to_string(v);
        }
    }

private:
    static void writeTrace(const std::string& line);
};

}  // namespace client
