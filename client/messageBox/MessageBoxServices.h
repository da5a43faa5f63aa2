#pragma once
// What the message-box service reads of the battle engine.
#include <functional>
#include <string_view>

namespace messageBox {

struct MessageBoxServices {
    static constexpr std::string_view SERVICE_NAME = "message box battle state";
    // Whether a battle is being fought (BattleTrigger.fighting).
    std::function<bool()> fighting;
    // The kind of the running battle: 1 arena, 2 team dungeon, others any other.
    std::function<int()> battleKind;
};

}  // namespace messageBox
