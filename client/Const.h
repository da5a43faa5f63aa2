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

#include "platform/loop/RunValue.h"

namespace platform {
class Settings;
}

namespace client {

// The client's settings and state. Every value is the current run's
// (platform::RunValue): a run starts from the game's defaults written here,
// takes the deployment's values from the settings file (see loadSettings) and
// sets the device, the stage, the platform, the chosen server and the login
// state as it goes; all of it goes with the run's loop, so the next run in the
// same process starts from the defaults again. Outside a run the values read
// as the defaults. One thread reads and writes them directly.
struct Const {
    // Stage, display and timing.
    static inline platform::RunValue<std::uint32_t> StageWidth{1136};
    static inline platform::RunValue<std::uint32_t> StageHeight{640};
    static constexpr std::uint32_t cStageWidth = 1136;
    static constexpr std::uint32_t cStageHeight = 640;
    static inline platform::RunValue<double> SCALExy{0};
    static inline platform::RunValue<int> DEVICE_TYPE{0};
    static inline platform::RunValue<int> CUR_VERSION_TYPE{1};  // DeviceType::DEVICE_ANDROID
    static constexpr int NormalFps = 30;
    static constexpr bool isIconSmoothing = true;
    static constexpr std::array<std::string_view, 8> ColorCodeHtml = {"#FFFFFF", "#00FF00", "#3399FF", "#FF00FF",
                                                                      "#FFFF00", "#FF65CB", "#F39700", "#999999"};

    // Server, resources and web addresses.
    static inline platform::RunValue<std::string> serverIP{"127.0.0.1"};
    static inline platform::RunValue<int> serverPort{7200};
    static inline platform::RunValue<std::string> serverName{"s1"};
    static inline platform::RunValue<std::string> serverNameIdx{"s1"};
    // The server-list endpoint.
    static inline platform::RunValue<std::string> serverListHost{"127.0.0.1"};
    static inline platform::RunValue<int> serverListPort{7200};
    static inline platform::RunValue<std::string> resAddress{"resource/"};
    static inline platform::RunValue<std::string> logURL{"http://127.0.0.1:8080"};
    static constexpr std::string_view CodeName = "utf-8";

    // Platform, application and SDK.
    static inline platform::RunValue<std::string> platform{"test"};
    static inline platform::RunValue<std::string> gameId{"50000000"};
    static inline platform::RunValue<std::string> sdkChannel{"200"};
    static inline platform::RunValue<std::string> sdkkey{"vlmr"};
    static inline platform::RunValue<std::string> sdkVersion;
    static inline platform::RunValue<std::string> packageName;
    static inline platform::RunValue<std::string> sdkImei;
    static inline platform::RunValue<bool> sdkInitSuccess{false};
    static inline platform::RunValue<std::string> channelLabel;
    static inline platform::RunValue<std::string> currency{"USD"};

    // Login state.
    static inline platform::RunValue<std::string> username{"velmora1"};
    static inline platform::RunValue<std::string> loginName;
    static inline platform::RunValue<std::string> loginPassWord;
    static inline platform::RunValue<bool> isFB{false};
    static inline platform::RunValue<bool> isSelected{false};
    static inline platform::RunValue<std::string> platformUserId;
    static inline platform::RunValue<std::string> accessToken;
    static inline platform::RunValue<std::string> authorizationCode;
    static inline platform::RunValue<std::string> reconnectKey;
    static inline platform::RunValue<std::string> token;
    static inline platform::RunValue<int> time{0};
    static inline platform::RunValue<std::string> roleName;
    static inline platform::RunValue<std::string> orderNum;
    static inline platform::RunValue<int> rechargeItemid{0};
    static inline platform::RunValue<std::string> macStr;

    // Switches.
    static inline platform::RunValue<bool> isDebug{false};
    static inline platform::RunValue<bool> isMute{true};
    static inline platform::RunValue<bool> isActivate{true};

    // The cap on a game-server message body once inflated (bytes); the
    // battle record, the one kind that may need megabytes, has
    // its own.
    static inline platform::RunValue<std::size_t> maxInflatedBody{std::size_t{1} << 20};
    static inline platform::RunValue<std::size_t> battleRecordMaxInflatedBody{std::size_t{4} << 20};
    // What the readers of one message may allocate (bytes).
    static inline platform::RunValue<std::size_t> messageBudget{std::size_t{4} << 20};

    // Takes the deployment's values from the settings file: server.gameHost
    // (serverIP), server.gamePort (serverPort), server.serverName and
    // server.serverNameIdx, server.serverListHost and server.serverListPort, web.logBaseUrl (logURL), login.testAccount
    // (username), server.serverListKey (sdkkey), app.debug (isDebug), server.maxInflatedBytes (maxInflatedBody),
    // server.battleRecordMaxInflatedBytes (battleRecordMaxInflatedBody) and server.messageBudgetBytes
    // (messageBudget); a size below 1 is refused with a warning. Absent keys keep the defaults above.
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
    static void appendTraceText(std::string& out, const platform::RunValue<T>& v) {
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
