/*
 * Supplies the client's parts with functions and objects from one another through the run's
 * service registry, so that they need not know each other directly. The constructor registers what
 * needs only the device, the run and the resources; wireAccountRoad adds the entries that need the
 * network and private storage, and has to run before the login screen and the server list are
 * wired. Several entries hold bare pointers or capture this object, so the destructor takes them
 * out of the registry before the members they reach are destroyed.
 */
#include "client/boot/ServiceWiring.h"

#include <optional>
#include <string>

#include "client/DeviceServices.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/layers/LayerServices.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/MathextServices.h"
#include "client/GameLogic/utils/animate/Effects.h"
#include "client/GameLogic/utils/debug/DebugUi.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/basic/ViewButtonServices.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ConfigServices.h"
#include "client/com/sound/ModuleSound.h"
#include "client/com/sound/SoundSources.h"
#include "client/com/version/HttpLoadTransport.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/ItemScreensPort.h"
#include "client/ports/PlayerPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/StartupHolds.h"
#include "client/ports/StoryPort.h"
#include "client/ports/TutorialPort.h"
#include "client/run/ClientRun.h"
#include "client/shareDataModule/ItemScreens.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/SharedPlayer.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingServices.h"
#include "client/zek/components/NormalButton.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/settings/Settings.h"
#include "platform/storage/SecretService.h"
#include "platform/storage/Storage.h"

namespace client {

namespace {

// The music file of a track address: the storage copy when the hot update
// wrote one, else the packaged file; "" for a path that is not safe (the
// music then fails to open and is logged).
std::string resolveMusic(const std::string& file) {
    const auto resolved = com::LoadURL::resolvedFile(file);
    return resolved ? resolved->string() : std::string();
}

// The UI kit's button around a module view's art button; nullptr when the art
// is not of the shape the button needs (the view then listens for the art's
// own click).
std::shared_ptr<basic::ViewButton> wrapViewButton(const std::shared_ptr<platform::DisplayObject>& child,
                                                  basic::BasicView::ButtonKind kind, bool cacheAsBitmap,
                                                  std::function<void()> onClick) {
    // A normal button needs a movie clip, while a touch button accepts any container. The dynamic
    // casts yield null for other art and for a null child, so both cases end in nullptr, as does a
    // kind that is neither of the two.
    if (kind == basic::BasicView::ButtonKind::Normal) {
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child))
            return std::make_shared<NormalViewButton>(std::move(clip), std::move(onClick));
        return nullptr;
    }
    if (kind == basic::BasicView::ButtonKind::Touch) {
        if (auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child))
            return std::make_shared<TouchViewButton>(std::move(art), cacheAsBitmap, std::move(onClick));
    }
    return nullptr;
}

}  // namespace

// The listener is keyed with this wrapper's address, which is how destroy() finds it again.
// onClick is called without a test, so it must not be empty.
TouchViewButton::TouchViewButton(std::shared_ptr<platform::DisplayObjectContainer> art, bool cacheAsBitmap,
                                 std::function<void()> onClick)
    : button_(std::make_shared<zek::TouchButton>(std::move(art), nullptr, cacheAsBitmap)) {
    button_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                              [onClick = std::move(onClick)](platform::Event&) { onClick(); });
}

TouchViewButton::~TouchViewButton() = default;

void TouchViewButton::setEnabled(bool on) { button_->setEnabled(on); }

// The listener goes first, so a click raised while the button is being taken down no longer
// reaches onClick.
void TouchViewButton::destroy() {
    button_->removeEventListenersOf(this);
    button_->destroy();
}

// Listens for the button's own NormalButtonEvent::CLICK and not for the mouse click that the touch
// wrapper uses. The listener key works the same way, and onClick must not be empty here either.
NormalViewButton::NormalViewButton(std::shared_ptr<platform::MovieClip> art, std::function<void()> onClick)
    : button_(std::make_shared<zek::NormalButton>(std::move(art))) {
    button_->autoDisable = false;
    button_->addEventListener(zek::NormalButtonEvent::CLICK, platform::ListenerKey(this),
                              [onClick = std::move(onClick)](platform::Event&) { onClick(); });
}

NormalViewButton::~NormalViewButton() = default;

void NormalViewButton::setEnabled(bool on) { button_->setEnabled(on); }

// Same order as in the touch wrapper, but this kind of button is ended with dispose().
void NormalViewButton::destroy() {
    button_->removeEventListenersOf(this);
    button_->dispose();
}

// The functions registered here run later, when a feature calls them. What they capture by
// reference, such as the device, the tables and the registry, must therefore still exist at that
// time, not just during construction.
ServiceWiring::ServiceWiring(ClientRun& run, platform::Device& device, const std::filesystem::path& resources)
    : run_(run), services_(run.services()) {
    // Holds only the address of the device, which stays owned by the caller.
    services_.provide(std::make_shared<DeviceServices>(DeviceServices{&device}));
    services_.provide(GameLogic::makeIconServices());

    auto pages = std::make_shared<GameLogic::WebPageServices>();
    // The second argument of openUrl is dropped; only the address reaches the device.
    pages->openUrl = [&device](const std::string& url, const std::string&) { device.openURL(url); };
    services_.provide(std::move(pages));

    auto vigour = std::make_shared<GameLogic::VigourServices>();
    vigour->maxBuyVigourTime = [](int vip) -> std::optional<int> {
        const auto vo = shareDataModule::ShareDataProxy::getVipVOByLevel(vip);
        // An unknown VIP level gives nullopt, which callers can tell apart from a real limit of 0.
        // The level is looked up on each call, so the answer follows the shared data.
        if (!vo) return std::nullopt;
        return vo->maxBuyVigourTime;
    };
    services_.provide(std::move(vigour));

    auto layers = std::make_shared<GameLogic::LayerServices>();
    layers->debugOverlay = [this](platform::DisplayObjectContainer& debugLayer) {
        // The viewer belongs to this object. A second call replaces the earlier viewer with one on
        // the new layer.
        stats_ = std::make_unique<GameLogic::SystemStatsViewer>(debugLayer);
    };
    services_.provide(std::move(layers));

    // The framework's parts that reach the ports of the features (the feature
    // modules say so in their descriptors).
    auto& ports = services_.ensure<platform::Ports>();
    // Each part is entered under its own name, so a port used by three parts is taken three times.
    // A new user of a port needs its name added to the matching list.
    for (const char* taker : {"the module manager", "the connection", "the shared data"})
        ports.take<client::BattleFlowPort>(taker);
    ports.take<client::StoryPort>("the shared data");
    // The sound player's module calls: the module framework's close, the
    // module manager's music, the connection's logout and the loading panel.
    sound_ = std::make_unique<com::ModuleSound>();
    // The port gets a reference and sound_ keeps the ownership; player_ and screens_ below work
    // alike. The objects must stay in place until the destructor withdraws them.
    ports.provide<client::SoundPort>(*sound_);
    for (const char* taker : {"the module framework", "the module manager", "the connection", "the loading panel"})
        ports.take<client::SoundPort>(taker);
    // The player of the shared data store, for the result screen and the battle.
    player_ = std::make_unique<shareDataModule::SharedPlayer>();
    ports.provide<client::PlayerPort>(*player_);
    screens_ = std::make_unique<shareDataModule::ItemScreens>();
    ports.provide<client::ItemScreensPort>(*screens_);
    // TutorialPort, like BattleFlowPort and StoryPort above, is only taken here; this class
    // provides no object for it.
    for (const char* taker : {"the module manager", "the shared data"}) ports.take<client::TutorialPort>(taker);
    ports.take<client::PlayerPort>("the vigour purchase");

    auto sources = std::make_shared<com::SoundSources>();
    // With an empty path the folder keeps the default that SoundSources gives it.
    if (!resources.empty()) sources->resourceFolder = resources.string();
    sources->musicPath = resolveMusic;
    services_.provide(std::move(sources));

    auto buttons = std::make_shared<basic::ViewButtonServices>();
    buttons->wrap = wrapViewButton;
    services_.provide(std::move(buttons));

    auto loading = std::make_shared<utils::LoadingServices>();
    loading->loadingTipText = [](int index) { return utils::CommonUtils::GetLoading(index)->notice; };
    // Captures this, so the entry must leave the registry before wave_ is destroyed; the
    // destructor keeps that order.
    loading->waveAnimation = [this](platform::DisplayObjectContainer& letters, bool play) {
        waveLetters(letters, play);
    };
    services_.provide(std::move(loading));

    // The configuration tables read the archive manager's documents.
    auto config = std::make_shared<com::ConfigServices>();
    // The capture refers to the run's tables and not to this object, so the tables must outlive
    // the entry.
    config->preLoadItemXml = [&tables = run_.tables()](std::function<void()> done) { tables.preLoadItemXml(done); };
    config->parserQianghuaConfig = [&tables = run_.tables()](const com::ConfigServices::Doc& doc) {
        tables.parserQianghuaConfig(doc);
    };
    // The campaign store is the campaign screen's, made when the features
    // are wired: found when the table arrives.
    config->preloadMystical = [&services = services_](const com::ConfigServices::Doc& doc, std::function<void()> done) {
        auto* store = services.lookup<GameLogic::NormalRaidManager>();
        // Without a store the table is skipped, yet done() is still called; otherwise a loader
        // waiting for it would never go on.
        if (!store) {
            done();
            return;
        }
        GameLogic::preloadCampaignTable(*store, doc, done);
    };
    services_.provide(std::move(config));
}

void ServiceWiring::wireAccountRoad(const platform::Settings& settings, platform::HttpClient& http,
                                    const std::filesystem::path& storageRoot) {
    // The login screen and the server list make what they keep over these
    // when they are wired.
    auto holds = std::make_shared<StartupHolds>(StartupHolds{&http, nullptr, nullptr});
    // Registered while storage and keyring are still null. The pointer is shared, so the two
    // assignments at the end of this method reach the registered object as well.
    services_.provide(holds);
    services_.provide(std::make_shared<GameLogic::LoginLogServices>(GameLogic::LoginLogServices{&http}));
    services_.provide(com::makeHttpLoadServices(http));
    // Returning here leaves the network entries in place and both storage pointers null, so users
    // of the holds have to test them before use.
    if (storageRoot.empty()) {
        platform::logWarning("start-up: no private storage (storage.root); the login and recent servers are not kept");
        return;
    }
    storage_ = std::make_unique<platform::Storage>(storageRoot);
    // The path is made absolute and then normalised, so different spellings of one folder give the
    // same text: in the working folder /srv, both "store" and "a/../store" become "/srv/store".
    // Symbolic links are not resolved by this.
    keyring_ = platform::chooseKeyring(settings.getString("storage.keyring", "auto"), "velmora",
                                       std::filesystem::absolute(storageRoot).lexically_normal().string());
    // Bare pointers; storage_ and keyring_ own the objects. The destructor body withdraws the
    // holds, and the members are destroyed only after that body ends.
    holds->storage = storage_.get();
    holds->keyring = keyring_.get();
}

ServiceWiring::~ServiceWiring() {
    // The ports are withdrawn by reference to the objects behind them, so this block must stay
    // ahead of the resets of player_ and screens_.
    if (auto* ports = services_.lookup<platform::Ports>()) {
        ports->withdraw<client::PlayerPort>(*player_);
        ports->withdraw<client::ItemScreensPort>(*screens_);
        ports->withdraw<client::SoundPort>(*sound_);
    }
    player_.reset();
    screens_.reset();
    // Each service provided by the constructor or wireAccountRoad has its withdrawal here, the
    // constructor's in reverse order. A newly provided service needs a line of its own.
    services_.withdraw<StartupHolds>();
    services_.withdraw<GameLogic::LoginLogServices>();
    services_.withdraw<com::HttpLoadServices>();
    services_.withdraw<com::ConfigServices>();
    services_.withdraw<utils::LoadingServices>();
    services_.withdraw<basic::ViewButtonServices>();
    services_.withdraw<com::SoundSources>();
    services_.withdraw<GameLogic::LayerServices>();
    services_.withdraw<GameLogic::VigourServices>();
    services_.withdraw<GameLogic::WebPageServices>();
    services_.withdraw<GameLogic::IconServices>();
    services_.withdraw<DeviceServices>();
    // Comes after LoadingServices and LayerServices are withdrawn, because their functions write
    // to wave_ and stats_ through this object.
    wave_.reset();
    stats_.reset();
}

// One wave serves all callers, and the latest container to play owns it. After play on A and then
// on B, a stop for A changes nothing and B goes on moving.
void ServiceWiring::waveLetters(platform::DisplayObjectContainer& letters, bool play) {
    if (!play) {
        if (wave_ && waveLetters_ == &letters) wave_->stop();
        return;
    }
    // Playing the same container again reuses its wave; only a different container causes a new
    // one to be made.
    if (!wave_ || waveLetters_ != &letters) {
        // The wave keeps the letters' container alive while it moves them; a
        // container that is not shared gets no wave.
        auto shared = std::static_pointer_cast<platform::DisplayObjectContainer>(letters.weak_from_this().lock());
        if (!shared) return;
        wave_ = std::make_unique<GameLogic::McWaveAni>(std::move(shared));
        // Only the address is kept, for comparison. It cannot pass to another container while the
        // wave stands, since the wave keeps this one alive.
        waveLetters_ = &letters;
    }
    wave_->play();
}

}  // namespace client
