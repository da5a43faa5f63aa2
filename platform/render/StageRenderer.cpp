/*
 * Repaints the changed parts of a stage into a cairo image surface that lives from frame to frame.
 * A render matches the surface to the stage's size, collects the dirty areas, settles what the
 * backdrop does, turns the areas into a clip in frame pixels, then paints the background or the
 * backdrop and the children above it. A new size, a new scale or a drawing error marks the whole
 * stage dirty, since the old pixels can no longer be built upon.
 */
#include "platform/render/StageRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/CoverageMasks.h"
#include "platform/display/Painter.h"

namespace platform {

StageRenderer::StageRenderer(Stage& stage) : stage_(stage) { resize(); }

StageRenderer::~StageRenderer() {
    ctx_.reset();
    if (surface_) cairo_surface_destroy(surface_);
}

// The context goes before the surface it draws on, and the backdrop is dropped because it was
// taken at the old size.
void StageRenderer::resize() {
    backdrop_.drop(kept_);
    ctx_.reset();
    if (surface_) cairo_surface_destroy(surface_);
    // Rounds to the nearest pixel, halves upwards: a width of 801 at scale 0.5 gives 400.5, so
    // 401. The floor of 1 keeps an empty stage drawable. render() repeats this formula to notice a
    // resize, so the two must stay the same.
    width_ = std::max(1, static_cast<int>(std::lround(stage_.stageWidth() * scale_)));
    height_ = std::max(1, static_cast<int>(std::lround(stage_.stageHeight() * scale_)));
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw IoError("cannot allocate the stage frame");
    ctx_ = std::make_unique<RenderContext>(surface_, Matrix{}, RenderContext::Target::Frame);
    ctx_->setCoverageMasks(&masks_);
    stage_.dirty().addAll();
}

void StageRenderer::invalidateAll() { stage_.dirty().addAll(); }

void StageRenderer::setScale(double scale) {
    // Written as a negation so that NaN is refused along with zero and negative scales. An
    // unchanged scale returns early and keeps the frame.
    if (!(scale > 0) || !std::isfinite(scale) || scale == scale_) return;
    scale_ = scale;
    resize();
}

bool StageRenderer::render() {
    const int wantWidth = std::max(1, static_cast<int>(std::lround(stage_.stageWidth() * scale_)));
    const int wantHeight = std::max(1, static_cast<int>(std::lround(stage_.stageHeight() * scale_)));
    if (wantWidth != width_ || wantHeight != height_) resize();
    // Cleared before the early returns, so lastRegion() is empty after a call that drew nothing.
    last_.clear();
    if (!stage_.needsRedraw()) return false;
    DirtyRegion& region = stage_.collectDirty();
    if (region.empty()) return false;
    // Taking the backdrop draws the frame whole.
    const Matrix device(scale_, 0, 0, scale_, 0, 0);
    Backdrop::Use backdrop = backdrop_.plan(stage_, kept_, width_, height_, surface_, region.all());
    // A backdrop that would draw differently under another clip can't be reused for partial
    // redraws, so it is refused and this frame goes on with its changed areas.
    if (backdrop == Backdrop::Use::Take && !Painter::drawsAlikeUnderAnyClip(backdrop_, device)) {
        backdrop_.refuse(kept_);
        backdrop = Backdrop::Use::None;
    }
    // Must precede the copy into last_, which decides the clip.
    if (backdrop == Backdrop::Use::Take) region.addAll();
    if (scale_ == 1) {
        last_ = region;
    } else {
        // The stage's areas in frame pixels, one more pixel round each for the
        // edges' antialiasing at this resolution.
        last_.setBounds({0, 0, static_cast<double>(width_), static_cast<double>(height_)});
        if (region.all()) {
            last_.addAll();
        } else {
            for (std::size_t i = 0; i < region.size(); ++i) {
                Rectangle r = region[i];
                // At scale 1.5 the area (10, 20, 30, 40) becomes (15, 30, 45, 60), and (14, 29,
                // 47, 62) once inflated.
                Rectangle scaled(r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_);
                scaled.inflate(1, 1);
                last_.add(scaled);
            }
        }
    }
    // The region belongs to the stage, so it is emptied only after last_ has its copy.
    region.clear();

    cairo_t* cr = ctx_->cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < last_.size(); ++i) {
        Rectangle r = last_[i];
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr);
    // Known once: what is composed below takes it from here.
    std::array<Rectangle, DirtyRegion::kMaxRects + 1> rects;
    const std::size_t count = std::min(last_.size(), rects.size());
    for (std::size_t i = 0; i < count; ++i) rects[i] = last_[i];
    ctx_->readClip(rects.data(), count);
    const ClipBoxes clip = ctx_->knownClip();
    // The background, then the display list; or the backdrop, which holds
    // both up to the first thing that keeps changing, and the rest.
    std::size_t first = 0;
    // SOURCE replaces the previous frame's pixels inside the clip instead of blending with them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (backdrop == Backdrop::Use::DrawFrom) {
        composePicture(cr, backdrop_.surface(), 0, 0, width_, height_, clip);  // the frame's size: all of the clip
        // Children below this index are already in the backdrop's picture.
        first = backdrop_.path().front().next;
    } else {
        std::uint32_t c = stage_.color();
        // A colour of 0x336699 gives 0.2, 0.4 and 0.6.
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
        cairo_paint(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    Rectangle box = last_.boundingBox();
    ctx_->setState({Matrix{}, ColorTransform{}, box, clip.known, clip.within});
    Painter::Options options;
    options.region = &last_;
    options.record = true;
    options.kept = &kept_;
    options.recordScale = scale_;
    options.deviceScale = scale_;
    options.backdrop = &backdrop_;
    const auto& children = stage_.children();
    for (std::size_t i = first; i < children.size(); ++i) {
        // Taken before child i is painted, so the copy holds only what lies below it.
        if (backdrop_.reached(stage_, i)) backdrop_.take(cr);
        if (children[i]) Painter::paint(*ctx_, *children[i], device, ColorTransform{}, options);
    }
    backdrop_.finish(kept_);
    // The clip read above ends with the restore that follows, so the context must not go on using
    // it.
    ctx_->forgetClip();
    cairo_restore(cr);
    cairo_surface_flush(surface_);
    // A drawing error sticks to a cairo context: start the next frame afresh.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        logError(std::string("stage rendering failed: ") + cairo_status_to_string(cairo_status(cr)));
        ctx_ = std::make_unique<RenderContext>(surface_, Matrix{}, RenderContext::Target::Frame);
        ctx_->setCoverageMasks(&masks_);
        backdrop_.drop(kept_);
        stage_.dirty().addAll();
    }
    return true;
}

// Cairo stores colours multiplied by alpha; this divides them back out, rounding to nearest. With
// alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. Points outside the frame give 0.
std::uint32_t StageRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    // The stride counts bytes and may exceed width * 4, so the row is found on the byte pointer
    // before the cast.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                             static_cast<std::ptrdiff_t>(y) *
                                                                 cairo_image_surface_get_stride(surface_));
    std::uint32_t p = row[x];
    std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) return p;
    auto ch = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

void StageRenderer::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw IoError("cannot write the snapshot " + path);
}

}  // namespace platform
