/*
 * Declares the display object that draws a picture, together with its smoothing and pixel snapping
 * settings. The setters ask for a redraw only when the value really differs.
 */
#pragma once
// Shows a BitmapData. Several bitmaps may share one picture.
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

enum class PixelSnapping { Never, Auto, Always };

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);
    PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping s);

protected:
    Rectangle contentBounds(bool withStrokes) const override;
    void renderContent(RenderContext& ctx) override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;

private:
    friend class BitmapData;
    // May be null. The bitmap shares ownership of the picture, while the picture lists its bitmaps
    // by raw pointer, so the two never keep each other alive.
    std::shared_ptr<BitmapData> data_;
    PixelSnapping snapping_;
    bool smoothing_;
};

}  // namespace platform
