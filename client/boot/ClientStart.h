#pragma once
// ClientStart: what the executable needs to run the client's own start-up on
// a stage: the deployment's settings handed to the client's classes, the
// resource folder and the storage mirror for the path resolver, the HTTP
// client of the hot update and the login log, the archive manager wired to
// the configuration tables, the libraries' service hooks (ServiceWiring), the
// launcher movie (the progress symbol), and finally the boot class on the
// stage.
//
// Settings read: web.updateBaseUrl (the update base), update.signingPublicKey
// and update.signingPublicKeyFile (the archive signing key),
// update.maxVersionDistance (how far ahead a published version may be), storage.root,
// and those of Const, the bridge and the shared data store (their
// loadSettings).
#include <filesystem>
#include <memory>

#include "platform/native/NativeExtension.h"

namespace platform {
class Device;
class HttpClient;
class Movie;
class Settings;
class Stage;
}  // namespace platform

namespace basic {
class FeaturePorts;
}

namespace client {

class ClientRun;
class QzGame_tolvan;
class ServiceWiring;

class ClientStart {
public:
    // The launcher movie, beside the resource folder's other movies.
    static constexpr const char* LAUNCHER_MOVIE = "QzGame_tolvan";

    // Builds and starts everything on the current loop: first the run
    // (ClientRun), whose members take the settings. The launcher movie may be
    // missing (the boot then shows a plain progress text). Destroying it ends
    // the run: the boot class goes, the connections close, the facade core is
    // removed and the run's members go (the platform type with them), so a
    // client started again on the same loop starts afresh.
    ClientStart(const platform::Settings& settings, platform::Stage& stage, platform::Device& device,
                const std::filesystem::path& resources, platform::NativeScript nativeScript = {});
    ~ClientStart();
    ClientStart(const ClientStart&) = delete;
    ClientStart& operator=(const ClientStart&) = delete;

    QzGame_tolvan& boot() { return *boot_; }
    ClientRun& run() { return *run_; }

private:
    void start(const platform::Settings& settings, platform::Device& device, const std::filesystem::path& resources,
               platform::NativeScript nativeScript);
    // Ends the run (the destructor's work); also after a start that stopped
    // on the way, so its clean-up runs before the error is reported.
    void end();

    platform::Stage& stage_;
    std::unique_ptr<ClientRun> run_;
    std::unique_ptr<platform::HttpClient> http_;
    std::unique_ptr<ServiceWiring> wiring_;
    // The ports the feature modules provide (withdrawn before the wiring goes).
    std::unique_ptr<basic::FeaturePorts> featurePorts_;
    std::shared_ptr<platform::Movie> launcher_;
    std::shared_ptr<QzGame_tolvan> boot_;
};

}  // namespace client
