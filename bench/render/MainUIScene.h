#pragma once
// The real town screen for bench_render: the town's placeholder art (the
// packed movie of the sample resources), its map and bars built by the town's
// own view classes on a stage, without the module framework around them.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class Stage;
}  // namespace platform

namespace bench {

struct MainUIScene {
    std::shared_ptr<void> keep;       // the views and the loop they run on
    std::function<void()> idleFrame;  // one steady frame: glows turn, a red dot blinks
    // Holds the town's own animation still (true: the glows stop turning, the
    // walker stops, the playing timelines stop) or lets it go on where it was
    // (false); the stage's tick goes on either way.
    std::function<void(bool)> holdStill;
};

// Loads the movie at `moviePath` and builds the town on the stage.
MainUIScene buildMainUIScene(platform::Stage& stage, const std::string& moviePath);

// `copies` more instances of the town's art (its interface, far and near map),
// in one sprite, from the movie the town was built from (call after it).
std::shared_ptr<platform::DisplayObject> townArtCopies(int copies);

}  // namespace bench
