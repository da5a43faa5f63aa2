#pragma once
// The drawing state handed to a display object's renderContent().
//
// When renderContent() runs, cairo() draws into the current target (the stage's
// frame surface, an off-screen layer or a BitmapData) with the object's full
// matrix already set as cairo's user-to-device matrix, so content is drawn in
// the object's local coordinates. Colours must go through the context's colour
// transform (setSourceColor does it); alpha is part of that transform. Content
// must leave cairo's state as it found it (use cairo_save/cairo_restore).
#include <cairo.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/display/CoverageMasks.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

namespace platform {

class BitmapData;
class CoverageMasks;
class DisplayObject;

class RenderContext {
public:
    // What the target is: a picture of its own (a BitmapData, whose pixels are
    // the layer that "alpha" and "erase" act on), or the stage's frame, where
    // those two blend modes need a layer group around them.
    enum class Target { Picture, Frame };
    // Draws into `target` (ARGB32 image surface, not owned). `device` maps the
    // root object's parent space to the target's pixels.
    explicit RenderContext(cairo_surface_t* target, const Matrix& device = {}, Target kind = Target::Picture);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    cairo_t* cairo() const { return cr_; }
    // The full matrix of the object being drawn (local to target pixels).
    const Matrix& matrix() const { return matrix_; }
    // The concatenated colour transform (alpha included) of the object being drawn.
    const ColorTransform& colorTransform() const { return color_; }
    // The area being redrawn, in target pixels; content outside may be skipped.
    const Rectangle& clipBounds() const { return clip_; }
    // Smoothing requested for bitmaps by the caller (BitmapData::draw); a
    // bitmap's own smoothing flag also applies.
    bool forceSmoothing() const { return forceSmoothing_; }

    // Sets cairo's source to the RGB colour (0xRRGGBB) with the alpha, both passed
    // through the colour transform.
    void setSourceColor(std::uint32_t rgb, double alpha) const { setSourceColor(cr_, rgb, alpha); }
    // The same for another cairo context (a picture drawn for this one).
    void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha) const;
    // That colour as cairo takes it.
    Rgba sourceColor(std::uint32_t rgb, double alpha) const;
    // The colour transform applied to a straight 0xAARRGGBB colour.
    std::uint32_t transformColor(std::uint32_t argb) const { return color_.apply(argb); }

    // Draws a bitmap at the local origin with the current matrix and colour
    // transform. Translated and mirrored pictures take the fast path (a plain
    // blit of a cached mirror image, snapped to whole pixels when `snap`); a
    // colour transform uses a cached tinted copy.
    void drawBitmap(const BitmapData& bitmap, bool smoothing, bool snap = true);

    // --- used by the display tree's painter ---
    struct State {
        Matrix matrix;
        ColorTransform color;
        Rectangle clip;
        // Whether the clip is known exactly (knownClip()): the boxes read by
        // readClip(), cut to `clipWithin`.
        bool clipKnown = false;
        Rectangle clipWithin;
    };
    State state() const { return {matrix_, color_, clip_, clipKnown_, clipWithin_}; }
    void setState(const State& s);
    void setForceSmoothing(bool on) { forceSmoothing_ = on; }
    // Redirects drawing to another cairo context (a layer) and back.
    cairo_t* swapCairo(cairo_t* cr) {
        cairo_t* old = cr_;
        cr_ = cr;
        return old;
    }
    // Makes cairo's matrix the current matrix.
    void applyMatrix() const;
    // Reads the clip of the current cairo context as whole-pixel boxes, once
    // for the drawing that follows (a frame): whether it is made of such
    // boxes. The state then says whether they still are the clip, cut to
    // what (clipKnown, clipWithin); the painter narrows it by the clips it
    // sets, and leaves it unknown under any other.
    bool readClip();
    // The same for a clip just set, on a context that had none, as the union
    // of these whole-pixel rectangles: when no two overlap, they are the clip
    // (cairo is not asked).
    bool readClip(const Rectangle* rects, std::size_t count);
    // The boxes read are no longer the clip.
    void forgetClip() {
        clipOf_ = nullptr;
        clipKnown_ = false;
    }
    // The current context's clip, when it is known exactly (else not `known`).
    ClipBoxes knownClip() const {
        if (!clipKnown_ || cr_ != clipOf_) return {};
        return {true, clipBoxes_.data(), clipBoxes_.size(), clipWithin_};
    }

    // Off-screen layers, one per nesting depth, reused from frame to frame (a
    // layer's memory only grows, and is cleared whole before each use, so a
    // layer never shows what an earlier frame drew). A layer covers `area`
    // (whole target pixels): drawing at target coordinates inside it lands in
    // the layer. Its surface is exactly the area's size, over that memory:
    // cairo composes an edge that falls inside a larger surface a few levels
    // differently, so a group would depend on the groups drawn before it.
    struct Layer {
        cairo_surface_t* surface = nullptr;  // the area's size, over `memory`
        cairo_t* cr = nullptr;
        cairo_surface_t* memory = nullptr;  // width x height
        int width = 0;
        int height = 0;
    };
    // A cleared layer for nesting depth `depth` (>= 1) over `area`.
    Layer& acquireLayer(int depth, const Rectangle& area);
    void releaseLayer(int depth);
    int layerDepth() const { return depth_; }
    void setLayerDepth(int d) { depth_ = d; }
    // How many pictures enclose what is drawn now: layer groups and cached
    // pictures being composed, and the target itself when it is a picture.
    int enclosingPictures() const { return pictures_; }
    void enterPicture() { ++pictures_; }
    void leavePicture() { --pictures_; }
    // How many clips with soft edges enclose what is drawn now: masks, and
    // scroll windows whose edges do not fall on whole pixels (what is drawn
    // through such an edge depends on how it is drawn, a picture of it or its
    // pieces one by one).
    int softClips() const { return softClips_; }
    void enterSoftClip() { ++softClips_; }
    void leaveSoftClip() { --softClips_; }
    FilterScratch& filterScratch() { return scratch_; }
    // Where vector graphics keep their coverage masks (none: they are drawn
    // directly, as into a BitmapData).
    CoverageMasks* coverageMasks() const { return masks_; }
    void setCoverageMasks(CoverageMasks* masks) { masks_ = masks; }
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }

    // Whether a picture of w x h drawn turned or skewed by `m` (in device
    // space) has its edges rasterised whole (edgeMask) and so draws the same
    // pixels under any clip: all but a turned picture past the mask's size
    // (an empty one draws nothing).
    static bool turnedEdgesWhole(const Matrix& m, double w, double h);

private:
    // The coverage of the current matrix's turned w x h box, times alpha, as
    // an A8 surface to be placed at (x, y) on the target (nullptr when too
    // large: the box is then filled directly).
    cairo_surface_t* edgeMask(double w, double h, double alpha, double& x, double& y) const;

    cairo_surface_t* target_;
    cairo_t* ownCr_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Matrix matrix_;
    ColorTransform color_;
    Rectangle clip_;
    bool clipKnown_ = false;
    Rectangle clipWithin_;
    std::vector<Rectangle> clipBoxes_;  // read by readClip() from clipOf_
    cairo_t* clipOf_ = nullptr;
    bool forceSmoothing_ = false;
    CoverageMasks* masks_ = nullptr;
    int depth_ = 0;
    int pictures_ = 0;
    int softClips_ = 0;
    std::deque<Layer> layers_;  // grows without moving the layers in use
    FilterScratch scratch_;
};

}  // namespace platform
