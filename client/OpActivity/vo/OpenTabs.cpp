/*
 * Maps event ids to fixed tab slots and back through one table, and uses it to turn a list of open
 * events into tabs.
 */
#include "client/OpActivity/vo/OpenTabs.h"

#include <array>
#include <utility>

namespace OpActivity {

namespace {
// The position is the slot: 6016 has slot 0 and 6023 slot 15, so reordering the ids moves their
// tabs.
constexpr std::array<std::int32_t, 16> kSlots = {6016, 6014, 6011, 6009, 6015, 6003, 6010, 6004,
                                                 6002, 6017, 6018, 6019, 6020, 6021, 6022, 6023};
}

int getTabByOpenId(std::int32_t income) {
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        if (kSlots[i] == income) return static_cast<int>(i);
    return -1;
}

std::int32_t openIdOfTab(int slot) {
    return slot >= 0 && slot < static_cast<int>(kSlots.size()) ? kSlots[static_cast<std::size_t>(slot)] : 0;
}

std::vector<OpenTab> tabsOf(const std::vector<OpenEntry>& open) {
    std::vector<OpenTab> tabs;
    for (const auto& e : open) {
        const int slot = getTabByOpenId(e.income);
        if (slot < 0) continue;
        bool listed = false;
        // For a repeated event the first entry wins, and its red flag is the one kept.
        for (const auto& t : tabs) listed = listed || t.slot == slot;
        if (!listed) tabs.push_back({slot, e.income, e.red});
    }
    return tabs;
}

}  // namespace OpActivity
