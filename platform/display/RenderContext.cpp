/*
 * Draws bitmaps and resolves colours through cairo under a current matrix, colour transform and
 * clip, and lends out off-screen layers. Drawing goes to cr_, which is the context's own cairo_t
 * until swapCairo redirects it, so each cairo call here acts on whichever target is current.
 * setState changes only the fields, and cairo's matrix follows when applyMatrix is called. The
 * clip boxes belong to the cairo context they were read from, and acquireLayer must come before
 * drawing into a layer at that depth.
 */
#include "platform/display/RenderContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"

namespace platform {

namespace {

// The finite checks matter because a NaN determinant also compares unequal to zero. A singular
// matrix given to cairo puts its context into an error state that stays, and all later drawing on
// it would be lost.
bool usableTransform(const Matrix& m) {
    double det = m.determinant();
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

RenderContext::RenderContext(cairo_surface_t* target, const Matrix& device, Target kind)
    : target_(target), matrix_(device), pictures_(kind == Target::Picture ? 1 : 0) {
    // The context made here is kept apart from cr_, so that the destructor frees it even while
    // drawing is redirected to a layer.
    ownCr_ = cairo_create(target_);
    cr_ = ownCr_;
    width_ = cairo_image_surface_get_width(target_);
    height_ = cairo_image_surface_get_height(target_);
    clip_ = {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    clipBoxes_.reserve(32);  // a frame's changed area holds a few: no allocation from frame to frame
}

RenderContext::~RenderContext() {
    // Each layer goes in the order context, surface, memory, because the surface points into the
    // pixels that memory owns.
    for (Layer& l : layers_) {
        if (l.cr) cairo_destroy(l.cr);
        if (l.surface) cairo_surface_destroy(l.surface);
        if (l.memory) cairo_surface_destroy(l.memory);
    }
    cairo_destroy(ownCr_);
}

void RenderContext::setState(const State& s) {
    matrix_ = s.matrix;
    color_ = s.color;
    clip_ = s.clip;
    clipKnown_ = s.clipKnown;
    clipWithin_ = s.clipWithin;
}

// Tries to take the rectangles as they are and falls back to reading cairo's own clip. More
// rectangles than the reserved capacity also fall back, which keeps assign from allocating. Boxes
// {0,0,10,10} and {5,5,10,10} overlap and so go to cairo.
bool RenderContext::readClip(const Rectangle* rects, std::size_t count) {
    bool disjoint = count <= clipBoxes_.capacity();
    for (std::size_t i = 0; disjoint && i < count; ++i) {
        const Rectangle& r = rects[i];
        for (double v : {r.x, r.y, r.width, r.height}) disjoint = disjoint && v == std::floor(v) && std::abs(v) < 1e9;
        for (std::size_t j = 0; disjoint && j < i; ++j) disjoint = !r.intersects(rects[j]);
    }
    if (!disjoint) return readClip();
    forgetClip();
    clipBoxes_.assign(rects, rects + count);
    clipOf_ = cr_;
    clipKnown_ = true;
    clipWithin_ = {};
    // clipWithin_ starts as the box around all the parts: {0,0,10,10} and {20,0,5,5} give
    // {0,0,25,10}.
    for (const Rectangle& r : clipBoxes_) clipWithin_ = clipWithin_.unionWith(r);
    return true;
}

bool RenderContext::readClip() {
    forgetClip();
    clipBoxes_.clear();
    cairo_matrix_t user;
    cairo_get_matrix(cr_, &user);
    // cairo reports clip rectangles in user space, so under the identity matrix they come back in
    // target pixels. The user matrix is put back straight after.
    cairo_identity_matrix(cr_);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr_);
    cairo_set_matrix(cr_, &user);
    // The status is an error when the clip can't be expressed as rectangles. An empty list that
    // succeeds is a known clip that lets nothing through.
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        for (double v : {r.x, r.y, r.width, r.height}) whole = whole && v == std::floor(v) && std::abs(v) < 1e9;
        if (whole) clipBoxes_.emplace_back(r.x, r.y, r.width, r.height);
    }
    cairo_rectangle_list_destroy(list);
    if (!whole) {
        // Boxes gathered before the first fractional one are dropped, and the clip stays unknown
        // as forgetClip left it.
        clipBoxes_.clear();
        return false;
    }
    clipOf_ = cr_;
    clipKnown_ = true;
    clipWithin_ = {};
    for (const Rectangle& r : clipBoxes_) clipWithin_ = clipWithin_.unionWith(r);
    return true;
}

void RenderContext::applyMatrix() const {
    // With an unusable matrix cairo keeps the one it had.
    if (!usableTransform(matrix_)) return;
    cairo_matrix_t m;
    cairo_matrix_init(&m, matrix_.a, matrix_.b, matrix_.c, matrix_.d, matrix_.tx, matrix_.ty);
    cairo_set_matrix(cr_, &m);
}

void RenderContext::setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha) const {
    const Rgba c = sourceColor(rgb, alpha);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Works on the 0 to 255 scale, as the offsets do, then clamps and scales to 0 to 1. Alpha 0.5 with
// multiplier 1 and offset 51 gives 127.5 + 51 = 178.5, so 0.7. The result is not premultiplied,
// which is what cairo_set_source_rgba expects.
Rgba RenderContext::sourceColor(std::uint32_t rgb, double alpha) const {
    const ColorTransform& ct = color_;
    auto ch = [](double v) { return std::clamp(v, 0.0, 255.0) / 255.0; };
    double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return {ch(r * ct.redMultiplier + ct.redOffset), ch(g * ct.greenMultiplier + ct.greenOffset),
            ch(b * ct.blueMultiplier + ct.blueOffset), ch(alpha * 255.0 * ct.alphaMultiplier + ct.alphaOffset)};
}

void RenderContext::drawBitmap(const BitmapData& bitmap, bool smoothing, bool snap) {
    if (bitmap.disposed() || !usableTransform(matrix_)) return;
    const Matrix& m = matrix_;
    const ColorTransform& ct = color_;
    bool tinted = !ct.isAlphaOnly();
    // A tinted pattern already carries the whole transform, so its alpha must not be applied again
    // here.
    double alpha = tinted ? 1.0 : ct.alphaMultiplier;
    if (alpha <= 0) return;
    const double w = bitmap.width(), h = bitmap.height();
    cairo_save(cr_);
    bool axis = m.b == 0 && m.c == 0 && std::abs(std::abs(m.a) - 1) < 1e-9 && std::abs(std::abs(m.d) - 1) < 1e-9;
    if (axis) {
        // Fast path: an untransformed blit of the (mirrored) picture.
        bool mx = m.a < 0, my = m.d < 0;
        // A mirrored picture extends to the left of or above its origin: with a = -1, tx = 100 and
        // w = 40 it covers 60 to 100, so ox is 60.
        double ox = mx ? m.tx - w : m.tx, oy = my ? m.ty - h : m.ty;
        if (snap) ox = std::round(ox), oy = std::round(oy);
        cairo_pattern_t* p = bitmap.pattern(mx, my, tinted ? &ct : nullptr);
        cairo_matrix_t pm;
        cairo_matrix_init_translate(&pm, -ox, -oy);
        cairo_pattern_set_matrix(p, &pm);
        // At a whole position each frame pixel falls on exactly one picture pixel, so there is
        // nothing to interpolate.
        bool whole = ox == std::floor(ox) && oy == std::floor(oy);
        cairo_pattern_set_filter(
            p, whole || !(smoothing || forceSmoothing_) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_identity_matrix(cr_);
        cairo_set_source(cr_, p);
        cairo_rectangle(cr_, ox, oy, w, h);
        if (alpha >= 1) {
            cairo_fill(cr_);
        } else {
            // A fill takes no opacity, so the rectangle becomes a clip for the paint. The
            // cairo_restore at the end removes it.
            cairo_clip(cr_);
            cairo_paint_with_alpha(cr_, alpha);
        }
    } else {
        cairo_pattern_t* p = bitmap.pattern(false, false, tinted ? &ct : nullptr);
        // The picture's pixel under each frame pixel is found from the inverse
        // matrix in 16.16 fixed point, stepped from pixel to pixel along a row
        // from where the drawn area starts: with the inverse on that grid
        // already, each frame pixel finds the same one wherever the area starts.
        cairo_matrix_t inverse;
        cairo_matrix_init(&inverse, m.a, m.b, m.c, m.d, m.tx, m.ty);
        if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) {
            // Balances the cairo_save above, which the early return would otherwise leave open.
            cairo_restore(cr_);
            return;
        }
        for (double* v : {&inverse.xx, &inverse.yx, &inverse.xy, &inverse.yy, &inverse.x0, &inverse.y0})
            *v = std::round(*v * 65536) / 65536;
        cairo_pattern_set_matrix(p, &inverse);
        cairo_pattern_set_filter(p, smoothing || forceSmoothing_ ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        // The pattern matrix maps frame pixels to picture pixels, so the source has to be set
        // under the identity matrix.
        cairo_identity_matrix(cr_);
        cairo_set_source(cr_, p);
        // A turned picture's edges are rasterised whole into a coverage mask
        // first: cairo rasterises a slanted edge a few levels differently
        // under another clip.
        double x = 0, y = 0;
        cairo_surface_t* mask = m.b != 0 || m.c != 0 ? edgeMask(w, h, alpha, x, y) : nullptr;
        if (mask) {
            cairo_mask_surface(cr_, mask, x, y);
            cairo_surface_destroy(mask);
        } else {
            // cairo transforms path points as they are added, so the box keeps its place when the
            // matrix is reset after it.
            applyMatrix();
            cairo_rectangle(cr_, 0, 0, w, h);
            cairo_identity_matrix(cr_);
            if (alpha >= 1) {
                cairo_fill(cr_);
            } else {
                cairo_clip(cr_);
                cairo_paint_with_alpha(cr_, alpha);
            }
        }
    }
    cairo_restore(cr_);
}

namespace {
// The largest turned picture whose edges are rasterised whole (4 M pixels).
constexpr double kMaxEdgeMaskPixels = 1 << 22;
}  // namespace

// Uses the same area and limit as edgeMask, and the two must change together. A 2048 x 2048 area
// is exactly the limit and still counts as whole.
bool RenderContext::turnedEdgesWhole(const Matrix& m, double w, double h) {
    const Rectangle area = m.transformRect({0, 0, w, h}).roundedOut();
    return area.isEmpty() || area.width * area.height <= kMaxEdgeMaskPixels;
}

// The caller owns the returned surface and must destroy it. x and y are written only on success.
cairo_surface_t* RenderContext::edgeMask(double w, double h, double alpha, double& x, double& y) const {
    const Matrix& m = matrix_;
    const Rectangle area = m.transformRect({0, 0, w, h}).roundedOut();
    if (area.isEmpty() || area.width * area.height > kMaxEdgeMaskPixels) return nullptr;
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(area.width), static_cast<int>(area.height));
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return nullptr;
    }
    cairo_t* mc = cairo_create(mask);
    cairo_matrix_t cm;
    // Shifts the drawing so that the area's top left corner lands on the mask's pixel (0, 0).
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx - area.x, m.ty - area.y);
    cairo_set_matrix(mc, &cm);
    cairo_rectangle(mc, 0, 0, w, h);
    cairo_set_source_rgba(mc, 0, 0, 0, alpha);
    cairo_fill(mc);
    const bool drawn = cairo_status(mc) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(mc);
    if (!drawn) {
        cairo_surface_destroy(mask);
        return nullptr;
    }
    cairo_surface_flush(mask);
    x = area.x;
    y = area.y;
    return mask;
}

// Depth 1 uses the first slot. Acquiring the same depth again destroys its previous context and
// surface, so a layer must be composed before its depth is reused.
RenderContext::Layer& RenderContext::acquireLayer(int depth, const Rectangle& area) {
    if (static_cast<int>(layers_.size()) < depth) layers_.resize(static_cast<std::size_t>(depth));
    Layer& l = layers_[static_cast<std::size_t>(depth - 1)];
    Rectangle a = area.roundedOut();
    int w = std::max(1, static_cast<int>(a.width)), h = std::max(1, static_cast<int>(a.height));
    if (l.cr) cairo_destroy(l.cr), l.cr = nullptr;
    if (l.surface) cairo_surface_destroy(l.surface), l.surface = nullptr;
    if (!l.memory || l.width < w || l.height < h) {
        if (l.memory) cairo_surface_destroy(l.memory);
        // Each side grows on its own: 300 x 100 followed by 100 x 200 leaves memory of 300 x 200.
        l.width = std::max(w, l.width);
        l.height = std::max(h, l.height);
        l.memory = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l.width, l.height);
    }
    unsigned char* pixels = cairo_image_surface_get_data(l.memory);
    // The stride is that of the larger memory, since rows of the smaller surface lie that far
    // apart. Without pixels to share, the layer gets a surface of its own.
    l.surface = pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, w, h,
                                                             cairo_image_surface_get_stride(l.memory))
                       : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_set_device_offset(l.surface, -a.x, -a.y);
    l.cr = cairo_create(l.surface);
    // Cleared whole and unclipped: cairo then knows the surface is empty, as a
    // new one is, and composes the group exactly as on a new surface.
    cairo_set_operator(l.cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(l.cr);
    cairo_set_operator(l.cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(l.cr, a.x, a.y, w, h);
    cairo_clip(l.cr);
    return l;
}

// Ends only the context. The surface and its pixels last until the next acquireLayer at this depth
// or the destructor.
void RenderContext::releaseLayer(int depth) {
    if (depth < 1 || depth > static_cast<int>(layers_.size())) return;
    Layer& l = layers_[static_cast<std::size_t>(depth - 1)];
    if (l.cr) cairo_destroy(l.cr), l.cr = nullptr;
}

}  // namespace platform
