/*
 * Checks what Device reports about the machine, its activation and exit events, and how it starts
 * other programs. Facts that differ between machines are judged by their shape through the two
 * looksLike helpers, while values set in Device::Config are compared exactly. URL filtering runs
 * against an opener passed in through the config, with LogCapture counting the warnings. The
 * process tests start a real shell or script and learn what it saw from its exit status or through
 * a FIFO.
 */
#include "platform/device/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// "Name 6.1": letters, a blank, digits, a dot, digits.
bool looksLikeOsName(const std::string& s) {
    const std::size_t blank = s.find(' ');
    // The dot is searched from the blank onwards, so one inside the name is not taken for the
    // version's dot. Without a blank the search starts at 0, and the next check rejects the string
    // anyway.
    const std::size_t dot = s.find('.', blank == std::string::npos ? 0 : blank);
    if (blank == std::string::npos || blank == 0 || dot == std::string::npos || dot == blank + 1 ||
        dot + 1 == s.size()) {
        return false;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        // std::isalpha and std::isdigit are undefined for negative values, which a plain char can
        // hold for bytes above 0x7F.
        const auto c = static_cast<unsigned char>(s[i]);
        const bool ok = i < blank ? std::isalpha(c) != 0 : (i == blank || i == dot || std::isdigit(c) != 0);
        if (!ok) return false;
    }
    return true;
}

// "AA:BB:..." in upper-case hex pairs.
bool looksLikeHardwareAddress(const std::string& s) {
    // A number n of pairs joined by colons has 3n - 1 characters, so the remainder is 2: six pairs
    // make 17. An empty string leaves remainder 0 and is refused, which is why the caller tests
    // for an empty address separately.
    if (s.size() % 3 != 2) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool ok =
            i % 3 == 2 ? c == ':' : (std::isdigit(static_cast<unsigned char>(c)) != 0 || (c >= 'A' && c <= 'F'));
        if (!ok) return false;
    }
    return true;
}

// Collects warnings while alive.
struct LogCapture {
    // The sink keeps a pointer to this object, so the destructor must take the sink out before the
    // vector is gone. The object must also stay where it was built.
    LogCapture() {
        setLogSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    ~LogCapture() { setLogSink({}); }
    std::vector<std::string> warnings;
};

TEST(DeviceTest, SystemFactsAndConfiguredValues) {
    const std::string os = systemOsName();
    EXPECT_TRUE(looksLikeOsName(os)) << os;
    EXPECT_TRUE(looksLikeOsName("Linux 6.1"));
    // The blank is at index 5 and the first dot at 7. The second dot, at 9, is neither that dot
    // nor a digit, so a full kernel release string is refused.
    EXPECT_FALSE(looksLikeOsName("Linux 6.1.0-13"));

    Device plain;
    EXPECT_EQ(plain.osName(), os);
    EXPECT_EQ(plain.screenResolutionX(), 1136);
    EXPECT_EQ(plain.screenResolutionY(), 640);

    Device::Config config;
    config.osName = "iPhone OS 9.1";
    config.screenWidth = 1536;
    config.screenHeight = 2048;
    config.application = {"com.phone.velmora272.debug", "2.7.2"};
    Device phone(config);
    EXPECT_EQ(phone.osName(), "iPhone OS 9.1");
    EXPECT_EQ(phone.screenResolutionX(), 1536);
    EXPECT_EQ(phone.screenResolutionY(), 2048);
    EXPECT_EQ(phone.application().id, "com.phone.velmora272.debug");
    EXPECT_EQ(phone.application().version, "2.7.2");
}

TEST(DeviceTest, NetworkInterfaces) {
    // The machine's list: one entry per name, well-formed hardware addresses.
    const auto system = systemNetworkInterfaces();
    std::set<std::string> names;
    for (const auto& i : system) {
        EXPECT_FALSE(i.name.empty());
        EXPECT_TRUE(names.insert(i.name).second) << "duplicate " << i.name;
        EXPECT_TRUE(i.hardwareAddress.empty() || looksLikeHardwareAddress(i.hardwareAddress)) << i.hardwareAddress;
    }
    Device machine;
    ASSERT_TRUE(machine.networkInterfaces().has_value());
    EXPECT_EQ(machine.networkInterfaces()->size(), system.size());

    // A desktop posing as a phone: the configured list, in its order.
    Device::Config config;
    config.networkInterfaces = std::vector<NetworkInterfaceInfo>{
        {"eth0", true, "02:00:00:00:00:01"}, {"mobile", false, ""}, {"WiFi", true, "02:00:00:00:00:02"}};
    Device phone(config);
    // Both sides are optionals, so this checks that a list is present as well as its entries,
    // their order, and the inactive one with no address.
    EXPECT_EQ(phone.networkInterfaces(), config.networkInterfaces);

    // A platform without a list.
    config.networkInterfacesSupported = false;
    // The config still holds the list from above. The unsupported flag wins, and the result is an
    // empty optional, which a caller can tell from an empty list.
    EXPECT_FALSE(Device(config).networkInterfaces().has_value());
}

TEST(DeviceTest, ActivationNetworkAndKeepAwake) {
    Device device;
    std::vector<std::string> events;
    for (auto type : {Device::ACTIVATE, Device::DEACTIVATE, Device::NETWORK_CHANGE}) {
        device.addEventListener(type, [&](Event& e) { events.push_back(e.type()); });
    }
    EXPECT_FALSE(device.active());
    device.setActive(true);
    device.setActive(true);  // no change, no event
    device.setActive(false);
    device.notifyNetworkChange();
    device.setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"activate", "deactivate", "networkChange", "activate"}));
    EXPECT_TRUE(device.active());

    EXPECT_FALSE(device.keepAwake());
    device.setKeepAwake(true);
    EXPECT_TRUE(device.keepAwake());
    device.setKeepAwake(false);
    EXPECT_FALSE(device.keepAwake());
}

TEST(DeviceTest, BackKeyExitsUnlessAListenerTakesIt) {
    Device device;
    std::vector<int> exits;
    // The handler records each exit code, so the vector shows both how often it ran and with which
    // code.
    device.setExitHandler([&](int code) { exits.push_back(code); });

    // A listener that prevents the default keeps the application running.
    const ListenerId taker = device.addEventListener(Device::BACK_KEY, [](Event& e) { e.preventDefault(); });
    EXPECT_FALSE(device.pressBackKey());
    EXPECT_FALSE(device.exitRequested());
    EXPECT_TRUE(exits.empty());

    // Without it the key exits, once.
    device.removeEventListener(taker);
    int seen = 0;
    device.addEventListener(Device::BACK_KEY, [&](Event&) { ++seen; });
    // A listener that only watches does not hold the exit back. The return value tells whether the
    // key led to an exit.
    EXPECT_TRUE(device.pressBackKey());
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(device.exitRequested());
    device.requestExit(3);  // already exiting: the handler is not run again
    // The key exits with code 0, and the later request for 3 changes neither the recorded codes
    // nor exitCode().
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_EQ(device.exitCode(), 0);
}

// A program the client starts (the desktop's URL opener) inherits none of
// its descriptors, even one opened without close-on-exec.
TEST(DeviceTest, AStartedProgramInheritsNoDescriptor) {
    const int plain = ::open("/dev/null", O_RDONLY);  // no O_CLOEXEC on purpose
    ASSERT_GE(plain, 0);
    // A fixed high number gives the script a second descriptor to look for, and dup2 leaves its
    // copy without close-on-exec.
    ASSERT_EQ(::dup2(plain, 57), 57);
    // In the script $$ is the shell's own process id, so it inspects its own descriptor table. It
    // exits with 0 only if both numbers are absent.
    const int pid = platform::spawnProgram(
        "/bin/sh", {"-c", "test ! -e /proc/$$/fd/57 && test ! -e /proc/$$/fd/" + std::to_string(plain)});
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ::close(57);
    ::close(plain);
    // A program that cannot be run is reported to the caller as -1, not as a process id whose
    // child fails later.
    EXPECT_EQ(platform::spawnProgram("/nonexistent/program", {}), -1);
}

TEST(DeviceTest, OnlyHttpAndHttpsUrlsReachTheOpener) {
    std::vector<std::string> opened;
    Device::Config config;
    config.urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    Device device(config);
    const std::vector<std::string> accepted = {
        "http://example.com",
        "https://example.com/shop?user=a&b=c#top",
        "HTTPS://Example.com/",
        "http://127.0.0.1:8080/x",
    };
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:a@b.c",
        "ftp://example.com/",
        "market://details?id=x",
        "http://",
        "https:///path",
        "http:example.com",
        "httpx://example.com",
        " http://example.com",
        "-http://example.com",
        "http://example.com/a b",
        "http://example.com/\n--help",
        "",
        "xdg-open",
    };
    LogCapture log;
    for (const auto& url : accepted) EXPECT_TRUE(device.openURL(url)) << url;
    for (const auto& url : refused) EXPECT_FALSE(device.openURL(url)) << url;
    EXPECT_EQ(opened, accepted);
    // Each refused URL leaves one warning and the accepted ones leave none. The line break inside
    // one of the refused URLs must not show up in its warning.
    EXPECT_EQ(log.warnings.size(), refused.size());
    for (const auto& w : log.warnings) EXPECT_EQ(w.find('\n'), std::string::npos);
}

// The desktop opener runs the program directly: shell syntax in a URL stays
// inert text in its one argument.
TEST(DeviceTest, DesktopOpenerPassesTheUrlAsOneArgumentWithoutAShell) {
    // mkdtemp writes the chosen name over the X characters, so it needs a writable array and not a
    // literal.
    char dirTemplate[] = "/tmp/velmora-opener-XXXXXX";
    ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    const std::string fifo = dir + "/out";
    // A FIFO doubles as the synchronisation: opening it for reading waits for the script to open
    // it for writing, so the test needs no sleep or polling.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        std::ofstream script(dir + "/xdg-open");
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << fifo << "'\n";
    }
    ::chmod((dir + "/xdg-open").c_str(), 0700);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    ::setenv("PATH", (dir + ":" + savedPath).c_str(), 1);

    const std::string url = "http://example.com/?q=$(touch " + dir + "/pwned);x='1'";
    const bool started = openUrlWithDesktop(url);
    ::setenv("PATH", savedPath.c_str(), 1);
    // This has to stop the test before the FIFO is opened, because with no writer started that
    // open would block forever.
    ASSERT_TRUE(started);
    std::string got;
    {
        std::ifstream in(fifo);  // blocks until the opener writes
        std::getline(in, got);
    }
    EXPECT_EQ(got, "1|" + url);
    // Had a shell evaluated the $(touch ...) part, this file would exist. access returns non-zero
    // while it does not.
    EXPECT_NE(::access((dir + "/pwned").c_str(), F_OK), 0);
    ::unlink(fifo.c_str());
    ::unlink((dir + "/xdg-open").c_str());
    ::rmdir(dir.c_str());
}

}  // namespace
}  // namespace platform
