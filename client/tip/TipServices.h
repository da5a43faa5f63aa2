#pragma once
// What the item tips need of the screens around them: a service of the run
// (platform/loop/Services.h) that the start-up fills in
// client/boot/ServiceWiring.cpp (the screens' state from the shared data,
// TipScreens.h) and tests provide themselves. A call that is left empty stands
// for a screen that is not there: no bag data, no life-soul data, no pet or
// skill screen. The tutorial is the run's port (client/ports/TutorialPort.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class ByteArray;
}
namespace GameLogic {
class Item;
}

namespace tip {

// One cell of a team slot on the life-soul screen.
struct LifeSoulCell {
    std::shared_ptr<GameLogic::Item> item;  // the soul in it, or none
    bool open = false;
};

// What the tip actions read of the life-soul screen.
struct LifeSoulState {
    int toReel = 0;     // team slot the screen shows
    int cellIndex = 0;  // cell of the soul last chosen in a cell
    int pickIndex = 0;  // index of the soul last chosen in the temporary bag
    bool isTempPkgBool = false;
    int size = 0;       // capacity of the soul bag
    int itemCount = 0;  // souls in the bag
    // Per team slot, its cells in order.
    std::vector<std::vector<LifeSoulCell>> lifeCellVec;
};

struct TipServices {
    static constexpr std::string_view SERVICE_NAME = "item tips";

    // Sends one request on the game socket: its command id and body. The
    // socket drops it while it is not connected.
    std::function<void(std::int32_t cmdID, platform::ByteArray& body)> send;

    // The bag screen's data: its shown team slot (curZhenweiIdx), or none
    // when the bag's data does not exist.
    std::function<std::optional<int>()> bagTeamSlot;
    // The bag's list of item kinds whose first sale the player confirmed.
    std::function<bool(int kind)> bagSaleConfirmed;
    std::function<void(int kind)> confirmBagSale;
    // The pet screen's and the skill screen's shown team slot, when open.
    std::function<std::optional<int>()> petTeamSlot;
    std::function<std::optional<int>()> skillTeamSlot;
    // The life-soul screen's state, or none when its data does not exist.
    std::function<std::optional<LifeSoulState>()> lifeSoul;

    // The longest new name (in characters) the change-name panel sends.
    int renameMaxChars = 12;
};

}  // namespace tip
