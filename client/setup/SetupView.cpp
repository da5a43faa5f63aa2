/*
 * Turns the settings art into working controls for the two sound players and the logout.
 * initialize has to run before showPanel: it wraps the named buttons and looks up the text fields,
 * and without it showPanel finds nothing to update. showPanel, onMusic and onSound end in
 * showPair, which sets the two buttons of a pair to opposite visibility. The mute state lives in
 * the players and not in the view, so showPanel reads it again at each call.
 */
#include "client/setup/SetupView.h"

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/NetManager/NetManagerProxy.h"
#include "client/basic/Module.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace setup {

using utils::Module;
using utils::ModuleDefined;

namespace {
constexpr std::string_view kOpenMusic = "openMusicBtn";
constexpr std::string_view kCloseMusic = "closeMusicBtn";
constexpr std::string_view kOpenSound = "openSoundBtn";
constexpr std::string_view kCloseSound = "closeSoundBtn";

// Gives nullptr for a null container and for a child of another type, so callers test the result
// before using it.
template <class T>
std::shared_ptr<T> part(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}
}  // namespace

SetupView::SetupView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

SetupView::~SetupView() { destroy(); }

// Art that lacks the name is skipped without a button; later lookups of that name then give
// nullptr, which the other methods tolerate.
void SetupView::wrap(std::string_view name, std::function<void()> handler) {
    auto skin = part<platform::DisplayObjectContainer>(ui(), name);
    if (!skin) return;
    auto button = zek::TouchButton::overArt(skin);
    // The listener is keyed by this view so that destroy can take it off again. The handlers
    // capture a raw this and must not outlive the view.
    button->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                             [handler = std::move(handler)](platform::Event&) { handler(); });
    buttons_.emplace_back(std::string(name), button);
}

std::shared_ptr<zek::TouchButton> SetupView::button(std::string_view name) const {
    for (const auto& [n, b] : buttons_)
        if (n == name) return b;
    return nullptr;
}

void SetupView::initialize() {
    basic::BasicView::initialize();
    wrap(kOpenMusic, [this] { onMusic(true); });
    wrap(kCloseMusic, [this] { onMusic(false); });
    wrap(kOpenSound, [this] { onSound(true); });
    wrap(kCloseSound, [this] { onSound(false); });
    wrap("zhuxiaoBtn", [this] { onLogout(); });
    wrap("jiuyaoBtn", [this] { onLogout(); });
    // Both log-out buttons run the same handler. This one is hidden at the start, and no other
    // method of the view changes its visibility.
    if (auto second = button("jiuyaoBtn")) second->skin->setVisible(false);
    serverNameTf_ = part<platform::TextField>(ui(), "serverNameTf");
    version_ = part<platform::TextField>(ui(), "version");
    userNameTf_ = part<platform::TextField>(ui(), "userNameTf");
    useLvTf_ = part<platform::TextField>(ui(), "useLvTf");
}

// Each button offers the change, not the current state: while the music is muted, openMusicBtn is
// visible and closeMusicBtn is hidden.
void SetupView::showPair(std::string_view onName, std::string_view offName, bool muted) {
    if (auto b = button(onName)) b->skin->setVisible(muted);
    if (auto b = button(offName)) b->skin->setVisible(!muted);
}

void SetupView::showPanel() {
    if (serverNameTf_) serverNameTf_->setText(client::Const::serverName);
    if (version_) version_->setText(client::Const::sdkVersion);
    showPair(kOpenSound, kCloseSound, com::SoundManager::mute());
    showPair(kOpenMusic, kCloseMusic, com::BGMManager::mute());
}

// The button pair is set from the same value as the mute flag: on = true gives mute false and set
// type 1, and leaves closeMusicBtn showing.
void SetupView::onMusic(bool on) {
    com::BGMManager::setMute(!on);
    com::BGMManager::setSetType(on ? 1 : 0);
    if (on) {
        // A track still playing at volume 0 just becomes audible; a stopped one starts again.
        if (Module::HasMediator(ModuleDefined::MainUIMediator))
            com::SoundPlayer::playBackgroundMusic(ModuleDefined::MainUIMediator);
    } else {
        com::BGMManager::stop();
    }
    showPair(kOpenMusic, kCloseMusic, !on);
}

// Unlike onMusic, switching on starts nothing again; switching off also stops the sounds that are
// already playing.
void SetupView::onSound(bool on) {
    com::SoundManager::setMute(!on);
    com::SoundManager::setSetType(on ? 1 : 0);
    if (!on) com::SoundManager::stopAllSound();
    showPair(kOpenSound, kCloseSound, !on);
}

void SetupView::onLogout() {
    // Every kind of login ends here with the game's own logout; a social-network
    // account is also signed out of the network first.
    platform::logInfo("settings: the player logs out");
    // A debug run skips the outer logout, yet still sends the two notifications below.
    if (!client::Const::isDebug) client::ExtensionManager::instance().notify(client::ExtensionManager::LOGOUT_USERNAME);
    Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    Module::SendNotification(NetManager::NetManagerProxy::RECONNECT_SOCKET,
                             com::makeRecord({{"type", RECONNECT_TO_LOGIN}}));
}

// Listeners come off before their button is destroyed. The list is emptied at the end, so the
// destructor can call this again after an earlier call without touching a button twice.
void SetupView::destroy() {
    for (auto& [name, b] : buttons_) {
        b->removeEventListenersOf(this);
        b->destroy();
    }
    buttons_.clear();
}

}  // namespace setup
