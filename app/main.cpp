// The Velmora client: loads the settings, names them in the log (in full,
// secrets masked, at debug level), gives
// the loop its stage (window or headless) with the game's start-up (boot class,
// hot update, main movie, game root, first screen) or, with --demo, the demo
// scene, and runs for the requested length.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"
#include "app/DemoScene.h"
#include "app/StopSignals.h"
#include "client/boot/ClientStart.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/settings/Settings.h"

namespace {

// The resource folder beside the executable: the build's <build>/sample-resources
// for <build>/app/client, the installed data folder (VELMORA_INSTALLED_RESOURCES,
// relative to the installed executable's folder) for an installed client.
std::filesystem::path defaultResources() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "sample-resources";
    return app::resourcesBeside(exe, VELMORA_INSTALLED_RESOURCES);
}

int runClient(const app::ClientOptions& options, platform::LogFile* logFile) {
    platform::Settings& settings = platform::Settings::global();
    const auto files = app::loadClientSettings(options, defaultResources(), settings);
    platform::setLogLevel(app::logLevelFromSettings(settings));
    if (logFile) logFile->setLimits(app::logLimitsFromSettings(settings));
    platform::logInfo(app::settingsInUseLine(files, options.overrides.size()));
    platform::logDebug("settings in full (secrets masked):\n" + settings.describe());

    app::ClientRuntime runtime(options, settings);
    app::StopSignals signals(runtime.loop());
    std::unique_ptr<app::DemoScene> demo;
    std::unique_ptr<client::ClientStart> game;
    if (options.demo) {
        demo = std::make_unique<app::DemoScene>(runtime.stage(), settings.getString("app.resources"),
                                                runtime.loop().services().ensure<platform::SymbolTable>());
    } else {
        game = std::make_unique<client::ClientStart>(settings, runtime.stage(), runtime.device(),
                                                     settings.getString("app.resources"),
                                                     app::nativeScriptFromSettings(settings));
    }
    platform::logInfo(runtime.deterministic() ? "running on virtual time" : "running");
    return runtime.run();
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

    // The log goes to a file: the one --log names (and only there), else the
    // user's state folder (and the standard error as well). A default file
    // that cannot be opened leaves the standard error alone.
    std::unique_ptr<platform::LogFile> logFile;
    const bool chosen = !options.logFile.empty();
    try {
        logFile =
            chosen ? std::make_unique<platform::LogFile>(options.logFile)
                   : std::make_unique<platform::LogFile>(platform::LogFile::defaultPath("velmora", "client.log"),
                                                         platform::LogFile::Limits{}, platform::LogFile::Folder::Own);
    } catch (const std::exception& e) {
        std::cerr << "client: " << e.what() << "\n";
        if (chosen) return 1;
    }
    if (logFile) {
        std::cerr << "client: the log is in " << logFile->path().string() << " (this run's lines are marked [run "
                  << ::getpid() << "])\n";
        platform::setLogSink([file = logFile.get(), chosen](platform::LogLevel level, std::string_view message) {
            file->write(level, message);
            if (!chosen)
                std::fprintf(stderr, "[%s] %.*s\n", platform::logLevelName(level), static_cast<int>(message.size()),
                             message.data());
        });
    }

    int code = 1;
    try {
        code = runClient(options, logFile.get());
    } catch (const std::exception& e) {
        platform::logError(std::string("client: ") + e.what());
        if (chosen && logFile) std::cerr << "client: " << e.what() << "\n";
    }
    platform::setLogSink({});
    return code;
}
