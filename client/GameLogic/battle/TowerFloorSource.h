#pragma once
// What a battle reads of the climbing tower: the floor reached, which the
// head-up display shows in a tower fight. The tower's data provides it for the
// run once the tower exists; without it a tower fight shows floor 0, the
// tower's value before its first floor state arrives.
#include <functional>
#include <string_view>

namespace battle {

struct TowerFloorSource {
    static constexpr std::string_view SERVICE_NAME = "tower floor";
    std::function<int()> curReachTowerLayer;
};

}  // namespace battle
