#pragma once
// The real climbing tower for bench_render: the tower's sample art (the packed
// movie of the sample resources) with its map driven by the tower's own map
// (lostTower::ClimbTowerAni: six backdrop layers under one mask, two sets that
// take turns, the floor labels), on a stage, without the module framework
// around it. The screen's floor panel (lostTower::TowerInfoPanel) and the role
// bar's rank digits are set as the screen sets them, so their digit clips
// stand still as on the screen. The climber stands in as a ready picture in the avatar's place
// (its battle movie is not loaded here).
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {
class Stage;
}

namespace bench {

struct TowerScene {
    std::shared_ptr<void> keep;  // the art, the map and the loop they run on
    // Starts the next floor's climb: the map scrolls one floor in a second.
    std::function<void()> climb;
    // One frame of the climb (the tweens a thirtieth of a second on, then the
    // stage's tick); true while the climb's scroll goes on.
    std::function<bool()> frame;
    // Writes `value` on every floor label of the map (what climbs to that
    // floor would write there), and `resetFloor` puts the map back at floor 3.
    std::function<void(int value)> writeLabels;
    std::function<void()> resetFloor;
    // The map's window (its mask) on the stage.
    std::function<platform::Rectangle()> mapArea;
    // The quick climb's report (lostTower::QuickClimbTowerPanel over the
    // screen's "quick_report", its lines from "towerReport_tile") shown with
    // the reports of `floors` floors waiting, the last one lost.
    std::function<void(int floors)> startQuickReport;
    // Shows the report's next line as a walk does (the report starts again
    // once its last line is shown), then a frame's tick.
    std::function<void()> nextQuickLine;
};

// Loads the tower's movie from `resources` and puts the tower on the stage at floor 3.
TowerScene buildTowerScene(platform::Stage& stage, const std::string& resources);

}  // namespace bench
