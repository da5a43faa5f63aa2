/*
 * Places a shared picture in the display tree and keeps this object registered with the picture it
 * shows. The constructor, setBitmapData and the destructor pair addUser with removeUser, so a
 * pixel change in the picture reaches invalidate() here. Bounds, drawing and hit tests all read
 * the current picture, which may be null or disposed.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/RenderContext.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {
    if (data_) data_->addUser(this);
}

Bitmap::~Bitmap() {
    if (data_) data_->removeUser(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == data_) return;
    // The picture's list holds raw pointers, so the entry must go before data_ is replaced.
    if (data_) data_->removeUser(this);
    data_ = std::move(data);
    if (data_) data_->addUser(this);
    invalidate();
}

void Bitmap::setSmoothing(bool on) {
    if (on == smoothing_) return;
    smoothing_ = on;
    invalidate();
}

void Bitmap::setPixelSnapping(PixelSnapping s) {
    if (s == snapping_) return;
    snapping_ = s;
    invalidate();
}

Rectangle Bitmap::contentBounds(bool) const {
    if (!data_ || data_->disposed()) return {};
    return data_->rect();
}

void Bitmap::renderContent(RenderContext& ctx) {
    if (data_) ctx.drawBitmap(*data_, smoothing_, snapping_ != PixelSnapping::Never);
}

bool Bitmap::hitTestContent(const Point& local, bool) const { return contentBounds(false).contains(local); }

}  // namespace platform
