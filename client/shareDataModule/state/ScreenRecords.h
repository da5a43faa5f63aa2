#pragma once
// What the bag, pet, skill and life-soul screens keep in the shared data for
// the screens around them (the item tips read it): each record is written by
// its screen while that screen's data exists and is absent otherwise.
#include <memory>
#include <set>
#include <vector>

#include "client/GameLogic/Item/Item.h"

namespace shareDataModule {

// The bag screen's data.
struct RoleBagRecord {
    int curZhenweiIdx = 0;    // the team slot the bag shows (0 when opened without one)
    std::set<int> soldTypes;  // item kinds whose first sale the player confirmed; emptied when the bag closes
};

// One cell of a team slot on the life-soul screen.
struct LifeCellUnit {
    GameLogic::ItemPtr item;  // the soul in it, or none
    bool open = false;
};

// The life-soul screen's data.
struct LifeSoulRecord {
    int toReel = 0;     // team slot the screen shows
    int cellIndex = 0;  // cell of the soul last chosen in a cell
    int pickIndex = 0;  // index of the soul last chosen in the temporary bag
    bool isTempPkgBool = false;
    int size = 0;                                        // capacity of the soul bag
    std::vector<GameLogic::ItemPtr> itemVec;             // the souls in the bag
    std::vector<std::vector<LifeCellUnit>> lifeCellVec;  // per team slot, its cells in order
};

}  // namespace shareDataModule
