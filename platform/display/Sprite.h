#pragma once
// A container with its own vector graphics (drawn below its children).
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // A sprite whose area replaces this one's for pointer hits (nullptr: own).
    const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<DisplayObject> area) { hitArea_ = std::move(area); }
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

protected:
    Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
    void renderContent(RenderContext& ctx) override { graphics_.render(ctx); }
    const Graphics* vectorGraphics() const override { return &graphics_; }
    bool hitTestContent(const Point& local, bool shapeFlag) const override;

private:
    Graphics graphics_;
    std::shared_ptr<DisplayObject> hitArea_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace platform
