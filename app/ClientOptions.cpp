/*
 * Turns the program's arguments into a ClientOptions value, then works out from it what a start
 * needs: the folders, the layered settings, the log level and rotation, and how long the loop
 * runs. Parsing reports trouble as text in ParsedOptions, while bad log settings raise
 * FormatError. Parsing has to come first, because loadClientSettings and runForLength take its
 * result, and the two log functions read the settings object after it has been filled. The
 * functions share no mutable state; everything passes through parameters and results.
 */
#include "app/ClientOptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/storage/Storage.h"

namespace app {
namespace {

// Accepts plain decimal digits only: from_chars takes no leading space and no sign for an unsigned
// type, and reports overflow through ec. Comparing ptr with the end rejects "12a", where parsing
// stops at the "a". Zero is accepted.
bool parseCount(std::string_view text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// stod is more lenient than parseCount: it skips leading blanks and reads "1e3" as 1000. It stops
// at the first character it cannot use, so "5s" gives used 1 against size 2 and is refused. It
// also parses "inf" and "nan", hence the isfinite test, and it throws on empty or out-of-range
// text.
bool parseSeconds(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out) && out >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// This text is kept by hand: an option added to the chain in parseClientOptions shows up here only
// when it is written in as well.
std::string clientUsage() {
    return "usage: client [options]\n"
           "  --resources DIR   resource folder (default: the one of this client, built or installed)\n"
           "  --storage DIR     private storage folder (default: setting storage.root, else the user's data folder)\n"
           "  --settings FILE   settings file (default: settings.json of the resource folder)\n"
           "  --set KEY=VALUE   override one setting by dotted key (repeatable)\n"
           "  --headless        run without a window\n"
           "  --demo            show the demo scene instead of starting the game\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds of loop time\n"
           "  --log FILE        append the log to FILE only (default: the user's state folder,\n"
           "                    velmora/client.log, besides the standard error)\n"
           "  --screenshot PNG  after the run, write the last frame to PNG\n"
           "  --help            show this text\n";
}

ParsedOptions parseClientOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    ClientOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            // Splits at the first '=' only, so "--set=window.width=800" becomes the name "--set"
            // with the value "window.width=800". "--log=" yields an empty value that is present,
            // which is not the same as no value.
            const std::size_t eq = name.find('=');
            if (eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        // For options without a value. It returns false after recording the error, so the option
        // is not set by something like "--demo=1".
        auto flag = [&]() {
            if (inlineValue) result.error = "option " + name + " takes no value";
            return result.ok();
        };
        // For options with a value: the inline one wins, otherwise the next argument is taken
        // whatever it looks like. Thus "--seconds -1" hands "-1" to parseSeconds, which refuses
        // it.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moves the outer loop's index too, so the value is not parsed again as an option.
                out = args[++i];
            } else {
                result.error = "option " + name + " needs a value";
                return false;
            }
            return true;
        };
        std::string v;
        if (name == "--help" || name == "-h") {
            if (flag()) o.help = true;
        } else if (name == "--headless") {
            if (flag()) o.headless = true;
        } else if (name == "--demo") {
            if (flag()) o.demo = true;
        } else if (name == "--resources") {
            if (value(v)) o.resources = v;
        } else if (name == "--storage") {
            if (value(v)) o.storage = v;
        } else if (name == "--settings") {
            if (value(v)) o.settingsFile = v;
        } else if (name == "--log") {
            if (value(v)) o.logFile = v;
        } else if (name == "--screenshot") {
            if (value(v)) o.screenshot = v;
        } else if (name == "--set") {
            if (value(v)) {
                // front() is reached only when an '=' was found, so v is not empty there. "=5" is
                // refused for its missing key, while "a=" passes with an empty value.
                if (v.find('=') == std::string::npos || v.front() == '=') {
                    result.error = "--set needs KEY=VALUE, got \"" + v + "\"";
                } else {
                    o.overrides.push_back(v);
                }
            }
        } else if (name == "--frames") {
            std::uint64_t n = 0;
            if (value(v)) {
                if (parseCount(v, n)) {
                    o.frames = n;
                } else {
                    result.error = "--frames needs a whole number, got \"" + v + "\"";
                }
            }
        } else if (name == "--seconds") {
            double s = 0;
            if (value(v)) {
                if (parseSeconds(v, s)) {
                    o.seconds = s;
                } else {
                    result.error = "--seconds needs a number of seconds, got \"" + v + "\"";
                }
            }
        } else {
            // Quotes args[i] rather than name, so a part after '=' appears in the message too.
            result.error = "unknown option \"" + args[i] + "\"";
        }
        // The first error ends the parse. The options read so far stay in the result, so a caller
        // has to look at ok() before using them.
        if (!result.ok()) return result;
    }
    // Checked after the loop, so the order of the two does not matter. The test is for presence,
    // not value: "--frames 0" counts as given.
    if (o.frames && o.seconds) result.error = "give either --frames or --seconds, not both";
    return result;
}

// Works on the path text of exe: "/b/bin/client" gives the folder "/b/bin" and the candidate
// "/b/sample-resources". With the error_code overload, a folder that is missing or unreadable
// counts as having no settings file instead of throwing.
std::filesystem::path resourcesBeside(const std::filesystem::path& exe, const std::filesystem::path& installed) {
    const std::filesystem::path dir = exe.parent_path();
    const std::filesystem::path built = dir.parent_path() / "sample-resources";
    std::error_code ec;
    if (std::filesystem::is_regular_file(built / platform::Settings::FILE_NAME, ec)) return built;
    if (!installed.empty()) {
        // Normalising folds the "..": "/usr/bin" with "../share/x" becomes "/usr/share/x".
        const std::filesystem::path there = (dir / installed).lexically_normal();
        if (std::filesystem::is_regular_file(there / platform::Settings::FILE_NAME, ec)) return there;
    }
    return built;
}

std::filesystem::path resourceFolder(const ClientOptions& options, const std::filesystem::path& defaultResources) {
    return options.resources.empty() ? defaultResources : options.resources;
}

// The only sections a settings file in storage may set.
const std::vector<std::string> kPlayerPreferenceSections = {"window"};

namespace {

// Folders are kept absolute: whatever is built from them later must not
// depend on the working directory or be taken for a packaged relative path.
std::filesystem::path absoluteFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    // If the absolute path cannot be determined, the folder comes back as given. Normalising is
    // textual and does not resolve symbolic links.
    return ec ? dir : absolute.lexically_normal();
}

}  // namespace

// Works in two passes. A scratch object first takes the base file and the overrides, only to learn
// the storage folder; the caller's object is then loaded with all layers, since the player's file
// can be located only once that folder is known.
std::vector<std::filesystem::path> loadClientSettings(const ClientOptions& options,
                                                      const std::filesystem::path& defaultResources,
                                                      platform::Settings& settings) {
    const std::filesystem::path resources = absoluteFolder(resourceFolder(options, defaultResources));
    const std::filesystem::path file =
        options.settingsFile.empty() ? resources / platform::Settings::FILE_NAME : options.settingsFile;

    // The storage folder may itself be a setting of the base file or the command line.
    platform::Settings base;
    base.mergeFile(file, true);
    // Applied after the file, so "--set storage.root=DIR" beats the file's own value.
    for (const auto& assignment : options.overrides) base.applyOverride(assignment);
    // The first non-empty source wins: the option, then the setting, then the platform's default.
    std::filesystem::path storage = options.storage;
    if (storage.empty()) storage = base.getString("storage.root");
    if (storage.empty()) storage = platform::Storage::defaultRoot();
    storage = absoluteFolder(storage);

    settings.loadLayers(file, storage, options.overrides, kPlayerPreferenceSections);
    // Must follow loadLayers, so that the resolved folders replace whatever the layers held.
    // ClientRuntime reads both keys back from the settings.
    settings.set("storage.root", storage.string());
    settings.set("app.resources", resources.string());

    std::vector<std::filesystem::path> files = {file};
    std::error_code ec;
    const std::filesystem::path stored = storage / platform::Settings::FILE_NAME;
    // symlink_status does not follow links, so a link under this name is left out of the list even
    // when it points to a regular file. A missing file is left out as well, without an exception.
    if (std::filesystem::symlink_status(stored, ec).type() == std::filesystem::file_type::regular)
        files.push_back(stored);
    return files;
}

std::string settingsInUseLine(const std::vector<std::filesystem::path>& files, std::size_t overrides) {
    std::string line = "settings:";
    // Two files and one override give "settings: a.json, b.json and 1 --set override"; with no
    // overrides the tail is dropped.
    for (std::size_t i = 0; i < files.size(); ++i) line += (i ? ", " : " ") + files[i].string();
    if (overrides > 0) line += " and " + std::to_string(overrides) + " --set override" + (overrides > 1 ? "s" : "");
    return line;
}

platform::LogLevel logLevelFromSettings(const platform::Settings& settings) {
    // Decided before the level name is read, so an unknown "app.logLevel" raises no error while
    // debug is on.
    if (settings.getBool("app.debug")) return platform::LogLevel::Debug;
    const std::string name = settings.getString("app.logLevel", "info");
    for (auto level : {platform::LogLevel::Debug, platform::LogLevel::Info, platform::LogLevel::Warning,
                       platform::LogLevel::Error}) {
        if (name == platform::logLevelName(level)) return level;
    }
    throw platform::FormatError("setting \"app.logLevel\" must be debug, info, warning or error, not \"" + name + "\"");
}

platform::LogFile::Limits logLimitsFromSettings(const platform::Settings& settings) {
    platform::LogFile::Limits limits;
    // A default-constructed Limits supplies the fallbacks, so an absent key keeps the platform's
    // value.
    const std::int64_t bytes = settings.getInt("app.logMaxBytes", static_cast<std::int64_t>(limits.maxBytes));
    const std::int64_t kept = settings.getInt("app.logFilesKept", limits.kept);
    // Tested while the values are still signed 64-bit: a negative size would turn into a huge one
    // in the unsigned cast below, and the cap of 100 keeps the cast to int in range.
    if (bytes < 1024 || kept < 0 || kept > 100)
        throw platform::FormatError(
            "settings \"app.logMaxBytes\" (at least 1024) or \"app.logFilesKept\" (0 to 100) "
            "out of range");
    limits.maxBytes = static_cast<std::uint64_t>(bytes);
    limits.kept = static_cast<int>(kept);
    return limits;
}

void runForLength(const ClientOptions& options, platform::EventLoop& loop) {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    if (options.frames) {
        // Counts from the frames already run: at frame 5, "--frames 10" stops at 15.
        const std::uint64_t target = loop.frameCount() + *options.frames;
        loop.runUntil([&] { return loop.frameCount() >= target; }, kForever);
    } else if (options.seconds) {
        // The option is in seconds and the loop is given milliseconds: 1.5 becomes 1500.
        loop.runFor(*options.seconds * 1000.0);
    } else {
        loop.run();
    }
}

}  // namespace app
