#pragma once
// What the trial land's panels reach outside themselves, handed down by the
// mediator: the player's figures and team, the server's weekday, icons,
// boxes and the battle request. Tests give their own.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/ui/compent/ArtParts.h"

namespace GameLogic {
class Fighter;
class IClientBinProtocol;
}  // namespace GameLogic

namespace TrialLand {

class TrialPopup;

namespace art = GameLogic::art;

using Team = std::vector<std::shared_ptr<GameLogic::Fighter>>;
using Container = std::shared_ptr<platform::DisplayObjectContainer>;

struct TrialActions {
    std::function<int()> weekDay;  // 0 Sunday ... 6 Saturday, by the server clock
    std::function<int()> level;
    std::function<int()> vigour;
    std::function<int()> soul;
    std::function<int()> gold;
    std::function<Team()> team;  // the fighters of the team slots, in slot order
    std::function<void(std::string_view name, std::any body)> notify;
    std::function<void(int type, std::vector<std::any> params)> enterWar;
    // The side the next trial battle's attack countdown counts (the battle's
    // attackOrJurun: 0 blue, else red).
    std::function<void(int side)> countedSide;
    std::function<void(int id)> warning;
    std::function<void(GameLogic::IClientBinProtocol& request)> send;
    // The art symbol of the module's movie (nullptr when it has none).
    std::function<Container(std::string_view symbol)> symbol;
    std::function<int()> appearance;                // the player's own appearance
    std::function<void(int outcome)> outcomeSound;  // 0 won, otherwise lost or drawn
    // Box `id` with its parameters, a cancel button and `ok` on its OK.
    std::function<void(int id, std::vector<std::any> params, std::function<void()> ok)> box;
    std::function<std::string(int id)> uiTip;
    // The item's icon with its quality frame on `di` (either may be missing).
    std::function<void(const Container& into, const std::shared_ptr<platform::MovieClip>& di, int itemId)> itemIcon;
    std::function<void(const Container& into, int creature, int kind)> creatureIcon;
    std::function<void(const Container& into)> clearIcon;
    // The rules popup of these UiTips texts, built on top of the module's layer.
    std::function<std::shared_ptr<TrialPopup>(std::vector<int> tips)> openRules;
};

}  // namespace TrialLand
