#pragma once
// Vector drawing of a Sprite or Shape: fills, lines, rectangles, rounded
// rectangles, circles, ellipses and paths of straight and quadratic segments.
//
// Fills use the even-odd rule, so a shape drawn inside another shape of the same
// fill cuts a hole (a dim mask with clear windows is one fill of several
// rectangles). A fill of alpha 0 draws nothing but still takes pointer hits.
//
// Each fill and outline is rasterised whole into a coverage mask kept with the
// graphics for the device matrix it was drawn at (whole-pixel moves keep it),
// and every drawing fills its colour through that mask: an outline is stroked
// once while it does not change, and what is drawn does not depend on the area
// being redrawn (cairo rasterises a shape cut by a clip a little differently).
// A few matrices are kept at once, so a shape turning through the same angles
// again composes its masks; their memory has one cap (CoverageMasks). A shape
// of several paints keeps one picture of them all instead, composed once:
// drawn with "add", their sum; drawn normally with three or more paints
// (outside soft clips, where a picture composed and its paints composed one by
// one differ), the paints composed over each other.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DrawingTypes.h"
#include "platform/display/Geometry.h"

namespace platform {

class CoverageMasks;
class DisplayObject;
class RenderContext;

enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Bevel, Miter };

class Graphics {
public:
    explicit Graphics(DisplayObject* owner = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Starts a fill (closing any open fill); colour 0xRRGGBB.
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();
    // Sets the line style for the segments that follow; a NaN thickness (the
    // default) or lineStyle() with no thickness means no line. Thickness 0 is a
    // hairline of one pixel.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1, CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                   double miterLimit = 3);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // ellipseWidth/Height are the corner diameters (height defaults to width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void clear();

    bool empty() const;

    // A finished drawing (its paths and paints), immutable, that the graphics
    // of many objects show at once: a movie's shape drawn once for every
    // instance made of it. The graphics showing one copy it before drawing
    // on (clear() drops it).
    struct Drawing;
    // Ends the open fill and line and returns the drawing as it stands, shared
    // from now on.
    std::shared_ptr<const Drawing> shareDrawing();
    // Replaces what the graphics holds by `drawing` (as clear() and drawing
    // its paints again would).
    void showDrawing(std::shared_ptr<const Drawing> drawing);

    // --- used by the owner ---
    Rectangle bounds(bool withStrokes) const;
    void render(RenderContext& ctx) const;
    // Local point inside a fill (or on a line, for shapeFlag tests).
    bool hitTest(const Point& p) const;
    // Adds the fill areas to cairo's current path (to clip with a mask).
    void appendFillPath(cairo_t* cr) const;
    std::size_t fillCount() const;

private:
    enum class Op : std::uint8_t { Move, Line, Quad };
    struct Seg {
        Op op;
        double x1, y1, x2, y2;  // Quad: control (x1, y1), anchor (x2, y2); else point (x1, y1)
    };
    struct LineStyle {
        double width = 0;
        std::uint32_t color = 0;
        double alpha = 1;
        CapsStyle caps = CapsStyle::Round;
        JointStyle joints = JointStyle::Round;
        double miterLimit = 3;
    };
    // One paint operation: a fill of an area or the stroke of a set of lines.
    struct Paint {
        bool fill = true;
        std::uint32_t color = 0;
        double alpha = 1;
        LineStyle line;
        std::size_t begin = 0, end = 0;  // range in segs_
        // The local area its pixels fall in (the line's reach included),
        // once asked for (reach()).
        mutable std::optional<Rectangle> reach;
    };
    Rectangle reach(const Paint& p) const;
    // Traces the paint on `cr` and fills or strokes it, in its colour through
    // `colour`'s transform, or in cr's source when `colour` is null (a mask).
    void drawPaint(cairo_t* cr, const Paint& p, const RenderContext* colour) const;

    // The coverage of one paint at one device matrix (its whole-pixel
    // translation apart): an A8 mask of the pixels it covers.
    struct Coverage;
    struct CoverageDeleter {
        void operator()(Coverage* c) const;
    };
    // Fills (or strokes) the paint's colour through its coverage mask; false
    // when the paint is too large for one (it is then drawn directly).
    bool paintCovered(RenderContext& ctx, std::size_t slot, const Paint& p) const;
    // Composes the paints onto the target with "add" (`add`) or "over" from
    // one picture of them composed so (the same pixels as each paint composed
    // alone: both operators are associative); false when there are fewer than
    // two of them ("add") or three ("over": two paints' masks hold half the
    // memory their picture would), or the picture would be too large (each is
    // then drawn alone).
    bool paintTogether(RenderContext& ctx, bool add) const;
    // Calls `draw(slot, paint)` for each paint in drawing order: the finished
    // ones, then a fill and a line still open, as if they were ended now.
    template <typename Draw>
    void forEachPaint(const Draw& draw) const;
    using Views = std::vector<std::unique_ptr<Coverage, CoverageDeleter>>;
    // The view of `views` to draw: the one that `fits` (it is ready: `made` is
    // set), else one to make again: one no longer valid, else a new one while
    // they hold fewer than `maxBytes`, else the least recently drawn.
    template <typename Fits>
    static Coverage* pickView(Views& views, CoverageMasks& store, std::size_t maxBytes, const Fits& fits, bool& made);

    void changed();
    void closeFill();
    void flushStroke();
    void segment(Op op, double x1, double y1, double x2 = 0, double y2 = 0);

    Rectangle measure(bool withStrokes) const;
    mutable std::optional<Rectangle> bounds_[2];  // bounds(false), bounds(true), once asked for

    DisplayObject* owner_;
    // The paths and paints (null: none), shared with other graphics while
    // `drawingShared_`: writing copies it first (write()).
    std::shared_ptr<Drawing> drawing_;
    bool drawingShared_ = false;
    const Drawing& read() const;
    Drawing& write();
    bool filling_ = false;
    std::uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    std::size_t fillBegin_ = 0;
    std::size_t strokeBeginOfFill_ = 0;  // strokeSegs_ size when the fill began
    bool lining_ = false;
    LineStyle line_;
    std::size_t strokeBegin_ = 0;
    double penX_ = 0, penY_ = 0;
    double startX_ = 0, startY_ = 0;  // of the current fill's sub-path
    // For each paint, then the open fill and the open line: its masks at the
    // device matrices it was last drawn at (their memory counted by
    // CoverageMasks, under its cap).
    mutable std::vector<Views> coverage_;
    // The pictures of all the paints, for the matrices, colour transforms and
    // operators they were drawn at.
    mutable Views together_;

    friend class Painter;
};

struct Graphics::Drawing {
    std::vector<Seg> segs;        // fill paths
    std::vector<Seg> strokeSegs;  // line paths
    std::vector<Paint> paints;
};

}  // namespace platform
