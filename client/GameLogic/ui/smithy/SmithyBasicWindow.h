#pragma once
// SmithyBasicWindow: the base of the work panels that take one equipment (or
// gem, or life soul) in one slot. It owns the panel's art, the slot over the
// art child "equip_slot" (an item label of kind 1), a transparent drop area
// "dragArea" around the slot that the owning screen shows while it drags an
// item of its grid, and the drag of the slotted item out of the slot: a
// release anywhere but the drop area or the slot empties the slot, sends
// "event_drag_remove" with the slot and resets the panel.
#include <memory>
#include <string_view>

#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
class Stage;
}  // namespace platform

namespace GameLogic {

class ItemLabel;

class SmithyBasicWindow {
public:
    static constexpr std::string_view EVENT_DRAG_REMOVE = "event_drag_remove";

    explicit SmithyBasicWindow(std::shared_ptr<platform::DisplayObjectContainer> art);
    virtual ~SmithyBasicWindow();
    SmithyBasicWindow(const SmithyBasicWindow&) = delete;
    SmithyBasicWindow& operator=(const SmithyBasicWindow&) = delete;

    // Draws the drop area around the slot and adds it on top of the panel's
    // parent (call once, after the art has been added and placed).
    void addMask();
    // Empties the slot and hides the drop area; overrides clear their own
    // texts and buttons after calling it.
    virtual void reset();
    virtual void destroy();
    bool visible() const;
    void setVisible(bool v);
    void showDragArea(bool on);

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    ItemLabel* equipLabel() const { return equipLabel_.get(); }
    const std::shared_ptr<platform::Sprite>& dragArea() const { return dragArea_; }

protected:
    // The drag-out: listens for presses on the slot.
    virtual void registerListener();
    virtual void removeListener();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::Sprite> dragArea_;
    std::unique_ptr<ItemLabel> equipLabel_;

private:
    void onDown();
    void onMove();
    void onUp();
    void stopFollowing();

    platform::ListenerId downId_ = 0;
    IconDrag drag_;
    bool destroyed_ = false;
};

}  // namespace GameLogic
