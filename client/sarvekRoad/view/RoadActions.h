#pragma once
// What the expedition road's panels reach outside themselves, handed down by
// the mediator: notifications, the spinner, warnings, icons, items and the
// player's own name, level and appearance. Tests give their own.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/GameLogic/ui/compent/ArtParts.h"

namespace GameLogic {
class Item;
class IClientBinProtocol;
}  // namespace GameLogic

namespace sarvekRoad {

namespace art = GameLogic::art;
using Container = std::shared_ptr<platform::DisplayObjectContainer>;

struct RoadPlayer {
    std::string name;
    int level = 0;
    int appr = 0;
};

struct RoadActions {
    std::function<void(std::string_view name, std::any body)> notify;
    std::function<void()> showLoading;
    std::function<void(int id)> warning;
    std::function<void(GameLogic::IClientBinProtocol& request)> send;
    std::function<void(int type, int stationId)> enterWar;
    std::function<void(std::string_view module)> openModule;
    // The player's own look; nullopt-like empty name and 0 appearance before the player exists.
    std::function<bool(RoadPlayer& out)> player;
    // A fighter template's appearance (0 when the configuration has no row).
    std::function<int(int fighterId)> fighterAppr;
    std::function<std::shared_ptr<GameLogic::Item>(int itemId, int count)> item;
    std::function<void(const Container& into, int creature, int kind)> creatureIcon;
    std::function<void(const Container& into)> clearIcon;
};

}  // namespace sarvekRoad
