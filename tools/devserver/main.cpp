// devserver: the local stand-in for the game's servers (see DevServer.h).
//
//   devserver --resources DIR [--scenario FILE] [--update-root DIR] [--update-keys DIR] [--set key=value ...]
//             [--state FILE] [--client-args FILE] [--control-stdin | --lockstep]
//
// It listens on free loopback ports unless devserver.gamePort,
// devserver.listPort or devserver.httpPort name one (the client's own
// server.* ports are never taken for them, so two stand-ins do not clash); a
// port it cannot have ends it with one line naming the port and exit 1. The
// token salt comes from login.tokenSalt of DIR/settings.json, whether the
// scenario's timed pushes are sent from devserver.timedPushes (off unless a
// run asks for them: the player's state alone makes the pushes); --set
// overrides any setting. With --state the accounts, roles and their progress
// are read from FILE at the start and written back to it after each change
// (see StandInState.h). The fights it answers take their fighters from the
// configuration tables of DIR/zipfile/xmlfile.zip (see FightTables.h). The published update's statement (update.dat.sig)
// is signed afresh at the start with the development key of --update-keys
// (default DIR/../updatepack-keys), valid for devserver.updateStatementSeconds
// (a week); without the key the published file is served. When ready it prints
//   devserver ready game=PORT list=PORT http=PORT
// and, with --client-args, has written FILE: the client's options that point it at
// these ports, one argument per line (written before the ready line). It runs
// until SIGINT or SIGTERM. With --control-stdin a test drives it by
// lines on its standard input (see DevServer::control); the end of the input
// ends the control, not the stand-in. With --lockstep the stand-in runs on a
// manual clock that a test moves by lines on standard input (see Lockstep.h),
// the control lines included; the end of the input ends the stand-in.
#include <fcntl.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Lockstep.h"
#include "tools/devserver/ScenarioIncludes.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

// How long the statement the stand-in signs at its start stays valid.
// A week: above the client's warning before the end (3 days), so a start
// of the stand-in gives the client no warning.
constexpr std::int64_t kStatementSeconds = 7 * 24 * 3600;

void signUpdateStatement(devserver::Config& config, const std::filesystem::path& keys, std::int64_t seconds) {
    const std::filesystem::path key = keys / "signing.key";
    std::error_code ec;
    if (config.updateRoot.empty() ||
        !std::filesystem::exists(std::filesystem::path(config.updateRoot) / "update.dat", ec))
        return;
    if (!std::filesystem::exists(key, ec) || seconds <= 0) {
        // On the standard error: the standard output begins with the ready line.
        std::cerr << "devserver: no update signing key at " << key.string()
                  << "; the published update statement is served as it is" << std::endl;
        return;
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    config.updateStatement =
        updatepack::makeStatement(config.updateRoot, now, seconds, updatepack::readBase64File(key));
    std::cerr << "devserver: the update statement is signed afresh, valid for " << seconds << " s" << std::endl;
}

int usage() {
    std::cerr << "usage: devserver --resources DIR [--scenario FILE] [--update-root DIR] [--update-keys DIR] "
                 "[--set key=value ...] "
                 "[--state FILE] [--client-args FILE] [--control-stdin | --lockstep]\n";
    return 2;
}

// The client's options that point it at this stand-in: its ports, and the web
// addresses of the settings with their host and port replaced (their paths
// kept). The file is replaced atomically, so a script that waits for it reads
// it whole.
void writeClientArgs(const std::string& file, const devserver::DevServer& server, const std::string& updateBaseUrl) {
    const std::string http = "http://127.0.0.1:" + std::to_string(server.httpPort());
    const std::size_t scheme = updateBaseUrl.find("://");
    const std::size_t slash = scheme == std::string::npos ? std::string::npos : updateBaseUrl.find('/', scheme + 3);
    const std::string updatePath = slash == std::string::npos ? "/" : updateBaseUrl.substr(slash);
    const std::vector<std::string> sets = {"server.gameHost=127.0.0.1",
                                           "server.gamePort=" + std::to_string(server.gamePort()),
                                           "server.serverListHost=127.0.0.1",
                                           "server.serverListPort=" + std::to_string(server.listPort()),
                                           "web.accountApiBaseUrl=" + http,
                                           "web.logBaseUrl=" + http,
                                           "web.updateBaseUrl=" + http + updatePath};
    std::string text;
    for (const auto& s : sets) text += "--set\n" + s + "\n";
    const auto path = std::filesystem::absolute(file);
    platform::Storage(path.parent_path()).writeText(path.filename().string(), text);
}

}  // namespace

int main(int argc, char** argv) {
    std::string resources, scenarioFile, updateRoot, updateKeys, stateFile, clientArgsFile;
    std::vector<std::string> overrides;
    bool controlStdin = false;
    bool lockstep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--control-stdin") {
            controlStdin = true;
        } else if (a == "--lockstep") {
            lockstep = true;
        } else if ((a == "--resources" || a == "--scenario" || a == "--update-root" || a == "--update-keys" ||
                    a == "--set" || a == "--state" || a == "--client-args") &&
                   i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--state")
                stateFile = v;
            else if (a == "--client-args")
                clientArgsFile = v;
            else if (a == "--resources")
                resources = v;
            else if (a == "--scenario")
                scenarioFile = v;
            else if (a == "--update-root")
                updateRoot = v;
            else if (a == "--update-keys")
                updateKeys = v;
            else
                overrides.push_back(v);
        } else {
            return usage();
        }
    }
    if (resources.empty() || (controlStdin && lockstep)) return usage();
    try {
        platform::Settings settings;
        settings.mergeFile(std::filesystem::path(resources) / platform::Settings::FILE_NAME, true);
        for (const auto& o : overrides) settings.applyOverride(o);

        devserver::Config config;
        config.gamePort = static_cast<int>(settings.getInt("devserver.gamePort", 0));
        config.listPort = static_cast<int>(settings.getInt("devserver.listPort", 0));
        config.httpPort = static_cast<int>(settings.getInt("devserver.httpPort", 0));
        config.statePath = stateFile;
        config.tablesPath = (std::filesystem::path(resources) / "zipfile" / "xmlfile.zip").string();
        config.tokenSalt = settings.getString("login.tokenSalt");
        config.timedPushes = settings.getBool("devserver.timedPushes", false);
        config.clockStart = settings.getDouble("devserver.clockStart", 0);
        config.vigourCost = static_cast<int>(settings.getInt("devserver.vigourCost", -1));
        config.worldBossOpen = settings.getBool("devserver.worldBossOpen", false);
        config.accountKeys = {settings.getString("accountApi.keySeed"), settings.getString("accountApi.ivSeed"),
                              settings.getString("accountApi.apkId")};
        if (scenarioFile.empty())
            scenarioFile =
                (std::filesystem::path(resources) / settings.getString("devserver.scenario", "devserver/scenario.json"))
                    .string();
        std::ifstream in(scenarioFile, std::ios::binary);
        if (!in) throw platform::IoError("cannot read the scenario " + scenarioFile);
        std::stringstream text;
        text << in.rdbuf();
        config.scenario = platform::Json::parse(text.str());
        if (!config.scenario.is_object()) throw platform::FormatError("the scenario is not a JSON object");
        config.scenarioDir = std::filesystem::path(scenarioFile).parent_path().string();
        devserver::applyIncludes(config.scenario, config.scenarioDir);
        devserver::applyFeatureSections(config.scenario, config.scenarioDir);
        // The hot update: the path of the update base, served from the folder the
        // build publishes beside the resource folder unless --update-root names one.
        const std::string base = settings.getString("web.updateBaseUrl");
        const std::size_t scheme = base.find("://");
        const std::size_t slash = scheme == std::string::npos ? std::string::npos : base.find('/', scheme + 3);
        if (slash != std::string::npos) config.updatePath = base.substr(slash);
        if (!config.updatePath.empty() && config.updatePath.back() != '/') config.updatePath += '/';
        config.updateRoot =
            !updateRoot.empty()
                ? updateRoot
                : (std::filesystem::path(resources) / ".." / "update-server" / config.updatePath.substr(1))
                      .lexically_normal()
                      .string();
        // The update statement is signed afresh for a few days with the
        // build's development key, so the one published at build time, which a
        // replay could hold an installation on, is never what is served.
        signUpdateStatement(config,
                            updateKeys.empty() ? std::filesystem::path(resources) / ".." / "updatepack-keys"
                                               : std::filesystem::path(updateKeys),
                            settings.getInt("devserver.updateStatementSeconds", kStatementSeconds));

        sigset_t mask;
        sigemptyset(&mask);
        sigaddset(&mask, SIGINT);
        sigaddset(&mask, SIGTERM);
        sigprocmask(SIG_BLOCK, &mask, nullptr);
        const int sfd = signalfd(-1, &mask, SFD_CLOEXEC | SFD_NONBLOCK);

        platform::SteadyClock steady;
        platform::ManualClock manual;
        platform::EventLoop loop(lockstep ? static_cast<platform::Clock&>(manual) : steady);
        platform::EventLoop::Scope scope(loop);
        loop.setFramesEnabled(false);
        devserver::DevServer server(loop, std::move(config));
        loop.watchFd(sfd, true, false, [&](short) { loop.stop(); });
        std::string controlText;
        platform::FdWatchId control = 0;
        if (controlStdin) {
            ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
            control = loop.watchFd(STDIN_FILENO, true, false, [&](short) {
                char buf[512];
                const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
                if (n <= 0) {
                    if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                        loop.unwatchFd(control);
                        control = 0;
                    }
                    return;
                }
                controlText.append(buf, static_cast<std::size_t>(n));
                for (std::size_t end; (end = controlText.find('\n')) != std::string::npos;
                     controlText.erase(0, end + 1))
                    server.control(controlText.substr(0, end));
                if (controlText.size() > 4096) controlText.clear();  // no line that long is a control line
            });
        }
        if (!clientArgsFile.empty()) writeClientArgs(clientArgsFile, server, settings.getString("web.updateBaseUrl"));
        std::cout << "devserver ready game=" << server.gamePort() << " list=" << server.listPort()
                  << " http=" << server.httpPort() << std::endl;
        if (lockstep)
            devserver::Lockstep(loop, server, std::cout).run(STDIN_FILENO, sfd);
        else
            loop.run();
        ::close(sfd);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "devserver: " << e.what() << "\n";
        return 1;
    }
}
