#pragma once
// A display object that only draws vector graphics (not a pointer target
// itself: hits on it go to its container).
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

class Shape : public DisplayObject {
public:
    Shape() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
    void renderContent(RenderContext& ctx) override { graphics_.render(ctx); }
    const Graphics* vectorGraphics() const override { return &graphics_; }
    bool hitTestContent(const Point& local, bool shapeFlag) const override;

private:
    Graphics graphics_;
};

}  // namespace platform
