#pragma once
// Draws a stage into its frame: an ARGB32 image surface of the stage's size.
//
// Only what changed is redrawn: the stage collects the areas of the objects
// that changed since the last frame (where they were and where they are), and
// the renderer repaints the background and every object touching those areas,
// clipped to them. A frame in which nothing changed costs nothing. The frame's
// buffers, layers and cairo context are kept from frame to frame.
//
// The renderer also keeps pictures of the stage's still subtrees
// (platform/display/KeptPictures.h), under a memory cap; both the full and the
// changed-area redraw compose them. A subtree's picture belongs to one
// renderer; another renderer of the same stage draws that subtree directly.
// Below an animation over a still screen, a changed-area redraw starts from a
// copy of the frame as it stood below the animation
// (platform/display/Backdrop.h), under the same cap.
//
// The frame may be drawn at a scale (a window larger or smaller than the
// stage): it is then the stage's size times the scale, and shapes, text and
// pictures are drawn at that resolution, not stretched afterwards.
#include <cairo.h>

#include <memory>
#include <string>

#include "platform/display/Backdrop.h"
#include "platform/display/CoverageMasks.h"
#include "platform/display/DirtyRegion.h"
#include "platform/display/KeptPictures.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

namespace platform {

class StageRenderer {
public:
    explicit StageRenderer(Stage& stage);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Redraws the changed area; returns whether anything was drawn. The area
    // drawn stays readable through lastRegion() until the next call.
    bool render();
    // Redraws everything on the next render().
    void invalidateAll();
    // The area drawn by the last render(), in frame pixels.
    const DirtyRegion& lastRegion() const { return last_; }

    // The kept pictures: their cap and when they are made, their memory.
    void setKeptPictureOptions(const KeptPictureOptions& options) { kept_.setOptions(options); }
    const KeptPictures& keptPictures() const { return kept_; }
    // The vector shapes' coverage masks of what this renderer draws: their cap
    // and memory.
    CoverageMasks& coverageMasks() { return masks_; }
    const CoverageMasks& coverageMasks() const { return masks_; }

    // Frame pixels per stage pixel (1 by default); a change redraws everything.
    void setScale(double scale);
    double scale() const { return scale_; }

    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame's pixel at (x, y) as straight 0xAARRGGBB (tests).
    std::uint32_t pixel(int x, int y) const;
    // Writes the current frame as a PNG file (IoError on failure).
    void writePng(const std::string& path) const;

private:
    void resize();

    Stage& stage_;
    CoverageMasks masks_;
    KeptPictures kept_;
    Backdrop backdrop_;  // below the first thing that keeps changing (platform/display/Backdrop.h)
    cairo_surface_t* surface_ = nullptr;
    std::unique_ptr<RenderContext> ctx_;
    int width_ = 0;
    int height_ = 0;
    double scale_ = 1;
    DirtyRegion last_;
};

}  // namespace platform
