#include "platform/display/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/CacheMatrix.h"
#include "platform/display/CoverageMasks.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

bool usable(const Matrix& m) {
    double det = m.determinant();
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// Whether a w x h box at the origin falls on whole device pixels.
bool onWholePixels(const Matrix& m, double w, double h) {
    if (m.b != 0 || m.c != 0) return false;
    const Rectangle r = m.transformRect({0, 0, w, h});
    auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    return whole(r.x) && whole(r.y) && whole(r.x + r.width) && whole(r.y + r.height);
}

// Whether an object is fully transparent (and so draws nothing).
bool transparentColor(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

// Paints white where the layer has coverage, with DIFFERENCE: inverts what lies
// beneath the source.
void compositeInvert(cairo_t* cr, cairo_surface_t* layer, double x, double y, double alpha) {
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_mask_surface(cr, layer, x, y);
}

// "alpha" and "erase" act on the picture that encloses them.
bool knocksOut(cairo_operator_t op) { return op == CAIRO_OPERATOR_DEST_IN || op == CAIRO_OPERATOR_DEST_OUT; }

// Whether something inside the object (not the object itself) uses "alpha" or
// "erase", which then act on the object's own picture.
bool holdsKnockout(const DisplayObject& o) {
    for (const auto& child : o.displayChildren()) {
        if (!child) continue;
        if (child->blendMode() == BlendMode::Alpha || child->blendMode() == BlendMode::Erase) return true;
        if (holdsKnockout(*child)) return true;
    }
    return false;
}

// Whether something drawn inside the object (not the object itself) uses
// "alpha".
bool holdsAlpha(const DisplayObject& o) {
    for (const auto& child : o.displayChildren()) {
        if (!child || !child->visible() || child->maskOwner()) continue;
        if (child->blendMode() == BlendMode::Alpha || holdsAlpha(*child)) return true;
    }
    return false;
}

// "alpha" keeps the enclosing picture only where its source covers: what the
// current clip holds outside the source's area (all of it when the area is
// empty) is cleared.
void clearOutside(cairo_t* cr, const Rectangle& area) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
    if (!area.isEmpty()) cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A drawn area in target pixels as the stage pixels it covers.
Rectangle recorded(const Rectangle& area, double scale) {
    if (scale == 1 || area.isEmpty()) return area;
    return Rectangle(area.x / scale, area.y / scale, area.width / scale, area.height / scale).roundedOut();
}

// Counts a picture being composed for as long as it lives.
struct EnclosingPicture {
    RenderContext& ctx;
    explicit EnclosingPicture(RenderContext& c) : ctx(c) { ctx.enterPicture(); }
    ~EnclosingPicture() { ctx.leavePicture(); }
    EnclosingPicture(const EnclosingPicture&) = delete;
    EnclosingPicture& operator=(const EnclosingPicture&) = delete;
};

}  // namespace

cairo_operator_t blendOperator(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
    case BlendMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
    // cairo has no subtraction; the difference matches it wherever the
    // destination is the brighter (the common case of darkening effects).
    case BlendMode::Subtract: return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::Hardlight: return CAIRO_OPERATOR_HARD_LIGHT;
    case BlendMode::Alpha: return CAIRO_OPERATOR_DEST_IN;
    case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Normal:
    case BlendMode::Layer:
    case BlendMode::Invert: return CAIRO_OPERATOR_OVER;
    }
    return CAIRO_OPERATOR_OVER;
}

void Painter::paint(RenderContext& ctx, DisplayObject& object, const Matrix& parentToDevice,
                    const ColorTransform& parentColor, const Options& options) {
    Matrix world = object.matrix().concatenated(parentToDevice);
    paintObject(ctx, object, world, parentColor.after(object.colorTransform()), blendOperator(object.blend_), options);
}

void Painter::paintDetached(RenderContext& ctx, DisplayObject& object, const Matrix& device,
                            const ColorTransform& color, cairo_operator_t op) {
    // Drawn as if it stood alone: visible, unmasked by an owner, with the
    // caller's transform in place of its own.
    bool visible = object.visible_;
    DisplayObject* owner = object.maskOwner_;
    object.visible_ = true;
    object.maskOwner_ = nullptr;
    BlendMode blend = object.blend_;
    object.blend_ = BlendMode::Normal;
    paintObject(ctx, object, device, color, op, Options{});
    object.blend_ = blend;
    object.visible_ = visible;
    object.maskOwner_ = owner;
}

void Painter::paintObject(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                          cairo_operator_t op, const Options& options) {
    if (o.maskOwner_ || !o.visible_) return;  // masks are not drawn
    // "alpha" and "erase" act on an enclosing picture (a layer group, a cached
    // picture, a BitmapData); on the stage's frame itself they draw nothing.
    if (knocksOut(op) && ctx.enclosingPictures() == 0) return;
    // "alpha" clears its picture outside its own area too, so it is drawn
    // wherever the picture is, whatever its bounds.
    const bool keepsOnlyItself = op == CAIRO_OPERATOR_DEST_IN;
    // So does one inside the object, beyond the object's own bounds.
    const bool reachesPicture = keepsOnlyItself || (o.blends_ > 0 && ctx.enclosingPictures() > 0 && holdsAlpha(o));
    const DisplayObject::Extent& ext = o.extent();
    Rectangle area;
    if (!ext.rect.isEmpty() && usable(world)) {
        area = world.transformRect(ext.rect);
        area.inflate(ext.screenPad + 1, ext.screenPad + 1);
    }
    if (options.record) o.drawnArea_ = recorded(area, options.recordScale);
    if (!reachesPicture) {
        if (area.isEmpty() || !area.intersects(ctx.clipBounds())) return;
        if (options.region && !options.region->intersects(area)) return;
    }
    if (transparentColor(ct) && o.filters_.empty()) return;
    if (options.backdrop) {
        if (const Backdrop::Step* step = options.backdrop->resumes(o)) {
            // Drawn from the frame's backdrop, which holds its content and
            // the children below the step's.
            paintInside(ctx, o, world, ct, op, options, step->next, SIZE_MAX, false);
            return;
        }
    }

    if (options.sumAlpha) op = CAIRO_OPERATOR_ADD;
    if (o.cacheAsBitmap_ || !o.filters_.empty()) {
        paintCached(ctx, o, world, ct, op, options, area);
        return;
    }
    if (options.kept && op == CAIRO_OPERATOR_OVER && o.blend_ == BlendMode::Normal && !o.displayChildren().empty()) {
        const std::size_t from = paintKept(ctx, o, world, ct, options, area);
        if (from != kNotKept) {
            // The rest drawn over the picture of what lies below them.
            if (from < o.displayChildren().size()) paintInside(ctx, o, world, ct, op, options, from, SIZE_MAX, false);
            return;
        }
    }

    // A blend mode applies to the object as a whole: with several things inside,
    // they are composed on a layer first.
    // A blend handed down from a container of one piece applies to this object
    // as a whole too.
    // "alpha" is always composed whole first, so that everything it holds
    // counts as its source.
    bool invert = o.blend_ == BlendMode::Invert;
    bool group = invert || keepsOnlyItself || (o.blend_ == BlendMode::Layer && holdsKnockout(o));
    if (!group && (op != CAIRO_OPERATOR_OVER || (o.blend_ == BlendMode::Layer && ct.alphaMultiplier < 1))) {
        std::size_t pieces = o.displayChildren().size() + (o.contentBounds(true).isEmpty() ? 0 : 1);
        group = pieces > 1;
    }
    if (!group || options.sumAlpha) {
        paintInside(ctx, o, world, ct, op, options);
        return;
    }

    Rectangle layerArea = area.intersection(ctx.clipBounds()).roundedOut();
    if (keepsOnlyItself) clearOutside(ctx.cairo(), layerArea);
    if (layerArea.isEmpty()) return;
    int depth = ctx.layerDepth() + 1;
    RenderContext::Layer& layer = ctx.acquireLayer(depth, layerArea);
    RenderContext::State saved = ctx.state();
    cairo_t* parent = ctx.swapCairo(layer.cr);
    ctx.setLayerDepth(depth);
    ctx.setState({saved.matrix, saved.color, layerArea, false, {}});
    ColorTransform inner = ct;
    inner.alphaMultiplier = 1;
    {
        EnclosingPicture picture(ctx);
        paintInside(ctx, o, world, inner, CAIRO_OPERATOR_OVER, options);
    }
    cairo_surface_flush(layer.surface);
    ctx.swapCairo(parent);
    ctx.setLayerDepth(depth - 1);
    ctx.setState(saved);

    cairo_save(parent);
    cairo_identity_matrix(parent);
    cairo_rectangle(parent, layerArea.x, layerArea.y, layerArea.width, layerArea.height);
    cairo_clip(parent);
    if (invert) {
        compositeInvert(parent, layer.surface, 0, 0, ct.alphaMultiplier);
    } else {
        cairo_set_source_surface(parent, layer.surface, 0, 0);
        cairo_set_operator(parent, op);
        cairo_paint_with_alpha(parent, ct.alphaMultiplier);
    }
    cairo_restore(parent);
    ctx.releaseLayer(depth);
}

void Painter::paintInside(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                          cairo_operator_t op, const Options& options, std::size_t firstChild, std::size_t endChild,
                          bool withContent) {
    cairo_t* cr = ctx.cairo();
    RenderContext::State saved = ctx.state();
    bool clipped = o.scrollRect_.has_value() || o.mask_ != nullptr;
    Matrix content = world;
    Rectangle clip = saved.clip;
    bool soft = o.mask_ != nullptr;
    // The clip known exactly stays so under a window of whole pixels.
    bool clipKnown = saved.clipKnown && !soft;
    Rectangle clipWithin = saved.clipWithin;
    if (clipped) cairo_save(cr);
    if (o.scrollRect_) {
        const Rectangle& sr = *o.scrollRect_;
        soft = soft || !onWholePixels(world, sr.width, sr.height);
        setMatrix(cr, world);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, sr.width, sr.height);
        cairo_clip(cr);
        const Rectangle window = world.transformRect({0, 0, sr.width, sr.height});
        clip = clip.intersection(window.roundedOut());
        if (!soft) {
            // Its edges lie on whole pixels (to a hair, which cairo's fixed
            // point rounds away).
            const double l = std::round(window.x), t = std::round(window.y);
            clipWithin =
                clipWithin.intersection({l, t, std::round(window.right()) - l, std::round(window.bottom()) - t});
        }
        content = Matrix::translation(-sr.x, -sr.y).concatenated(world);
    }
    clipKnown = clipKnown && !soft;
    if (o.mask_) {
        // The mask keeps its place relative to the masked object.
        const DisplayObject& m = *o.mask_;
        Matrix maskWorld =
            m.parent_ ? m.concatenatedMatrix().concatenated(o.concatenatedMatrix().inverted()).concatenated(world)
                      : m.matrix().concatenated(o.matrix().inverted()).concatenated(world);
        Rectangle maskArea = maskWorld.transformRect(m.extent().rect);
        if (options.record) o.mask_->drawnArea_ = recorded(maskArea, options.recordScale);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        int pieces = 0;
        appendMaskPath(cr, m, maskWorld, pieces);
        cairo_set_fill_rule(cr, pieces <= 1 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
        clip = clip.intersection(maskArea.roundedOut());
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    if (clip.isEmpty()) {
        if (clipped) cairo_restore(cr);
        return;
    }

    ctx.setState({content, ct, clip, clipKnown, clipWithin});
    ctx.applyMatrix();
    if (soft) ctx.enterSoftClip();
    if (withContent) {
        if (op != CAIRO_OPERATOR_OVER) cairo_set_operator(cr, op);
        o.renderContent(ctx);
        if (op != CAIRO_OPERATOR_OVER) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }

    const auto children = o.displayChildren();
    for (std::size_t i = firstChild, end = std::min(endChild, children.size()); i < end; ++i) {
        if (options.backdrop && options.backdrop->reached(o, i) && ctx.layerDepth() == 0 &&
            ctx.enclosingPictures() == 0)
            options.backdrop->take(cr);
        if (const auto& child = children[i]) paintChild(ctx, *child, content, ct, op, options);
    }
    if (soft) ctx.leaveSoftClip();

    ctx.setState(saved);
    if (clipped) cairo_restore(cr);
}

void Painter::paintChild(RenderContext& ctx, DisplayObject& c, const Matrix& content, const ColorTransform& ct,
                         cairo_operator_t op, const Options& options) {
    cairo_operator_t childOp = c.blend_ == BlendMode::Normal ? op : blendOperator(c.blend_);
    paintObject(ctx, c, c.matrix().concatenated(content), ct.after(c.colorTransform()), childOp, options);
}

void Painter::appendMaskPath(cairo_t* cr, const DisplayObject& m, const Matrix& world, int& pieces) {
    if (!usable(world)) return;
    Matrix content = world;
    if (m.scrollRect_) content = Matrix::translation(-m.scrollRect_->x, -m.scrollRect_->y).concatenated(world);
    setMatrix(cr, content);
    if (const Graphics* g = m.vectorGraphics()) {
        g->appendFillPath(cr);
        pieces += static_cast<int>(g->fillCount());
    } else {
        Rectangle r = m.contentBounds(false);
        if (!r.isEmpty()) {
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            ++pieces;
        }
    }
    for (const auto& child : m.displayChildren())
        if (child) appendMaskPath(cr, *child, child->matrix().concatenated(content), pieces);
    cairo_identity_matrix(cr);
}

// Draws the object's kept picture anew: its inside at `key`, tinted by `tint`
// (alpha aside), into the part `keyArea` of the picture's own space, filters
// applied; the picture's record notes what it was drawn with.
void Painter::drawPicture(RenderContext& ctx, DisplayObject& o, const Matrix& key, const ColorTransform& tint,
                          const Rectangle& keyArea, const Options& options) {
    RenderCache& c = *o.cache_;
    const int w = static_cast<int>(keyArea.width), h = static_cast<int>(keyArea.height);
    if (!c.surface || c.capacityW < w || c.capacityH < h) {
        if (c.surface) cairo_surface_destroy(c.surface);
        c.capacityW = std::max(w, c.capacityW);
        c.capacityH = std::max(h, c.capacityH);
        c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.capacityW, c.capacityH);
    }
    c.width = w;
    c.height = h;
    cairo_surface_set_device_offset(c.surface, -keyArea.x, -keyArea.y);
    cairo_t* cr = cairo_create(c.surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, keyArea.x, keyArea.y, w, h);
    cairo_clip(cr);

    // The picture has a cairo context of its own: no clip of the frame's holds in it.
    RenderContext::State saved = ctx.state();
    cairo_t* parent = ctx.swapCairo(cr);
    ctx.setState({key, tint, keyArea, false, {}});
    const int depth = ctx.layerDepth();
    Options inner;  // the whole picture, nothing recorded (the object's area covers it)
    inner.deviceScale = options.deviceScale;
    {
        EnclosingPicture picture(ctx);
        paintInside(ctx, o, key, tint, CAIRO_OPERATOR_OVER, inner);
    }
    ctx.swapCairo(parent);
    ctx.setLayerDepth(depth);
    ctx.setState(saved);
    cairo_destroy(cr);
    ++c.draws;

    cairo_surface_flush(c.surface);
    if (!o.filters_.empty()) {
        PixelView view{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(c.surface)), w, h,
                       cairo_image_surface_get_stride(c.surface) / 4};
        for (const auto& f : o.filters_) f->apply(view, ctx.filterScratch());
    }
    cairo_surface_mark_dirty(c.surface);
    c.key = key;
    c.tint = tint;
    c.originX = keyArea.x;
    c.originY = keyArea.y;
    c.valid = true;
    o.subtreeChanged_ = false;
}

void Painter::paintCached(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                          cairo_operator_t op, const Options& options, const Rectangle& area) {
    if (o.cache_ && o.cache_->cacheMatrix && paintFixed(ctx, o, world, ct, op, options, area)) return;
    if (!o.cache_) o.cache_ = std::make_unique<RenderCache>();
    RenderCache& c = *o.cache_;
    c.fixed = false;
    // The picture is drawn at the matrix without its whole-pixel translation, so
    // moving by whole pixels reuses it.
    double ix = std::floor(world.tx), iy = std::floor(world.ty);
    Matrix key = world;
    key.tx -= ix;
    key.ty -= iy;
    ColorTransform tint = ct;
    tint.alphaMultiplier = 1;
    // A picture far larger than any screen is drawn only near the target, and is
    // then good for this position only.
    Rectangle keyArea = area;
    keyArea.offset(-ix, -iy);
    constexpr double kMaxSide = 4096;
    bool clamped = keyArea.width > kMaxSide || keyArea.height > kMaxSide;
    if (clamped) {
        double pad = o.extent().screenPad + 2;
        Rectangle reach(-pad - ix, -pad - iy, ctx.targetWidth() + 2 * pad, ctx.targetHeight() + 2 * pad);
        keyArea = keyArea.intersection(reach);
    }
    keyArea = keyArea.roundedOut();
    if (keyArea.isEmpty()) return;

    bool fresh = c.valid && !o.subtreeChanged_ && c.key == key && c.tint == tint && !clamped && !c.clamped &&
                 c.originX == keyArea.x && c.originY == keyArea.y;
    if (!fresh) {
        drawPicture(ctx, o, key, tint, keyArea, options);
        c.clamped = clamped;
    }

    cairo_t* cr = ctx.cairo();
    const Rectangle box(ix + c.originX, iy + c.originY, c.width, c.height);  // whole pixels
    if (op == CAIRO_OPERATOR_DEST_IN) clearOutside(cr, box);
    const double alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
    if (const ClipBoxes known = ctx.knownClip(); known.known && o.blend_ != BlendMode::Invert) {
        // The picture's box taken as a cut of the clip, not set as cairo's.
        const cairo_operator_t was = cairo_get_operator(cr);
        cairo_set_operator(cr, op);
        composePictureWithAlpha(cr, c.surface, ix, iy, alpha, known.cut(box));
        cairo_set_operator(cr, was);
        return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    if (o.blend_ == BlendMode::Invert) {
        compositeInvert(cr, c.surface, ix, iy, ct.alphaMultiplier);
    } else {
        cairo_set_operator(cr, op);
        composePictureWithAlpha(cr, c.surface, ix, iy, alpha);
    }
    cairo_restore(cr);
    (void)options;
}

void Painter::setCacheMatrix(DisplayObject& o, std::optional<Matrix> matrix) {
    if (!o.cache_) {
        if (!matrix) return;
        o.cache_ = std::make_unique<RenderCache>();
    }
    if (o.cache_->cacheMatrix == matrix) return;
    o.cache_->cacheMatrix = matrix;
    // The picture drawn with the old matrix is no longer the object's.
    o.subtreeChanged_ = true;
    if (o.cacheAsBitmap_) o.markRedraw(false);
}

std::optional<Matrix> Painter::cacheMatrix(const DisplayObject& o) {
    return o.cache_ ? o.cache_->cacheMatrix : std::nullopt;
}

int Painter::pictureDraws(const DisplayObject& o) { return o.cache_ ? o.cache_->draws : 0; }

void setCacheAsBitmapMatrix(DisplayObject& object, std::optional<Matrix> matrix) {
    Painter::setCacheMatrix(object, matrix);
}

std::optional<Matrix> cacheAsBitmapMatrix(const DisplayObject& object) { return Painter::cacheMatrix(object); }

int cachedPictureDraws(const DisplayObject& object) { return Painter::pictureDraws(object); }

bool Painter::paintFixed(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                         cairo_operator_t op, const Options& options, const Rectangle& area) {
    // "invert" and "alpha" compose in the target's own pixels: those follow the transform.
    if (o.blend_ == BlendMode::Invert || op == CAIRO_OPERATOR_DEST_IN || !usable(world)) return false;
    const double scale = options.deviceScale > 0 ? options.deviceScale : 1;
    const Matrix key = o.cache_->cacheMatrix->concatenated(Matrix(scale, 0, 0, scale, 0, 0));
    if (!usable(key)) return false;
    const Matrix toTarget = key.inverted().concatenated(world);
    const DisplayObject::Extent& ext = o.extent();
    if (ext.rect.isEmpty()) return true;
    Rectangle keyArea = key.transformRect(ext.rect);
    keyArea.inflate(ext.screenPad + 1, ext.screenPad + 1);
    keyArea = keyArea.roundedOut();
    constexpr double kMaxSide = 4096;
    if (keyArea.isEmpty() || keyArea.width > kMaxSide || keyArea.height > kMaxSide) return false;
    if (area.isEmpty() || !area.intersects(ctx.clipBounds())) return true;

    RenderCache& c = *o.cache_;
    ColorTransform tint = ct;
    tint.alphaMultiplier = 1;
    const bool fresh = c.valid && c.fixed && !o.subtreeChanged_ && c.key == key && c.tint == tint &&
                       c.originX == keyArea.x && c.originY == keyArea.y;
    if (!fresh) {
        drawPicture(ctx, o, key, tint, keyArea, options);
        c.clamped = false;
        c.fixed = true;
    }

    // The picture goes where the object is now: its pixels mapped through the
    // object's transform, however it has moved, turned or grown since.
    cairo_t* cr = ctx.cairo();
    cairo_save(cr);
    // Within the object's area as the frame records it.
    cairo_identity_matrix(cr);
    const Rectangle within = area.roundedOut();
    cairo_rectangle(cr, within.x, within.y, within.width, within.height);
    cairo_clip(cr);
    setMatrix(cr, toTarget);
    cairo_rectangle(cr, c.originX, c.originY, c.width, c.height);
    cairo_clip(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_surface(cr, c.surface, 0, 0);
    cairo_paint_with_alpha(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
    cairo_restore(cr);
    return true;
}

}  // namespace platform

namespace platform {

bool Painter::softlyClipped(const DisplayObject& o, const Matrix& world) {
    return o.mask_ || (o.scrollRect_ && !onWholePixels(world, o.scrollRect_->width, o.scrollRect_->height));
}

bool Painter::alikeUnderAnyClip(const DisplayObject& o, const Matrix& world) {
    if (o.maskOwner_ || !o.visible_) return true;
    if (softlyClipped(o, world)) return false;
    // A turned picture draws alike under any clip (its edges are rasterised
    // whole and its pixels found on a fixed grid) unless it is too large for
    // its edge mask.
    // So does a turned picture kept with a cache matrix: its edges are cut
    // under the clip's limits.
    if ((world.b != 0 || world.c != 0) && o.cacheAsBitmap_ && o.cache_ && o.cache_->cacheMatrix) return false;
    if (world.b != 0 || world.c != 0)
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(&o))
            if (const auto& data = bitmap->bitmapData();
                data && !data->disposed() && !RenderContext::turnedEdgesWhole(world, data->width(), data->height()))
                return false;
    const Matrix content =
        o.scrollRect_ ? Matrix::translation(-o.scrollRect_->x, -o.scrollRect_->y).concatenated(world) : world;
    for (const auto& child : o.displayChildren())
        if (child && !alikeUnderAnyClip(*child, child->matrix().concatenated(content))) return false;
    return true;
}

bool Painter::drawsAlikeUnderAnyClip(const Backdrop& backdrop, const Matrix& device) {
    Matrix content = device;  // the stage's children's parent space
    for (std::size_t d = 0; d < backdrop.path().size(); ++d) {
        const DisplayObject& c = *backdrop.path()[d].raw;
        if (d > 0) {
            const Matrix world = c.matrix().concatenated(content);
            if (softlyClipped(c, world)) return false;
            content =
                c.scrollRect_ ? Matrix::translation(-c.scrollRect_->x, -c.scrollRect_->y).concatenated(world) : world;
        }
        const auto children = c.displayChildren();
        for (std::size_t i = 0; i < backdrop.path()[d].next && i < children.size(); ++i)
            if (children[i] && !alikeUnderAnyClip(*children[i], children[i]->matrix().concatenated(content)))
                return false;
    }
    return true;
}

bool Painter::keepableChild(const DisplayObject& c, const Matrix& content, int& pieces, int enough) {
    if (c.maskOwner_ || !c.visible_) return true;
    // "alpha" clears the picture around it beyond its own bounds, off the
    // screen too: in a picture of its own it would clear that picture instead.
    if (c.blend_ == BlendMode::Alpha) return false;
    if (c.blend_ != BlendMode::Normal && c.blend_ != BlendMode::Layer) {
        // Wholly off the screen it draws nothing there; once it comes on
        // screen, the change drops the picture.
        const Stage* stage = c.stage_;
        return stage && !c.stageExtent().intersects(Rectangle(0, 0, stage->stageWidth(), stage->stageHeight()));
    }
    // A soft edge drawn into a picture is rasterised under the picture's
    // limits, and a frame redrawn in part would rasterise it under its own.
    const Matrix world = c.matrix().concatenated(content);
    if (softlyClipped(c, world)) return false;
    // Turned or skewed glyphs land a pixel apart in a picture of their own
    // (its device offset is not the frame's): they are drawn on the frame.
    if ((world.b != 0 || world.c != 0) && (c.drawsGlyphs() || (c.cacheAsBitmap_ && c.cache_ && c.cache_->cacheMatrix)))
        return false;
    if (pieces < enough && !c.contentBounds(true).isEmpty()) ++pieces;
    return keepable(c, world, pieces, enough);
}

bool Painter::keepable(const DisplayObject& o, const Matrix& world, int& pieces, int enough) {
    const Matrix content =
        o.scrollRect_ ? Matrix::translation(-o.scrollRect_->x, -o.scrollRect_->y).concatenated(world) : world;
    for (const auto& child : o.displayChildren())
        if (child && !keepableChild(*child, content, pieces, enough)) return false;
    return true;
}

std::size_t Painter::keepablePrefix(const DisplayObject& o, const Matrix& world, std::size_t upTo, int& pieces,
                                    int enough) {
    const Matrix content =
        o.scrollRect_ ? Matrix::translation(-o.scrollRect_->x, -o.scrollRect_->y).concatenated(world) : world;
    const auto children = o.displayChildren();
    upTo = std::min(upTo, children.size());
    for (std::size_t i = 0; i < upTo; ++i)
        if (children[i] && !keepableChild(*children[i], content, pieces, enough)) return i;
    return upTo;
}

std::size_t Painter::paintKept(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                               const Options& options, const Rectangle& area) {
    KeptPictures& store = *options.kept;
    const KeptPictureOptions& settings = store.options();
    if (settings.capBytes == 0) return kNotKept;
    if (!o.cache_) o.cache_ = std::make_unique<RenderCache>();
    KeptPicture& k = o.cache_->kept;
    if (!k.store) store.adopt(k);
    if (k.store != &store) return kNotKept;  // another renderer's
    // Through a soft edge, a picture composed gives other pixels than its
    // pieces drawn one by one: kept only where no such edge encloses it (a
    // picture of the masked or scrolled object itself holds its edge).
    if (ctx.softClips() > 0 || softlyClipped(o, world)) {
        store.dropSurface(k);
        return kNotKept;
    }
    const auto children = o.displayChildren();
    const std::size_t n = children.size();
    auto restart = [&](int live) {
        // Drawn directly until still again.
        k.live = live;
        k.stillSince = k.seen;
        k.still = std::min(k.still, 0);
        k.eligible = -1;
        store.dropSurface(k);
    };
    if (!(k.world == world) || !(k.tint == ct)) {
        const double dx = world.tx - k.world.tx, dy = world.ty - k.world.ty;
        const bool wholePixelMove = k.tint == ct && world.a == k.world.a && world.b == k.world.b &&
                                    world.c == k.world.c && world.d == k.world.d && dx == std::floor(dx) &&
                                    dy == std::floor(dy);
        if (wholePixelMove && (!k.surface || (k.uncut && k.held == KeptPicture::kAll))) {
            // A move by whole pixels (a list scrolling): a picture of all of it,
            // drawn at the same fraction of a pixel, moves with it, and one not
            // made yet goes on counting its still frames.
            k.world = world;
            if (k.surface) {
                k.area.x += dx;
                k.area.y += dy;
                cairo_surface_set_device_offset(k.surface, -k.area.x, -k.area.y);
            }
        } else {
            // Moved otherwise, or tinted.
            k.world = world;
            k.tint = ct;
            k.seen = o.changedAt_;
            restart(KeptPicture::kAll);
            return kNotKept;
        }
    }
    if (o.changedAt_ > k.seen) {
        k.quiet = 0;
        // What changed: the object itself (everything starts again), or the
        // children from the lowest one changed on.
        const bool own = o.ownChangedAt_ > k.seen;
        std::size_t lowest = 0;
        if (!own)
            while (lowest < n && (!children[lowest] || children[lowest]->changedAt_ <= k.seen)) ++lowest;
        k.seen = o.changedAt_;
        if (own) {
            restart(KeptPicture::kAll);
            return kNotKept;
        }
        if (lowest < static_cast<std::size_t>(k.held)) {
            store.dropSurface(k);
            k.eligible = -1;
        }
        if (lowest < static_cast<std::size_t>(k.live)) {
            restart(static_cast<int>(lowest));
            return kNotKept;
        }
    } else if (k.surface && k.live != KeptPicture::kAll &&
               ++k.quiet >= std::max(1, settings.regrowAfter) * std::max(1, settings.stillFrames)) {
        // What changed above the picture has stood still: drawn directly until
        // a picture of all that may be kept is made.
        k.quiet = 0;
        restart(KeptPicture::kAll);
        return kNotKept;
    }
    const Rectangle screen(0, 0, ctx.targetWidth(), ctx.targetHeight());
    if (!k.surface) {
        if (k.still < settings.stillFrames) ++k.still;
        if (k.still < settings.stillFrames) return kNotKept;
        if (k.eligible < 0) {
            // The children still since the still spell began, below the first
            // that may not be kept.
            std::size_t upTo = std::min(static_cast<std::size_t>(k.live), n);
            while (upTo < n && (!children[upTo] || children[upTo]->changedAt_ <= k.stillSince)) ++upTo;
            int pieces = o.contentBounds(true).isEmpty() ? 0 : 1;
            const std::size_t held = keepablePrefix(o, world, upTo, pieces, settings.minPieces);
            k.held = held == n ? KeptPicture::kAll : static_cast<int>(held);
            k.eligible = pieces >= settings.minPieces ? 1 : 0;
        }
        if (k.eligible == 0) return kNotKept;
    }
    const bool whole = k.held == KeptPicture::kAll;
    // Cut to the screen.
    Rectangle need;
    if (whole) {
        need = area.intersection(screen).roundedOut();
        // Grown with nothing changed on screen (the bounds of something beside
        // the screen turning): made again at once at the new size.
        if (k.surface && !k.area.containsRect(need)) store.dropSurface(k);
    } else if (!k.surface) {
        // What the held part covers (the bounds of the children drawn over it
        // move with them).
        Matrix content = world;
        if (o.scrollRect_) content = Matrix::translation(-o.scrollRect_->x, -o.scrollRect_->y).concatenated(world);
        Rectangle held;
        if (const Rectangle own = o.contentBounds(true); !own.isEmpty()) {
            held = content.transformRect(own);
            held.inflate(1, 1);
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(k.held); ++i) {
            const DisplayObject* c = children[i].get();
            if (!c || c->maskOwner_ || !c->visible_) continue;
            const DisplayObject::Extent& ext = c->extent();
            if (ext.rect.isEmpty()) continue;
            Rectangle r = c->matrix().concatenated(content).transformRect(ext.rect);
            r.inflate(ext.screenPad + 1, ext.screenPad + 1);
            held = held.unionWith(r);
        }
        need = held.intersection(area).intersection(screen).roundedOut();
    }
    if (!k.surface) {
        if (need.isEmpty()) return kNotKept;
        const int w = static_cast<int>(need.width), h = static_cast<int>(need.height);
        cairo_surface_t* surface = store.reserve(k, w, h);
        if (!surface) {
            k.still = -8 * std::max(1, settings.stillFrames);
            k.eligible = -1;
            return kNotKept;
        }
        // Drawn at the very device position it is shown at, so the picture
        // holds the same pixels as drawing the subtree there.
        cairo_surface_set_device_offset(surface, -need.x, -need.y);
        cairo_t* cr = cairo_create(surface);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_rectangle(cr, need.x, need.y, w, h);
        cairo_clip(cr);
        RenderContext::State saved = ctx.state();
        cairo_t* parent = ctx.swapCairo(cr);
        ctx.setState({world, ct, need, false, {}});
        Options inner;  // the whole on-screen part; nothing kept inside
        inner.record = options.record;
        inner.recordScale = options.recordScale;
        const std::size_t held = whole ? n : static_cast<std::size_t>(k.held);
        paintInside(ctx, o, world, ct, CAIRO_OPERATOR_OVER, inner, 0, held);
        ctx.swapCairo(parent);
        ctx.setState(saved);
        const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        if (!drawn) {
            store.dropSurface(k);
            k.still = -8 * std::max(1, settings.stillFrames);
            k.eligible = -1;
            return kNotKept;
        }
        // Below children drawn each frame (which may read what lies below
        // them), only a picture that composes exactly is kept.
        if (!whole && !composesExactly(ctx, o, world, ct, held, surface, need)) {
            store.dropSurface(k);
            k.eligible = 0;
            return kNotKept;
        }
        k.area = need;
        // Nothing of it lay beyond the screen: the picture holds all of it.
        k.uncut = whole && need == area.roundedOut();
        for (std::size_t i = 0; i < held; ++i)
            if (children[i]) dropInnerPictures(*children[i], store);
    }
    store.touch(k);
    cairo_t* cr = ctx.cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, k.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, k.area.x, k.area.y, k.area.width, k.area.height);
    cairo_fill(cr);
    cairo_restore(cr);
    return whole ? n : static_cast<std::size_t>(k.held);
}

bool Painter::composesExactly(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                              std::size_t held, cairo_surface_t* picture, const Rectangle& area) {
    // Composing a picture rounds once where drawing its pieces one by one
    // rounds once for each piece. The two agree where one piece alone covers
    // a pixel (the pieces' alphas, summed, are the picture's alpha there), and
    // where the picture is opaque because a piece is (what lies below does
    // not show: drawn over white, the pieces give the picture's pixel).
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    cairo_surface_t* sum = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_t* white = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    auto drawInto = [&](cairo_surface_t* target, bool sumAlpha) {
        cairo_surface_set_device_offset(target, -area.x, -area.y);
        cairo_t* cr = cairo_create(target);
        if (!sumAlpha) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
        }
        cairo_rectangle(cr, area.x, area.y, w, h);
        cairo_clip(cr);
        RenderContext::State saved = ctx.state();
        cairo_t* parent = ctx.swapCairo(cr);
        ctx.setState({world, ct, area, false, {}});
        Options inner;
        inner.sumAlpha = sumAlpha;
        paintInside(ctx, o, world, ct, sumAlpha ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER, inner, 0, held);
        ctx.swapCairo(parent);
        ctx.setState(saved);
        cairo_destroy(cr);
        cairo_surface_flush(target);
    };
    bool exact =
        cairo_surface_status(sum) == CAIRO_STATUS_SUCCESS && cairo_surface_status(white) == CAIRO_STATUS_SUCCESS;
    if (exact) {
        drawInto(sum, true);
        drawInto(white, false);
        cairo_surface_flush(picture);
    }
    const unsigned char* sums = cairo_image_surface_get_data(sum);
    const unsigned char* whites = cairo_image_surface_get_data(white);
    const unsigned char* pixels = cairo_image_surface_get_data(picture);
    const int sumStride = cairo_image_surface_get_stride(sum), whiteStride = cairo_image_surface_get_stride(white);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < h && exact; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        const auto* overWhite =
            reinterpret_cast<const std::uint32_t*>(whites + static_cast<std::ptrdiff_t>(y) * whiteStride);
        const unsigned char* total = sums + static_cast<std::ptrdiff_t>(y) * sumStride;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha == 255 ? overWhite[x] != row[x] : alpha != total[x]) {
                exact = false;
                break;
            }
        }
    }
    cairo_surface_destroy(sum);
    cairo_surface_destroy(white);
    return exact;
}

void Painter::dropInnerPictures(const DisplayObject& o, KeptPictures& store) {
    if (o.cache_ && o.cache_->kept.store == &store) store.dropSurface(o.cache_->kept);
    for (const auto& child : o.displayChildren())
        if (child) dropInnerPictures(*child, store);
}

}  // namespace platform
