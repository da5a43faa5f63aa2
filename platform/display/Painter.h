#pragma once
// Internal: draws a display object's subtree into a RenderContext.
//
// Alpha and colour transforms are concatenated down to the content, as
// display-list players do (overlapping children of a half-transparent container
// show through each other). Layers are made only where they are needed: filters
// and cache-as-bitmap (kept pictures), blend modes on containers with several
// children. Masks and scroll rectangles clip.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/display/Backdrop.h"
#include "platform/display/DirtyRegion.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/KeptPictures.h"
#include "platform/display/RenderContext.h"

namespace platform {

class Painter {
public:
    struct Options {
        const DirtyRegion* region = nullptr;  // skip what lies outside (stage redraw)
        bool record = false;                  // remember drawn areas (stage redraw)
        KeptPictures* kept = nullptr;         // keep pictures of still subtrees (stage redraw)
        double recordScale = 1;               // target pixels per stage pixel of the recorded areas
        double deviceScale = 1;               // target pixels per stage pixel (the cache matrices' scale)
        // Every piece added with "add", none composed in a group first: the
        // alpha drawn is the sum of the pieces' alphas at each pixel.
        bool sumAlpha = false;
        // The frame's picture of what lies below the first thing that keeps
        // changing (stage redraw): drawn from, or taken when reached.
        Backdrop* backdrop = nullptr;
    };
    // Draws `object` with its own transform, colour and blend mode; `parentToDevice`
    // maps its parent's space to the target's pixels.
    static void paint(RenderContext& ctx, DisplayObject& object, const Matrix& parentToDevice,
                      const ColorTransform& parentColor, const Options& options);
    // Whether what the backdrop's point has below it (drawn with `device`
    // mapping the stage to the target's pixels) draws the same pixels under
    // any clip: no soft edge clips it and no picture in it is drawn turned or
    // skewed (cairo rasterises those edges under the clip's limits), so the
    // frame drawn whole holds what a frame drawn in part would draw there.
    static bool drawsAlikeUnderAnyClip(const Backdrop& backdrop, const Matrix& device);
    // Draws `object` as BitmapData::draw does: its own matrix, colour transform
    // and blend mode left out, `device` mapping its local space to the pixels.
    static void paintDetached(RenderContext& ctx, DisplayObject& object, const Matrix& device,
                              const ColorTransform& color, cairo_operator_t op);

    // The object's cache matrix (platform/display/CacheMatrix.h).
    static void setCacheMatrix(DisplayObject& o, std::optional<Matrix> matrix);
    static std::optional<Matrix> cacheMatrix(const DisplayObject& o);
    static int pictureDraws(const DisplayObject& o);

private:
    struct Frame;
    static void paintObject(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                            cairo_operator_t op, const Options& options);
    // Draws the object's content (when `withContent`) and its children from
    // `firstChild` up to `endChild`, inside its scroll rectangle and mask.
    static void paintInside(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                            cairo_operator_t op, const Options& options, std::size_t firstChild = 0,
                            std::size_t endChild = SIZE_MAX, bool withContent = true);
    // The kept picture drawn with the object's cache matrix; false when it
    // cannot be (then the picture follows the transform).
    static bool paintFixed(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                           cairo_operator_t op, const Options& options, const Rectangle& area);
    static void drawPicture(RenderContext& ctx, DisplayObject& o, const Matrix& key, const ColorTransform& tint,
                            const Rectangle& keyArea, const Options& options);
    static void paintCached(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                            cairo_operator_t op, const Options& options, const Rectangle& area);
    // Draws a still container, or its still children below the first that
    // changes, from its kept picture (made when they have been still for long
    // enough). Returns the index of the first child still to be drawn (all
    // drawn: the number of children), or kNotKept when it is to be drawn
    // directly.
    static std::size_t paintKept(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                                 const Options& options, const Rectangle& area);
    static constexpr std::size_t kNotKept = SIZE_MAX;
    // Whether composing the picture of the object's content and first `held`
    // children gives what drawing them one by one over any backdrop gives:
    // where the picture is not opaque, at most one piece covers each pixel.
    static bool composesExactly(RenderContext& ctx, DisplayObject& o, const Matrix& world, const ColorTransform& ct,
                                std::size_t held, cairo_surface_t* picture, const Rectangle& area);
    // Whether a subtree may be kept as a picture: everything in it is composed
    // with "normal" or "layer" (other modes read what lies below, which a
    // picture of its own does not hold), and no text in it is turned or skewed
    // (glyphs placed otherwise under the picture's device offset). Counts the pieces drawn, up to `enough`.
    // `world` maps the object's space to the target's pixels; `content` the
    // space of the child's parent's content.
    static bool keepable(const DisplayObject& o, const Matrix& world, int& pieces, int enough);
    static bool keepableChild(const DisplayObject& c, const Matrix& content, int& pieces, int enough);
    // Whether the object clips what it holds with a soft edge: a mask, or a
    // scroll window whose edges do not fall on whole pixels.
    static bool softlyClipped(const DisplayObject& o, const Matrix& world);
    static bool alikeUnderAnyClip(const DisplayObject& o, const Matrix& world);
    // How many of the first `upTo` children a picture may hold: those below
    // the first that may not be kept.
    static std::size_t keepablePrefix(const DisplayObject& o, const Matrix& world, std::size_t upTo, int& pieces,
                                      int enough);
    static void paintChild(RenderContext& ctx, DisplayObject& c, const Matrix& content, const ColorTransform& ct,
                           cairo_operator_t op, const Options& options);
    // Drops the pictures kept inside a subtree that is kept whole.
    static void dropInnerPictures(const DisplayObject& o, KeptPictures& store);
    static void clipToMask(RenderContext& ctx, const DisplayObject& owner, const Matrix& ownerWorld);
    static void appendMaskPath(cairo_t* cr, const DisplayObject& m, const Matrix& world, int& pieces);
};

// The cairo operator of a blend mode (OVER for those done otherwise).
cairo_operator_t blendOperator(BlendMode mode);

}  // namespace platform
