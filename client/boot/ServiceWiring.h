#pragma once
// ServiceWiring: the one place where the start-up provides the run's services
// (platform/loop/Services.h) on the current loop, those of the framework's
// parts (the features make theirs in their descriptors). While an instance
// lives:
//
//  * the item and card slots' icons load through the icon services;
//  * web pages open through the device (which opens only http and https);
//  * buying vigour reads the VIP purchase limit from the VIP table and the
//    pay discount from the shared data store (looked up at each call: the
//    store registers long after start-up);
//  * debug mode puts the frame-rate and memory meter on the debug layer;
//  * the sound player is the run's "sound" port: the module framework
//    stops the effects, plays a mediator's music and stops the music through
//    it;
//  * sound cues are read from the resource folder, music tracks from the
//    storage mirror first, else from the resource folder;
//  * the loading panel shows a tip of the text table and waves its letters;
//  * module views wrap their close and question buttons in the UI kit's
//    touch button or normal button;
//  * the configuration archive's arrival runs the item preload and the
//    strengthening parser of the configuration tables;
//  * (wireAccountRoad) the login log and the loaders reach the HTTP client,
//    and the run's HTTP client and private storage are handed on to the
//    features that keep something there (client/ports/StartupHolds.h);
//  * the shared data store's player is the run's "player" port;
//  * the framework's parts that use the features' ports take them.
//
// The destructor withdraws every service again (the sending of the buy-vigour
// request keeps its default: the connection's mediator).
#include <filesystem>
#include <functional>
#include <memory>

#include "client/basic/ViewButton.h"

namespace platform {
class Device;
class DisplayObjectContainer;
class MovieClip;
class HttpClient;
class Keyring;
class Services;
class Settings;
class Storage;
}  // namespace platform

namespace GameLogic {
class McWaveAni;
class SystemStatsViewer;
}  // namespace GameLogic

namespace zek {
class NormalButton;
class TouchButton;
}  // namespace zek

namespace shareDataModule {
class ItemScreens;
class SharedPlayer;
}  // namespace shareDataModule

namespace com {
class ModuleSound;
}

namespace client {

class ClientRun;

// A module view's button driven by a touch button of the UI kit.
class TouchViewButton final : public basic::ViewButton {
public:
    TouchViewButton(std::shared_ptr<platform::DisplayObjectContainer> art, bool cacheAsBitmap,
                    std::function<void()> onClick);
    ~TouchViewButton() override;
    void setEnabled(bool on) override;
    void destroy() override;
    const std::shared_ptr<zek::TouchButton>& button() const { return button_; }

private:
    std::shared_ptr<zek::TouchButton> button_;
};

// A module view's close button driven by a normal button of the UI kit
// (it does not turn itself off on a click).
class NormalViewButton final : public basic::ViewButton {
public:
    NormalViewButton(std::shared_ptr<platform::MovieClip> art, std::function<void()> onClick);
    ~NormalViewButton() override;
    void setEnabled(bool on) override;
    void destroy() override;
    const std::shared_ptr<zek::NormalButton>& button() const { return button_; }

private:
    std::shared_ptr<zek::NormalButton> button_;
};

class ServiceWiring {
public:
    // Provides the services on the run; the run and the device must outlive
    // the wiring.
    ServiceWiring(ClientRun& run, platform::Device& device, const std::filesystem::path& resources = {});
    ~ServiceWiring();
    ServiceWiring(const ServiceWiring&) = delete;
    ServiceWiring& operator=(const ServiceWiring&) = delete;

    // The account road: the HTTP client and the private storage at
    // `storageRoot` (with the keyring of the setting storage.keyring) where
    // the login is remembered and the recent servers kept (none with an
    // empty root). `http` must outlive the wiring.
    void wireAccountRoad(const platform::Settings& settings, platform::HttpClient& http,
                         const std::filesystem::path& storageRoot);

    // The meter of the debug layer (nullptr until the layers are set up in
    // debug mode; the newest one when they are set up again).
    GameLogic::SystemStatsViewer* statsViewer() const { return stats_.get(); }

private:
    void waveLetters(platform::DisplayObjectContainer& letters, bool play);

    ClientRun& run_;
    platform::Services& services_;
    std::unique_ptr<GameLogic::SystemStatsViewer> stats_;
    // The wave of the loading panel's letters and the container it moves.
    std::unique_ptr<GameLogic::McWaveAni> wave_;
    const platform::DisplayObjectContainer* waveLetters_ = nullptr;
    // The private storage of the account road (remembered login, recent servers).
    std::unique_ptr<platform::Storage> storage_;
    // Where its secrets go: the desktop's keyring, or none (sealed files).
    std::unique_ptr<platform::Keyring> keyring_;
    // The player port over the shared data store.
    std::unique_ptr<shareDataModule::SharedPlayer> player_;
    // The item tips' view of the screens' records in the shared data store.
    std::unique_ptr<shareDataModule::ItemScreens> screens_;
    std::unique_ptr<com::ModuleSound> sound_;
};

}  // namespace client
