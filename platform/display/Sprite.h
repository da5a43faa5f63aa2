#pragma once
// A container with its own vector graphics (drawn below its children).
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
    // Made on first use: most sprites (holders of other pieces) never draw.
    Graphics& graphics() {
        if (!graphics_) graphics_ = std::make_unique<Graphics>(this);
        return *graphics_;
    }
    const Graphics& graphics() const;

    // A sprite whose area replaces this one's for pointer hits (nullptr: own).
    const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<DisplayObject> area) { hitArea_ = std::move(area); }
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

protected:
    Rectangle contentBounds(bool withStrokes) const override {
        return graphics_ ? graphics_->bounds(withStrokes) : Rectangle{};
    }
    void renderContent(RenderContext& ctx) override {
        if (graphics_) graphics_->render(ctx);
    }
    const Graphics* vectorGraphics() const override { return graphics_.get(); }
    bool hitTestContent(const Point& local, bool shapeFlag) const override;

private:
    std::unique_ptr<Graphics> graphics_;
    std::shared_ptr<DisplayObject> hitArea_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace platform
