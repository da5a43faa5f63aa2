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

namespace platform {
class Settings;
}

namespace client {

// Static settings and state shared by the whole client. Every value starts as the
// game's default; the values the deployment decides come from the settings file
// (see loadSettings). One thread reads and writes them directly.
struct Const {
    // Stage, display and timing.
    static inline std::uint32_t StageWidth = 1136;
    static inline std::uint32_t StageHeight = 640;
    static constexpr std::uint32_t cStageWidth = 1136;
    static constexpr std::uint32_t cStageHeight = 640;
    static inline double SCALExy = 0;
    static inline int DEVICE_TYPE = 0;
    static inline int CUR_VERSION_TYPE = 1;  // DeviceType::DEVICE_ANDROID
    static constexpr int NormalFps = 30;
    static constexpr bool isIconSmoothing = true;
    static constexpr std::array<std::string_view, 8> ColorCodeHtml = {"#FFFFFF", "#00FF00", "#3399FF", "#FF00FF",
                                                                      "#FFFF00", "#FF65CB", "#F39700", "#999999"};

    // Server, resources and web addresses.
    static inline std::string serverIP = "127.0.0.1";
    static inline int serverPort = 7200;
    static inline std::string serverName = "s1";
    static inline std::string serverNameIdx = "s1";
    // The server-list endpoint.
    static inline std::string serverListHost = "127.0.0.1";
    static inline int serverListPort = 7200;
    static inline std::string resAddress = "resource/";
    static inline std::string logURL = "http://127.0.0.1:8080";
    static constexpr std::string_view CodeName = "utf-8";

    // Platform, application and SDK.
    static inline std::string platform = "test";
    static inline std::string gameId = "50000000";
    static inline std::string sdkChannel = "200";
    static inline std::string sdkkey = "vlmr";
    static inline std::string sdkVersion;
    static inline std::string packageName;
    static inline std::string sdkImei;
    static inline bool sdkInitSuccess = false;
    static inline std::string channelLabel;
    static inline std::string currency = "USD";

    // Login state.
    static inline std::string username = "velmora1";
    static inline std::string loginName;
    static inline std::string loginPassWord;
    static inline bool isFB = false;
    static inline bool isSelected = false;
    static inline std::string platformUserId;
    static inline std::string accessToken;
    static inline std::string authorizationCode;
    static inline std::string reconnectKey;
    static inline std::string token;
    static inline int time = 0;
    static inline std::string roleName;
    static inline std::string orderNum;
    static inline int rechargeItemid = 0;
    static inline std::string macStr;

    // Switches.
    static inline bool isDebug = false;
    static inline bool isMute = true;
    static inline bool isActivate = true;

    // The cap on a game-server message body once inflated (bytes).
    static inline std::size_t maxInflatedBody = std::size_t{16} << 20;

    // Takes the deployment's values from the settings file: server.gameHost
    // (serverIP), server.gamePort (serverPort), server.serverName and
    // server.serverNameIdx, server.serverListHost and server.serverListPort, web.logBaseUrl (logURL), login.testAccount
    // (username), server.serverListKey (sdkkey), app.debug (isDebug) and server.maxInflatedBytes
    // (maxInflatedBody; a value below 1 is refused with a warning). Absent keys keep the defaults above.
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
