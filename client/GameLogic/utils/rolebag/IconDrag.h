#pragma once
// The icon that follows the pointer while a player drags an item out of a
// grid cell: the stage's move and release listeners of one drag and a
// transparent square of the cell's size ("followSquare") that carries the
// dragged item's icon, put on the stage at the first move.
#include <functional>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class Sprite;
class Stage;
}  // namespace platform

namespace GameLogic {

// Whether the point (x, y) of `stage` lies within the bounds of `o`, which
// must be shown and on the stage: where a drag's release lands.
bool pointOn(const platform::DisplayObject* o, const platform::Stage* stage, double x, double y);

class IconDrag {
public:
    static constexpr double SIZE = 62;

    IconDrag();
    IconDrag(const IconDrag&) = delete;
    IconDrag& operator=(const IconDrag&) = delete;

    // Starts a drag on `stage` from a press on the cell whose top-left lies
    // at (originX, originY) on the stage; a drag still running is stopped
    // first. `onMove` and `onRelease` are called for the pointer's moves and
    // its release.
    void start(platform::Stage& stage, double originX, double originY, std::function<void()> onMove,
               std::function<void()> onRelease);
    // Puts the square under the pointer; true at the first move of a drag,
    // when the square goes onto the stage and wants its icon.
    bool move();
    // Takes the stage's listeners off.
    void unlisten();
    // Takes the listeners off, clears the icon and takes the square off the
    // stage. The drag's stage stays known until forget().
    void stop();
    void forget() { stage_ = nullptr; }

    platform::Stage* stage() const { return stage_; }
    // Where the pointer pressed, from the cell's top-left.
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }
    platform::Sprite& follower() const { return *follow_; }

private:
    std::shared_ptr<platform::Sprite> follow_;
    platform::Stage* stage_ = nullptr;
    platform::ListenerId moveId_ = 0, upId_ = 0;
    double offsetX_ = 0, offsetY_ = 0;
    bool shown_ = false;
};

}  // namespace GameLogic
