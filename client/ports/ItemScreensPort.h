#pragma once
// What the item tips read and change of the screens around them: the bag's
// shown team slot and the kinds whose first sale the player confirmed, the pet
// and skill screens' shown team slots and the life-soul screen's state. The
// shared data store keeps these for the screens
// (client/shareDataModule/ItemScreens) and the start-up provides it for the
// run; the item tips take it. A screen whose data does not exist answers
// "none" (nullopt, false).
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace GameLogic {
class Item;
}

namespace client {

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

class ItemScreensPort {
public:
    static constexpr std::string_view PORT_NAME = "item screens";
    virtual ~ItemScreensPort() = default;

    // The bag screen's shown team slot (curZhenweiIdx), or none when the
    // bag's data does not exist.
    virtual std::optional<int> bagTeamSlot() const = 0;
    // Whether the player confirmed the first sale of an item kind in the bag
    // (false without the bag's data), and that confirmation.
    virtual bool bagSaleConfirmed(int kind) const = 0;
    virtual void confirmBagSale(int kind) = 0;
    // The pet screen's and the skill screen's shown team slot, when open.
    virtual std::optional<int> petTeamSlot() const = 0;
    virtual std::optional<int> skillTeamSlot() const = 0;
    // The life-soul screen's state, or none when its data does not exist.
    virtual std::optional<LifeSoulState> lifeSoul() const = 0;
};

}  // namespace client
