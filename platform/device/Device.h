#pragma once
// Device services: what the operating system and the application's host tell
// the game about the device, and the few requests the game makes of them.
//
// Values that a phone would report (screen size, a network-interface list with
// "wifi"/"mobile" names, the application descriptor) are given to the Device at
// start by the executable, which takes them from the settings on a desktop.
//
// Events (dispatched by the host's calls, synchronously, from the loop):
//   "activate" / "deactivate"  the application came to the front / went behind;
//   "networkChange"            the network configuration changed;
//   "backKey"                  the back key (Escape on a desktop) was pressed.
//                              The event is cancelable: unless a listener
//                              prevents its default, the application exits.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

struct NetworkInterfaceInfo {
    std::string name;             // "eth0", or on a phone "wifi", "mobile"
    bool active = false;          // up and running
    std::string hardwareAddress;  // "AA:BB:CC:DD:EE:FF", "" when the interface has none
    bool operator==(const NetworkInterfaceInfo&) const = default;
};

struct ApplicationDescriptor {
    std::string id;       // package id, e.g. "com.phone.velmora272"
    std::string version;  // version number, e.g. "2.7.2"
};

// Hands a URL to the desktop's opener; returns whether it was started.
using UrlOpener = std::function<bool(const std::string& url)>;

// The desktop's opener: runs `xdg-open URL` directly (posix_spawnp, no shell)
// and reaps it in the background.
bool openUrlWithDesktop(const std::string& url);

// Starts `program` (found on PATH) with `args` and standard input from
// /dev/null, passing no descriptor of this process but standard output and
// error (whatever their close-on-exec flag), and returns its process id, or
// -1 with a warning when it cannot start. The caller reaps it.
int spawnProgram(const std::string& program, const std::vector<std::string>& args);

// Whether `url` may be opened: an http:// or https:// URL (scheme in any case)
// with a host and no white space or control characters.
bool isOpenableUrl(std::string_view url);

// The operating system's name and version from uname(), e.g. "Linux 6.1".
std::string systemOsName();

// The machine's network interfaces (getifaddrs), in the system's order: one
// entry per interface name; may be empty.
std::vector<NetworkInterfaceInfo> systemNetworkInterfaces();

class Device : public EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = Event::ACTIVATE;      // "activate"
    static constexpr std::string_view DEACTIVATE = Event::DEACTIVATE;  // "deactivate"
    static constexpr std::string_view NETWORK_CHANGE = "networkChange";
    static constexpr std::string_view BACK_KEY = "backKey";

    struct Config {
        ApplicationDescriptor application;
        int screenWidth = 1136;  // screen resolution in pixels
        int screenHeight = 640;
        // Overrides uname's name (a desktop may pose as a phone); empty: uname.
        std::string osName;
        // Whether the platform offers an interface list at all.
        bool networkInterfacesSupported = true;
        // Replaces the machine's list (a desktop posing as a phone); nullopt: the
        // machine's interfaces.
        std::optional<std::vector<NetworkInterfaceInfo>> networkInterfaces;
        // Opens http/https URLs; empty: openUrlWithDesktop.
        UrlOpener urlOpener;
    };

    Device();
    explicit Device(Config config);

    const std::string& osName() const { return osName_; }
    int screenResolutionX() const { return config_.screenWidth; }
    int screenResolutionY() const { return config_.screenHeight; }
    const ApplicationDescriptor& application() const { return config_.application; }

    // The interface list, or nullopt when the platform offers none. The machine's
    // list is read at each call (it changes with the network).
    std::optional<std::vector<NetworkInterfaceInfo>> networkInterfaces() const;

    // Keep-awake: while set the window host keeps the screen from sleeping.
    void setKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }
    bool keepAwake() const { return keepAwake_; }

    // --- called by the window host ---
    // Dispatch "activate"/"deactivate" (only on a change of state).
    void setActive(bool active);
    bool active() const { return active_; }
    void notifyNetworkChange();
    // Dispatches "backKey"; when no listener prevented its default, requests
    // the exit. Returns whether the exit was requested.
    bool pressBackKey();

    // --- exit ---
    // Asks the host to end the application: sets exitRequested and runs the exit
    // handler (the executable's, which stops the loop) once.
    void requestExit(int code = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }
    void setExitHandler(std::function<void(int code)> handler) { exitHandler_ = std::move(handler); }

    // Opens an http or https URL in the desktop's browser. Any other URL is
    // refused and logged. Returns whether the URL was handed on.
    bool openURL(std::string_view url);
    // Opens a page the client wrote itself (an absolute path of an existing
    // regular ".html" file) in the browser: only its file address reaches the
    // opener's command line. False, with a warning, for anything else.
    bool openLocalPage(const std::filesystem::path& file);

private:
    Config config_;
    std::string osName_;
    bool keepAwake_ = false;
    bool active_ = false;
    bool exitRequested_ = false;
    int exitCode_ = 0;
    std::function<void(int)> exitHandler_;
};

}  // namespace platform
