#pragma once
// The real bag screen for bench_render: the bag's sample art (the packed movie
// of the sample resources) driven by the bag's own view over a full bag of
// 272 items (equipment of every gear place, materials, fighter cards,
// fragments) in the shared data store, on a stage, without the module
// framework around it. Icons are ready pictures added where the icon service
// puts them, as the icon loader does once an icon is loaded.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stage;
}

namespace bench {

struct BagScene {
    std::shared_ptr<void> keep;  // the store, the view and the loop they run on
    // The opening's work before its first frame: the screen built on its art
    // and put on the stage, page 1 and the sheet filled.
    std::function<void()> open;
    // Takes the screen off the stage and releases it.
    std::function<void()> close;
    // Turns to the next page (back to page 1 after the last).
    std::function<void()> turnPage;
    // The drag of the first slot's item: press, then moves of the pointer by
    // (dx, dy) each; release drops it back on its slot.
    std::function<void()> press;
    std::function<void(double dx, double dy)> moveBy;
    std::function<void()> release;
    // The icons put into slots so far (each slot an item fills loads one).
    std::function<long()> iconLoads;
};

// Loads the bag's movie from `resources` and fills the store; the screen is
// not open.
BagScene buildBagScene(platform::Stage& stage, const std::string& resources);

}  // namespace bench
