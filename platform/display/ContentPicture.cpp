#include "platform/display/ContentPicture.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/CoverageMasks.h"
#include "platform/display/RenderContext.h"

namespace platform {

namespace {

// Larger contents are drawn directly (a long text's page).
constexpr double kMaxPixels = 1 << 18;

}  // namespace

struct ContentPicture::View : CoverageMasks::Entry {
    Matrix key;  // the device matrix without its whole-pixel translation
    Rectangle area;
    ColorTransform color;
    bool valid = false;
};

ContentPicture::ContentPicture() = default;
ContentPicture::~ContentPicture() = default;

void ContentPicture::invalidate() {
    if (view_) view_->valid = false;
}

bool ContentPicture::paint(RenderContext& ctx, const Rectangle& local, const std::function<void(cairo_t*)>& draw) {
    cairo_t* cr = ctx.cairo();
    CoverageMasks* store = ctx.coverageMasks();
    if (!store || ctx.softClips() > 0 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    const Matrix& m = ctx.matrix();
    // Turned or skewed, a glyph lands a pixel apart under another device
    // offset than the frame's: drawn directly.
    if (m.b != 0 || m.c != 0) return false;
    const double det = m.determinant();
    if (det == 0 || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return false;
    Rectangle device = m.transformRect(local);
    if (device.isEmpty()) return false;
    device.inflate(1, 1);
    const PicturePlace place = picturePlace(m, device);
    const Matrix& key = place.key;
    const Rectangle& area = place.area;
    if (area.isEmpty() || area.width * area.height > kMaxPixels) return false;
    if (!view_) view_ = std::make_unique<View>();
    View& v = *view_;
    // A picture another renderer made (the object was drawn on another
    // stage) is freed there: an object is drawn by one renderer at a time.
    if (v.store && v.store != store) v.store->drop(v);
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    if (v.valid && v.surface && v.key == key && v.area == area && v.color == ctx.colorTransform()) {
        store->touch(v);
    } else {
        v.valid = false;
        cairo_surface_t* picture = store->reserve(v, w, h, CAIRO_FORMAT_ARGB32);
        if (!picture) return false;
        cairo_t* pc = startPicture(picture, key, area, w, h);
        draw(pc);
        const bool drawn = endPicture(pc);
        cairo_surface_flush(picture);
        if (!drawn) return false;
        v.key = key;
        v.area = area;
        v.color = ctx.colorTransform();
        v.valid = true;
    }
    composePicture(cr, v.surface, place.ix + area.x, place.iy + area.y, w, h, ctx.knownClip());
    return true;
}

}  // namespace platform
