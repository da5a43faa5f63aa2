#pragma once
// Command line of the `client` executable, and the start-up steps that follow
// from it (settings layers, run length), kept apart from main() so that they
// can be tested.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"

namespace app {

struct ClientOptions {
    std::filesystem::path resources;      // --resources DIR
    std::filesystem::path storage;        // --storage DIR
    std::filesystem::path settingsFile;   // --settings FILE
    std::filesystem::path logFile;        // --log FILE
    std::filesystem::path screenshot;     // --screenshot FILE.png
    bool headless = false;                // --headless
    bool demo = false;                    // --demo: the demo scene instead of the game
    bool help = false;                    // --help
    std::optional<std::uint64_t> frames;  // --frames N
    std::optional<double> seconds;        // --seconds S
    std::vector<std::string> overrides;   // --set key=value, in order
};

struct ParsedOptions {
    ClientOptions options;
    std::string error;  // empty when the command line was understood
    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. Options take their value as the
// next argument or after '=' (--frames=10).
ParsedOptions parseClientOptions(const std::vector<std::string>& args);
std::string clientUsage();

// The resource folder that belongs to the executable `exe`: the build tree's
// (<exe's folder>/../sample-resources) when it holds a settings file, else the
// installed one (<exe's folder>/<installed>, `installed` relative to it) when
// that does, else the build tree's.
std::filesystem::path resourcesBeside(const std::filesystem::path& exe, const std::filesystem::path& installed);

// The resource folder: --resources, else `defaultResources`.
std::filesystem::path resourceFolder(const ClientOptions& options, const std::filesystem::path& defaultResources);

// Loads the settings layers: the settings file (--settings, else settings.json
// of the resource folder), settings.json in the storage folder (player
// preferences only: its "window" section), then the --set overrides. The storage folder is --storage, else the setting "storage.root"
// when not empty, else the platform's default; it is written back to
// "storage.root", and the resource folder to "app.resources", both made
// absolute. Returns the settings files read, in layer order. Throws the
// platform's errors when a file is missing or malformed.
std::vector<std::filesystem::path> loadClientSettings(const ClientOptions& options,
                                                      const std::filesystem::path& defaultResources,
                                                      platform::Settings& settings);

// The info line naming the settings in use: "settings: FILE[, FILE][ and N
// --set overrides]".
std::string settingsInUseLine(const std::vector<std::filesystem::path>& files, std::size_t overrides);

// The log level that the settings ask for: "app.logLevel" (debug, info,
// warning, error; default info), debug whenever "app.debug" is on. FormatError
// for an unknown level name.
platform::LogLevel logLevelFromSettings(const platform::Settings& settings);

// The log file's rotation: "app.logMaxBytes" (default 1 MiB) and
// "app.logFilesKept" (rotated files kept, default 3).
platform::LogFile::Limits logLimitsFromSettings(const platform::Settings& settings);

// Runs the loop for the run length: --frames N frames, or --seconds S of loop
// time, or (neither) until the loop is stopped.
void runForLength(const ClientOptions& options, platform::EventLoop& loop);

}  // namespace app
