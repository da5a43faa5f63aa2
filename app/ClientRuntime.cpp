/*
 * Builds the services of one client run, drives the loop and takes the services down again. The
 * constructor works upward from the clock and the loop to the stage host, because later services
 * are handed references to earlier ones, and the destructor releases them in the opposite order.
 * run() passes control to runForLength and does its saving afterwards, while the host still
 * exists. The free functions turn settings into configuration and throw FormatError for a wrong
 * shape, whereas saveWindowPlacement logs its failures and returns false.
 */
#include "app/ClientRuntime.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/media/AudioBackend.h"
#include "platform/storage/Storage.h"

namespace app {
namespace {

// One entry of "device.networkInterfaces".
platform::NetworkInterfaceInfo networkInterface(const platform::JsonValue& v, std::size_t index) {
    // Prefix for the messages below; the index counts from 0, so the first entry is "entry 0".
    const std::string where = "setting \"device.networkInterfaces\" entry " + std::to_string(index);
    if (!v.is_object()) throw platform::FormatError(where + " must be an object");
    platform::NetworkInterfaceInfo info;
    // An absent or null key leaves the field at its default; a value of another type is an error,
    // not converted.
    auto text = [&](const char* name, std::string& out) {
        const auto it = v.find(name);
        if (it == v.end() || it->is_null()) return;
        if (!it->is_string()) throw platform::FormatError(where + ": \"" + name + "\" must be text");
        out = it->get<std::string>();
    };
    text("name", info.name);
    text("hardwareAddress", info.hardwareAddress);
    if (const auto it = v.find("active"); it != v.end() && !it->is_null()) {
        if (!it->is_boolean()) throw platform::FormatError(where + ": \"active\" must be true or false");
        info.active = it->get<bool>();
    }
    // Catches an explicit "" as well as a name that was never filled in.
    if (info.name.empty()) throw platform::FormatError(where + " needs a \"name\"");
    return info;
}

}  // namespace

platform::Device::Config deviceConfigFromSettings(const platform::Settings& settings) {
    platform::Device::Config config;
    config.application.id = settings.getString("device.appId");
    config.application.version = settings.getString("device.appVersion");
    config.osName = settings.getString("device.osName");
    // The desktop's "screen" is the window.
    const platform::StageHostOptions window = platform::stageHostOptionsFromSettings(settings, true);
    config.screenWidth = window.width;
    config.screenHeight = window.height;
    // Absent and null both leave the field at its default, while an empty list is still assigned,
    // as a list of none.
    if (const platform::JsonValue* list = settings.find("device.networkInterfaces"); list && !list->is_null()) {
        if (!list->is_array()) {
            throw platform::FormatError("setting \"device.networkInterfaces\" must be null or a list");
        }
        std::vector<platform::NetworkInterfaceInfo> interfaces;
        for (std::size_t i = 0; i < list->size(); ++i) interfaces.push_back(networkInterface((*list)[i], i));
        config.networkInterfaces = std::move(interfaces);
    }
    return config;
}

platform::NativeScript nativeScriptFromSettings(const platform::Settings& settings) {
    const platform::JsonValue* script = settings.find("native.script");
    if (!script || script->is_null()) return {};
    try {
        // The setting is already parsed, but fromJson takes text, so the value is written out as
        // JSON again. Its FormatError is rethrown with the key in front, so the user can see which
        // setting to correct.
        return platform::NativeScript::fromJson(platform::Json::dump(*script));
    } catch (const platform::FormatError& e) {
        throw platform::FormatError(std::string("setting \"native.script\": ") + e.what());
    }
}

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset. No connection is tried, so true does
        // not promise that a window will open; the constructor handles that case.
        if (value && *value) return true;
    }
    return false;
}

bool saveWindowPlacement(const std::filesystem::path& storage, const platform::WindowPlacement& placement) {
    try {
        // Read as the start reads it: never through a link, never a FIFO.
        platform::JsonValue doc = platform::Settings::readStorageFile(storage);
        // A "window" that is missing or not an object is replaced by an empty one; otherwise its
        // other keys survive and only "placement" changes.
        if (!doc.contains("window") || !doc["window"].is_object()) doc["window"] = platform::JsonValue::object();
        doc["window"]["placement"] = platform::placementJson(placement);
        // Reached only after the existing file was read successfully, so a file that fails to
        // parse is not overwritten.
        platform::Storage(storage).writeText(platform::Settings::FILE_NAME, platform::Json::dump(doc, 2) + "\n");
        return true;
    } catch (const platform::FormatError& e) {
        platform::logWarning(std::string("window: the window's place is not saved: ") + e.what());
    } catch (const std::exception& e) {
        // Other failures also end as a warning, so a placement that cannot be saved does not cost
        // run() its screenshot or exit code.
        platform::logWarning(std::string("window: cannot save the window's place: ") + e.what());
    }
    return false;
}

ClientRuntime::ClientRuntime(const ClientOptions& options, const platform::Settings& settings)
    : options_(options), storage_(settings.getString("storage.root")) {
    // A local copy, because a missing display can turn it on; the code below goes by this value
    // and not by the option.
    bool headless = options.headless;
    if (!headless && !displayAvailable()) {
        platform::logInfo("no display found; running headless");
        headless = true;
    }

    if (headless && (options.frames || options.seconds)) {
        auto manual = std::make_unique<platform::ManualClock>();
        // clock_ holds only the base type, so the typed pointer is kept beside it. It does not own
        // the clock, and being non-null is what deterministic() reports.
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    } else {
        clock_ = std::make_unique<platform::SteadyClock>();
    }
    loop_ = std::make_unique<platform::EventLoop>(*clock_);
    // Virtual time waits for the answers of real servers that are on their way.
    if (manualClock_ != nullptr) loop_->setRealIoWait(settings.getDouble("app.virtualTimeIoWaitMs", 1000));
    scope_ = std::make_unique<platform::EventLoop::Scope>(*loop_);
    tweens_ = std::make_unique<platform::TweenManager>(*loop_);

    // Headless runs never touch the audio device; otherwise SDL2_mixer when a
    // device opens, else the null backend.
    sound_ = std::make_unique<platform::SoundSystem>(
        *loop_, headless ? platform::makeNullAudioBackend(*clock_) : platform::makeDefaultAudioBackend(*clock_));
    platform::logInfo(std::string("sound: ") + sound_->backend().name());

    device_ = std::make_unique<platform::Device>(deviceConfigFromSettings(settings));
    // The handler only stops the loop and drops the code it is given; run() asks the device for
    // the exit code afterwards.
    device_->setExitHandler([this](int) { loop_->stop(); });

    // When this is off, native_ stays null and nativeExtension() returns nullptr.
    if (settings.getBool("native.available", true)) {
        native_ = platform::NativeExtension::create(*loop_, platform::NativeExtension::BRIDGE_KIT_ID,
                                                    settings.getString("native.contextType"),
                                                    nativeScriptFromSettings(settings));
    }

    platform::StageHostOptions hostOptions = platform::stageHostOptionsFromSettings(settings, headless);
    // Headless frames are drawn only when a screenshot will show them.
    hostOptions.renderHeadless = !options.screenshot.empty();
    // The window's icon: the setting window.icon, a picture of the resource folder.
    if (const std::string icon = settings.getString("window.icon"); !icon.empty())
        hostOptions.iconFile = (std::filesystem::path(settings.getString("app.resources")) / icon).string();
    // Only IoError leads to the headless fallback; other errors leave the constructor, as does an
    // IoError when the run was headless already. The second attempt differs only in the headless
    // flag, so renderHeadless still lets a screenshot be drawn. Clock and sound were chosen
    // earlier and stay as they are.
    try {
        host_ = std::make_unique<platform::StageHost>(*loop_, hostOptions, device_.get());
    } catch (const platform::IoError& e) {
        if (headless) throw;
        platform::logWarning(std::string("cannot open the window (") + e.what() + "); running headless");
        hostOptions.headless = true;
        host_ = std::make_unique<platform::StageHost>(*loop_, hostOptions, device_.get());
    }
    platform::logInfo(host_->headless() ? "stage: headless" : "stage: window");
}

ClientRuntime::~ClientRuntime() {
    // The stage goes first (its objects may hold tweens and sounds), then the
    // services, then the loop.
    host_.reset();
    native_.reset();
    device_.reset();
    sound_.reset();
    tweens_.reset();
    scope_.reset();
    // clock_ is not reset here. It is declared before the loop, so it is destroyed after this
    // body, when the loop that refers to it is gone. Should the constructor throw, this body does
    // not run, and the declaration order of the members gives the same sequence.
    loop_.reset();
}

int ClientRuntime::run() {
    runForLength(options_, *loop_);
    platform::logInfo("stopped after " + std::to_string(loop_->frameCount()) + " frames");
    // Asks the host and not the options, so a run that fell back to headless does not overwrite
    // the player's placement. It comes before the screenshot because writeSnapshot can throw,
    // which would skip the save.
    if (!host_->headless() && !storage_.empty()) saveWindowPlacement(storage_, host_->placement());
    if (!options_.screenshot.empty()) {
        host_->writeSnapshot(options_.screenshot.string());
        platform::logInfo("screenshot written to " + options_.screenshot.string());
    }
    return device_->exitCode();
}

}  // namespace app
