// The Velmora client. In this build it loads the settings, prints them (secrets
// masked), runs the event loop for the requested length and exits.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "platform/core/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"

namespace {

int g_signalPipe[2] = {-1, -1};

extern "C" void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// The build places the executable in <build>/app and the resources in <build>/resources.
std::filesystem::path defaultResources() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "resources";
    return exe.parent_path().parent_path() / "resources";
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::parseClientOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::cerr << "client: " << parsed.error << "\n" << app::clientUsage();
        return 2;
    }
    const app::ClientOptions& options = parsed.options;
    if (options.help) {
        std::cout << app::clientUsage();
        return 0;
    }

    std::ofstream logFile;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::app);
        if (!logFile) {
            std::cerr << "client: cannot open the log file " << options.logFile << "\n";
            return 1;
        }
        platform::setLogSink([&logFile](platform::LogLevel level, std::string_view message) {
            logFile << "[" << platform::logLevelName(level) << "] " << message << '\n';
            logFile.flush();
        });
    }

    try {
        platform::Settings& settings = platform::Settings::global();
        app::loadClientSettings(options, defaultResources(), settings);
        platform::setLogLevel(app::logLevelFromSettings(settings));
        std::cout << settings.describe() << std::endl;

        platform::SteadyClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);

        // SIGINT/SIGTERM end the run cleanly through the loop.
        if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
            std::signal(SIGINT, onSignal);
            std::signal(SIGTERM, onSignal);
            loop.watchFd(g_signalPipe[0], true, false, [&loop](short) {
                char buf[16];
                while (::read(g_signalPipe[0], buf, sizeof buf) > 0) {
                }
                platform::logInfo("signal received; stopping");
                loop.stop();
            });
        }

        platform::logInfo(options.headless ? "running headless" : "running");
        app::runForLength(options, loop);
        platform::logInfo("stopped after " + std::to_string(loop.frameCount()) + " frames");
    } catch (const std::exception& e) {
        platform::logError(std::string("client: ") + e.what());
        std::cerr << "client: " << e.what() << "\n";
        platform::setLogSink({});
        return 1;
    }
    platform::setLogSink({});
    return 0;
}
