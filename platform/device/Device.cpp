/*
 * Reads facts about the system, starts external programs and keeps the application's active and
 * exit state. Values given in the configuration take the place of what the machine reports. State
 * changes go out as events, and the back key leads to an exit request unless a listener prevents
 * it. Addresses for the browser are checked first and then passed to one configurable opener,
 * which by default starts a desktop program and waits for it on a background thread.
 */
#include "platform/device/Device.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/core/Ascii.h"
#include "platform/core/Log.h"

extern char** environ;

namespace platform {

// --- system facts ---------------------------------------------------------------

std::string systemOsName() {
    utsname u{};
    if (::uname(&u) != 0) return "Unknown";
    // The kernel's major.minor, as "Linux 6.1" (the rest of the release is build detail).
    std::string release = u.release;
    std::size_t dots = 0;
    std::size_t end = 0;
    // Stops at the second dot or at the first character that is neither digit nor dot: "6.1.0-18"
    // gives "6.1", and "6.1-rc2" gives "6.1" as well.
    while (end < release.size() &&
           (std::isdigit(static_cast<unsigned char>(release[end])) != 0 || (release[end] == '.' && ++dots < 2))) {
        ++end;
    }
    release.resize(end);
    return release.empty() ? std::string(u.sysname) : std::string(u.sysname) + " " + release;
}

std::vector<NetworkInterfaceInfo> systemNetworkInterfaces() {
    std::vector<NetworkInterfaceInfo> out;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return out;
    // getifaddrs lists an interface once per address, so entries are merged by name. The returned
    // reference is good only until the next push_back, hence it is fetched anew for each list
    // element.
    auto entryFor = [&out](const char* name) -> NetworkInterfaceInfo& {
        for (auto& i : out) {
            if (i.name == name) return i;
        }
        out.push_back(NetworkInterfaceInfo{name, false, ""});
        return out.back();
    };
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_name == nullptr) continue;
        NetworkInterfaceInfo& info = entryFor(a->ifa_name);
        const unsigned flags = a->ifa_flags;
        // Set but not cleared here: one entry that is up and running marks the whole interface
        // active.
        if ((flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0) info.active = true;
        if (a->ifa_addr != nullptr && a->ifa_addr->sa_family == AF_PACKET && info.hardwareAddress.empty()) {
            // Copied into a properly typed local, since ifa_addr is declared as a generic
            // sockaddr.
            sockaddr_ll ll{};
            std::memcpy(&ll, a->ifa_addr, sizeof ll);
            std::string mac;
            // sll_addr holds 8 bytes, which caps the loop whatever length is reported. A length of
            // zero leaves the address empty.
            for (int i = 0; i < ll.sll_halen && i < 8; ++i) {
                // Room for a colon, two hex digits and the terminator.
                char hex[4];
                std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : ":%02X", ll.sll_addr[i]);
                mac += hex;
            }
            info.hardwareAddress = mac;
        }
    }
    ::freeifaddrs(list);
    return out;
}

// --- URLs -------------------------------------------------------------------------

bool isOpenableUrl(std::string_view url) {
    // The scheme and at least one byte after it.
    auto hasPrefix = [url](std::string_view prefix) {
        return url.size() > prefix.size() && startsWithNoCase(url, prefix);
    };
    std::size_t hostStart = 0;
    if (hasPrefix("http://")) {
        hostStart = 7;
    } else if (hasPrefix("https://")) {
        hostStart = 8;
    } else {
        return false;
    }
    // A host must follow the scheme.
    const char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

int spawnProgram(const std::string& program, const std::vector<std::string>& args) {
    // argv is passed straight to the program: no shell ever sees it.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once words is complete, because growing the vector would move the
    // strings and leave them dangling.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The log file, sockets and storage files stay with this process.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself rather than setting errno, so rc goes to
    // strerror.
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        logWarning("cannot start " + program + ": " + std::strerror(rc));
        return -1;
    }
    return pid;
}

bool openUrlWithDesktop(const std::string& url) {
    const int pid = spawnProgram("xdg-open", {url});
    if (pid < 0) return false;
    // Reap the opener when it ends so that no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so only EINTR repeats it; any other failure ends the
        // thread.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

// --- the device -------------------------------------------------------------------

Device::Device() : Device(Config{}) {}

Device::Device(Config config) : config_(std::move(config)) {
    osName_ = config_.osName.empty() ? systemOsName() : config_.osName;
    // From here on the opener is set unless the caller's was, so the open calls below use it
    // without a check.
    if (!config_.urlOpener) config_.urlOpener = openUrlWithDesktop;
}

std::optional<std::vector<NetworkInterfaceInfo>> Device::networkInterfaces() const {
    // nullopt says the platform has no such list, which differs from an empty list, meaning no
    // interfaces were found.
    if (!config_.networkInterfacesSupported) return std::nullopt;
    if (config_.networkInterfaces) return *config_.networkInterfaces;
    return systemNetworkInterfaces();
}

void Device::setActive(bool active) {
    if (active == active_) return;
    // Stored before the dispatch, so listeners that ask active() see the new state and a nested
    // call with the same value does nothing.
    active_ = active;
    Event event(std::string{active ? ACTIVATE : DEACTIVATE});
    dispatchEvent(event);
}

void Device::notifyNetworkChange() {
    Event event(std::string{NETWORK_CHANGE});
    dispatchEvent(event);
}

bool Device::pressBackKey() {
    // Not bubbling, but cancelable: dispatchEvent returns false once a listener has prevented the
    // default.
    Event event(std::string{BACK_KEY}, false, true);
    if (!dispatchEvent(event)) return false;  // a listener took the key
    requestExit(0);
    return true;
}

void Device::requestExit(int code) {
    if (exitRequested_) return;
    // Set before the handler runs, so a request made from inside it returns at once. The first
    // exit code stands; later ones are ignored.
    exitRequested_ = true;
    exitCode_ = code;
    if (exitHandler_) exitHandler_(code);
}

bool Device::openURL(std::string_view url) {
    if (!isOpenableUrl(url)) {
        // The URL may come from a server: log only its start, control characters masked.
        std::string shown(url.substr(0, std::min<std::size_t>(url.size(), 24)));
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        }
        logWarning("refused to open a URL that is not http or https: \"" + shown + "\"");
        return false;
    }
    return config_.urlOpener(std::string(url));
}

bool Device::openLocalPage(const std::filesystem::path& file) {
    std::error_code ec;
    // is_regular_file follows links, so a link to a page would pass it; the separate is_symlink
    // test turns that down. The extension is compared exactly, so ".HTML" is refused.
    if (!file.is_absolute() || file.extension() != ".html" || !std::filesystem::is_regular_file(file, ec) ||
        std::filesystem::is_symlink(file, ec)) {
        logWarning("refused to open a local page that is not an existing .html file of the client");
        return false;
    }
    return config_.urlOpener("file://" + file.string());
}

}  // namespace platform
