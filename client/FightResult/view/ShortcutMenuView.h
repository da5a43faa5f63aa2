#pragma once
// The two improvement tips of the defeat panel, chosen from the player's team
// in a fixed order of preference, each with a go button that leaves the
// battle and opens the screen where the player can act on it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace FightResult {

struct FailTipData {
    int icon = 1;
    std::string title;
    std::string tips;
    int toUi = 0;
    int index = 0;
};

class ShortcutMenuView {
public:
    // Order of preference of the tips (by index).
    static constexpr std::array<int, 5> PREFERENCE = {1, 3, 4, 2, 5};

    ShortcutMenuView(std::shared_ptr<platform::DisplayObjectContainer> slot0,
                     std::shared_ptr<platform::DisplayObjectContainer> slot1);
    ~ShortcutMenuView() { release(); }

    // The indexes of the tips offered for these conditions (tip 1 first), in
    // order of preference, at most two.
    static std::vector<int> chooseTips(const std::array<bool, 5>& conditions);
    void showList();
    // The go button of slot 0 or 1.
    void go(int slot);
    void release();
    const std::vector<FailTipData>& offered() const { return offered_; }

private:
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 2> slots_;
    std::vector<FailTipData> offered_;
    bool released_ = false;
};

}  // namespace FightResult
