#pragma once
// Game: created by QzMain::start. Records the network state, builds the
// display layers inside the game root, starts the facade (which registers the
// module manager and the core modules), follows the application's
// activation, deactivation and network changes, reads the application
// descriptor, and tears the game down in order. The device is the run's
// (DeviceServices); without one the game runs without activation handling and
// with an empty descriptor.
#include <cstdint>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace platform {
class Device;
class DisplayObjectContainer;
class Event;
}  // namespace platform

namespace client {

class Game {
public:
    // The picture under every layer (the main movie's).
    static constexpr std::string_view BACKDROP_SYMBOL = "StageBackdrop";

    explicit Game(platform::DisplayObjectContainer& container);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Closes the game-server connection, releases the battle pictures, closes
    // every module and takes the layers down. Once.
    void destroy();

    // The recorded network type: 0 none, 1 wifi, 2 mobile.
    std::int32_t netState() const { return _netState; }

private:
    void onActivate(platform::Event& event);
    void onDeactivate(platform::Event& event);
    void onNetworkChange(platform::Event& event);
    void removeDeviceListeners();
    void showBackdrop();

    std::int32_t _netState = 0;
    platform::Device* listening_ = nullptr;
    bool destroyed_ = false;
};

}  // namespace client
