#pragma once
// The events screen's tabs: the fixed slot of each event id (getTabByOpenId)
// and the tab map built from an open-events list.
#include <cstdint>
#include <vector>

namespace OpActivity {

struct OpenTab {
    int slot = -1;
    std::int32_t income = 0;
    bool red = false;
};

// The slot of an event id; -1 for an id without a tab (6012, 6013, the wheels, any other).
int getTabByOpenId(std::int32_t income);
// The event of a slot; 0 for none.
std::int32_t openIdOfTab(int slot);

struct OpenEntry {
    std::int32_t income = 0;
    bool red = false;
};
// The tabs of an open-events list, in the list's order, one per event with a slot.
std::vector<OpenTab> tabsOf(const std::vector<OpenEntry>& open);

}  // namespace OpActivity
