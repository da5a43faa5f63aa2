#pragma once
// The root of the display list: a fixed-size surface of stage pixels.
//
// The host (window or headless) feeds input into it, ticks it once per frame
// and has its renderer draw the changed area. The stage itself does not scale:
// the client scales its own root object.
//
// Frame tick: every object on the stage whose advanceFrame() hook has work
// (DisplayObject::setAdvances) gets it in display order (parents before
// children, bottom child first), then every display object with an
// "enterFrame" listener receives the event (objects on the stage in display
// order, then objects off the list: the trees off the list that hold a
// listener). Who takes part is settled as the tick starts: an "enterFrame"
// listener added during a tick hears the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/DirtyRegion.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// Modifier keys held during a pointer or key event.
struct KeyModifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);
    ~Stage() override;
    static std::shared_ptr<Stage> create(int width, int height) { return std::make_shared<Stage>(width, height); }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // The host changes the size (sends "resize"; everything is redrawn).
    void setSize(int width, int height);

    // Frames per second: 30 by default. Setting it tells the host, which ties
    // the loop's frame rate to it.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    void setFrameRateListener(std::function<void(double)> fn) { frameRateListener_ = std::move(fn); }

    // Background colour 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    // The object that receives keyboard and text input (nullptr: the stage).
    InteractiveObject* focus() const { return focus_; }
    // The object must be on this stage (otherwise the focus is cleared). Sends
    // "focusOut" and "focusIn".
    void setFocus(InteractiveObject* object);
    // Called with true when the focused object wants text input, false when not.
    void setTextInputListener(std::function<void(bool)> fn) { textInputListener_ = std::move(fn); }

    // --- input from the host; coordinates in stage pixels ---
    using Modifiers = KeyModifiers;
    void pointerMove(double x, double y, Modifiers mods = {});
    void pointerDown(double x, double y, Modifiers mods = {});
    void pointerUp(double x, double y, Modifiers mods = {});
    void pointerWheel(double x, double y, int delta, Modifiers mods = {});
    // The pointer left the stage (window lost the mouse).
    void pointerLeave();
    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, Modifiers mods = {});
    void keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0, Modifiers mods = {});
    void textInput(std::string_view utf8);
    // Application focus gained/lost: "activate"/"deactivate" to the stage.
    void activate();
    void deactivate();

    // The time source for double clicks (milliseconds); without one there are none.
    void setClock(std::function<double()> nowMs) { clock_ = std::move(nowMs); }
    // Two clicks on the same object (doubleClickEnabled) within this time and a
    // few pixels make a "doubleClick" after the second "click".
    static constexpr double DOUBLE_CLICK_MS = 500;

    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool pointerIsDown() const { return pointerDown_; }

    // The interactive object that a pointer event at the point would go to.
    InteractiveObject* hitTarget(double x, double y);

    // Runs one frame: advanceFrame hooks, then "enterFrame" events.
    void tick();
    std::uint64_t frameCount() const { return frames_; }
    // The frames whose advance hooks have all run: frameCount() less the one
    // under way while they run.
    std::uint64_t framesAdvanced() const { return advancing_ ? frames_ - 1 : frames_; }
    // How many objects took part in the last tick (advance hooks and
    // "enterFrame" listeners): what a still screen costs a frame.
    std::size_t lastTickSize() const { return lastTickSize_; }

    // --- redraw bookkeeping, for the renderer ---
    // Marks a stage area as needing redraw.
    void invalidateArea(const Rectangle& stageRect);
    // Moves the changed objects' areas into the dirty region and returns it;
    // display lists that lagged out of sight and have come into sight are
    // brought up to date first.
    DirtyRegion& collectDirty();
    DirtyRegion& dirty() { return dirty_; }
    bool needsRedraw() const { return !dirty_.empty() || !changed_.empty(); }

private:
    friend class DisplayObject;
    void queueChanged(DisplayObject* o);
    void forgetChanged(DisplayObject* o);
    void objectLeaving(DisplayObject* o);
    void dispatchPointer(std::string_view type, InteractiveObject* target, double x, double y, Modifiers mods,
                         InteractiveObject* related = nullptr, int delta = 0);
    void updateHover(Modifiers mods);
    struct Hit {
        bool geometry = false;                // something of the subtree is under the point
        InteractiveObject* target = nullptr;  // the object that takes the event
    };
    static Hit findTarget(DisplayObject& o, const Point& local);

    int width_;
    int height_;
    double frameRate_ = 30;
    std::uint32_t color_ = 0xFFFFFF;
    InteractiveObject* focus_ = nullptr;
    std::function<void(double)> frameRateListener_;
    std::function<void(bool)> textInputListener_;

    double pointerX_ = 0, pointerY_ = 0;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    std::weak_ptr<DisplayObject> hover_;
    std::weak_ptr<DisplayObject> pressed_;
    std::function<double()> clock_;
    std::weak_ptr<DisplayObject> lastClick_;
    double lastClickMs_ = 0, lastClickX_ = 0, lastClickY_ = 0;

    std::uint64_t frames_ = 0;
    bool advancing_ = false;                                // the advance hooks of frame frames_ run
    std::vector<std::shared_ptr<DisplayObject>> tickList_;  // reused every frame
    std::size_t lastTickSize_ = 0;
    // The ticking objects on the stage in display order, as the last tick
    // found them, while nothing changed which objects tick or their order
    // (tickStructure_ counts those changes; DisplayObject::tickOrderMayChange).
    std::vector<DisplayObject*> tickOrder_;
    std::uint64_t tickOrderAt_ = ~std::uint64_t{0};
    std::uint64_t tickStructure_ = 0;
    std::vector<DisplayObject*> tickRoots_;  // reused every frame
    std::vector<DisplayObject*> changed_;
    DirtyRegion dirty_;
    // The objects on this stage whose display list lags (DisplayObject::setLagging).
    std::vector<DisplayObject*> lagging_;
    // The lagging objects are all tested for sight when one joins them or the
    // sight may have changed (sightChanges_ moved on since `lagTestedAt_`);
    // in between, only those whose being unseen is not kept (`lagUnsure_`:
    // outside a mask, which moves without a word): unseen clips cost a
    // frame nothing while nothing moves.
    std::uint64_t lagTestedAt_ = ~std::uint64_t{0};
    bool lagJoined_ = false;
    std::vector<DisplayObject*> lagUnsure_;
    // Counts the changes that may bring such an object into sight: a move,
    // filters, a scroll window or a mask of it or of what holds it, its tree
    // joining a holder, listeners of "added" or "removed", the stage's size.
    std::uint64_t sightChanges_ = 0;
    std::vector<std::shared_ptr<DisplayObject>> inSight_;  // reused every frame
};

}  // namespace platform
