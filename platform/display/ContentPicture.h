#pragma once
// A picture of one display object's own content (a text field's lines, say),
// kept for the device matrix it is drawn at (its whole-pixel translation
// apart) and the colour transform it is drawn through, so that drawing it
// again composes the picture instead of drawing the content anew. Its memory
// counts under the renderer's masks' cap (CoverageMasks); past the cap it is
// freed and made again when next drawn.
//
// Composed with "over" outside soft clips only (through a soft edge, a
// picture composed and its pieces composed one by one give other pixels), and
// at matrices that neither turn nor skew (a turned glyph lands a pixel apart
// in a picture of its own).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/DrawingTypes.h"
#include "platform/display/Geometry.h"

namespace platform {

class RenderContext;

class ContentPicture {
public:
    ContentPicture();
    ~ContentPicture();
    ContentPicture(const ContentPicture&) = delete;
    ContentPicture& operator=(const ContentPicture&) = delete;

    // The content changed: the picture is made again when next drawn.
    void invalidate();
    // Composes the content within `local` (its bounds in the object's space)
    // from the picture, drawing it first with `draw` (onto the picture's
    // context, in the object's space) when the picture does not fit the
    // context's matrix and colour transform. False when no picture can serve
    // (another operator, a soft clip, too large, no store): the caller draws
    // the content directly.
    bool paint(RenderContext& ctx, const Rectangle& local, const std::function<void(cairo_t*)>& draw);

private:
    struct View;
    std::unique_ptr<View> view_;
};

}  // namespace platform
