/*
 * Records drawing commands as segments, groups them into paints, and measures, draws and hit-tests
 * the result. Points go to one list for the open fill and to another for the open line; closing
 * either turns its run of segments into a paint that refers to it by index range. Every change of
 * the shape ends in changed(), which drops the known bounds and marks the cached pictures stale.
 * render() tries one cached picture for all paints, then a cached mask for each paint, then
 * drawing directly. The recorded drawing can be shared between objects, so reads go through read()
 * and changes through write(), which copies it first when needed.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "platform/display/CoverageMasks.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderContext.h"

namespace platform {

namespace {

// Extremes of a quadratic segment along one axis.
void quadExtent(double p0, double c, double p1, double& lo, double& hi) {
    // lo and hi are widened, not set, so callers start them at plus and minus infinity.
    lo = std::min({lo, p0, p1});
    hi = std::max({hi, p0, p1});
    double den = p0 - 2 * c + p1;
    if (den != 0) {
        // The parameter at which the curve turns along this axis. From 0 with control 10 back to
        // 0, den is -20 and t is 0.5, so the extreme is 5 and not the control's 10. With den 0 the
        // axis moves evenly and the ends are the extremes.
        double t = (p0 - c) / den;
        if (t > 0 && t < 1) {
            double v = (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * c + t * t * p1;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
}

// Crossings of a horizontal ray to the right of p with the segment a-b.
int crossings(const Point& p, double ax, double ay, double bx, double by) {
    // One end counts as above and the other not, so a vertex shared by two edges is not counted
    // twice. Horizontal edges drop out here too, which keeps by - ay below from being zero.
    if ((ay > p.y) == (by > p.y)) return 0;
    double xi = ax + (p.y - ay) * (bx - ax) / (by - ay);
    return xi > p.x ? 1 : 0;
}

double segmentDistance(const Point& p, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    // The nearest point is clamped to the segment's ends; a segment of no length is measured from
    // its start.
    double t = len2 > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy));
}

constexpr int kQuadSteps = 12;  // straight pieces per curve for hit tests

// How far a line reaches beyond its path: half its width, more at mitred
// joins (up to the miter limit) and at the corners of square caps.
double lineReach(double width, CapsStyle caps, JointStyle joints, double miterLimit) {
    // Lines thinner than 1 count as 1, so a hairline has a reach too. A width of 4 with mitred
    // joins and a limit of 3 reaches 2 * 3 = 6.
    const double half = std::max(width, 1.0) / 2;
    const double caps2 = caps == CapsStyle::Square ? std::numbers::sqrt2 : 1.0;
    return half * std::max(caps2, joints == JointStyle::Miter ? std::max(miterLimit, 1.0) : 1.0);
}

// Masks of more pixels than this cover only the target (and are made again
// when the shape moves); past the second limit the paint is drawn directly.
constexpr double kWholeMaskPixels = 1 << 20;
constexpr double kMaxMaskPixels = 1 << 22;
// A paint keeps masks for up to this many device matrices (a clip turning
// through the same angles), while they hold less than the second figure; past
// either, the least recently drawn of them is made again for the new matrix.
constexpr std::size_t kMatricesPerPaint = 64;
constexpr std::size_t kBytesPerPaint = std::size_t{2} << 20;

}  // namespace

// A cached picture of this shape for one device matrix: either the mask of a single paint, kept in
// coverage_, or the coloured picture of all paints, kept in together_. Only the second kind uses
// color and add.
struct Graphics::Coverage : CoverageMasks::Entry {
    Matrix key;        // the device matrix without its whole-pixel translation
    Rectangle area;    // the mask's pixels in the key's space
    bool cut = false;  // only the part on the target: good for that translation only
    double fixedX = 0, fixedY = 0;
    ColorTransform color;  // a picture of all paints: drawn through this transform,
    bool add = false;      // with "add", else "over"
    bool valid = false;

    // valid tells whether the shape is unchanged since the picture was made, surface whether the
    // store still holds it; both are needed. The translation matters only for a cut mask, because
    // a whole one can be placed anywhere.
    bool fits(const Matrix& k, const Rectangle& a, bool c, double x, double y) const {
        return valid && surface && key == k && area == a && cut == c && (!c || (fixedX == x && fixedY == y));
    }
};

// Coverage is a complete type only here, so the delete has to be here as well.
void Graphics::CoverageDeleter::operator()(Coverage* c) const { delete c; }

Graphics::Graphics(DisplayObject* owner) : owner_(owner) {}

Graphics::~Graphics() = default;

void Graphics::changed() {
    bounds_[0].reset();
    bounds_[1].reset();
    // Views are only marked stale and stay in their lists, so pickView() can hand them out again
    // before it adds new ones.
    for (auto& views : coverage_)
        for (auto& c : views) c->valid = false;
    for (auto& c : together_) c->valid = false;
    if (owner_) owner_->invalidate();
}

namespace {
const Graphics::Drawing kNoDrawing{};
}  // namespace

// An object that has drawn nothing reads as an empty drawing, so callers need no null check.
const Graphics::Drawing& Graphics::read() const { return drawing_ ? *drawing_ : kNoDrawing; }

bool Graphics::empty() const { return read().paints.empty(); }

// The one way to change the drawing. A shared one is copied first, so other holders never see the
// change; a reference taken from read() earlier may then still point at the old copy.
Graphics::Drawing& Graphics::write() {
    if (!drawing_)
        drawing_ = std::make_shared<Drawing>();
    else if (drawingShared_)
        drawing_ = std::make_shared<Drawing>(*drawing_);
    drawingShared_ = false;
    return *drawing_;
}

std::shared_ptr<const Graphics::Drawing> Graphics::shareDrawing() {
    // The open line and fill live in members outside the drawing, so they have to become paints
    // before it is handed out. The line style ends here too, and later drawing needs a new
    // lineStyle().
    flushStroke();
    closeFill();
    lining_ = false;
    if (!drawing_) drawing_ = std::make_shared<Drawing>();
    drawingShared_ = true;
    return drawing_;
}

void Graphics::showDrawing(std::shared_ptr<const Drawing> drawing) {
    clear();
    // Never written through while shared: write() copies it first.
    drawing_ = std::const_pointer_cast<Drawing>(std::move(drawing));
    // A null drawing leaves the object empty and unshared.
    drawingShared_ = drawing_ != nullptr;
    changed();
}

// With both a fill and a line open the segment goes into both lists; with neither, the command
// only moves the pen.
void Graphics::segment(Op op, double x1, double y1, double x2, double y2) {
    if (filling_) write().segs.push_back({op, x1, y1, x2, y2});
    if (lining_) write().strokeSegs.push_back({op, x1, y1, x2, y2});
}

void Graphics::closeFill() {
    if (!filling_) return;
    // The fill's open sub-path is closed back to its start.
    if (read().segs.size() > fillBegin_ && (penX_ != startX_ || penY_ != startY_)) {
        write().segs.push_back({Op::Line, startX_, startY_, 0, 0});
    }
    if (read().segs.size() > fillBegin_) {
        Drawing& d = write();
        Paint p;
        p.fill = true;
        p.color = fillColor_;
        p.alpha = fillAlpha_;
        p.begin = fillBegin_;
        p.end = d.segs.size();
        // Strokes drawn during the fill come after it.
        std::size_t at = d.paints.size();
        while (at > 0 && !d.paints[at - 1].fill && d.paints[at - 1].begin >= strokeBeginOfFill_) --at;
        // The walk back passes the trailing strokes that began at or after the fill's mark, and
        // the fill goes in below them. With a mark of 10, strokes beginning at 10 and 14 stay
        // above the fill and one beginning at 6 stays beneath it.
        d.paints.insert(d.paints.begin() + static_cast<std::ptrdiff_t>(at), p);
    }
    filling_ = false;
}

void Graphics::flushStroke() {
    if (!lining_) return;
    Drawing& d = write();
    // The run always begins with a Move, so one segment alone draws nothing and makes no paint.
    if (d.strokeSegs.size() > strokeBegin_ + 1) {
        Paint p;
        p.fill = false;
        p.line = line_;
        p.begin = strokeBegin_;
        p.end = d.strokeSegs.size();
        d.paints.push_back(p);
    }
    // The line stays on after a flush. The new run starts with its own Move, so every paint's
    // range can be read without the segments before it.
    strokeBegin_ = d.strokeSegs.size();
    d.strokeSegs.push_back({Op::Move, penX_, penY_, 0, 0});  // the line goes on from the pen
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // The stroke is flushed before the fill is closed: closeFill() looks for the strokes already
    // in the paint list to put the fill beneath them.
    flushStroke();
    closeFill();
    filling_ = true;
    fillColor_ = color & 0xFFFFFF;
    // An alpha that is NaN or infinite counts as opaque.
    fillAlpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    Drawing& d = write();
    fillBegin_ = d.segs.size();
    // The line going on through the fill is drawn over it too.
    strokeBeginOfFill_ = lining_ ? strokeBegin_ : d.strokeSegs.size();
    d.segs.push_back({Op::Move, penX_, penY_, 0, 0});
    startX_ = penX_;
    startY_ = penY_;
    changed();
}

// Ends the fill only; a line style that is on stays on.
void Graphics::endFill() {
    flushStroke();
    closeFill();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    // What was drawn so far becomes a paint with the old style before line_ changes.
    flushStroke();
    bounds_[0].reset();  // an open line's pen counts with its width
    bounds_[1].reset();
    // A NaN thickness switches the line off. A thickness of 0 does not: it is kept and drawn as a
    // hairline.
    if (std::isnan(thickness)) {
        lining_ = false;
        return;
    }
    // When a line was already on, flushStroke() has just started the new run; otherwise it starts
    // here at the pen.
    if (!lining_) {
        Drawing& d = write();
        strokeBegin_ = d.strokeSegs.size();
        d.strokeSegs.push_back({Op::Move, penX_, penY_, 0, 0});
    }
    lining_ = true;
    line_.width = std::clamp(thickness, 0.0, 255.0);
    line_.color = color & 0xFFFFFF;
    line_.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    line_.caps = caps;
    line_.joints = joints;
    line_.miterLimit = miterLimit;
}

void Graphics::moveTo(double x, double y) {
    // Has to run before the pen and start move on. Only the fill gets the closing line; the stroke
    // of an unfinished outline stays open.
    if (filling_ && (penX_ != startX_ || penY_ != startY_) && read().segs.size() > fillBegin_ + 1)
        write().segs.push_back({Op::Line, startX_, startY_, 0, 0});  // close the previous sub-path
    penX_ = startX_ = x;
    penY_ = startY_ = y;
    segment(Op::Move, x, y);
    changed();
}

void Graphics::lineTo(double x, double y) {
    // Only the end is stored. Whatever walks the segments keeps a running point, which is why a
    // range has to begin with a Move.
    segment(Op::Line, x, y);
    penX_ = x;
    penY_ = y;
    changed();
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    segment(Op::Quad, controlX, controlY, anchorX, anchorY);
    penX_ = anchorX;
    penY_ = anchorY;
    changed();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    // Starting with a move makes the rectangle a sub-path of its own. Negative sizes just trace it
    // the other way round, which the even-odd rule does not notice.
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    // The ellipse sizes are full diameters, and each radius is limited to half the side: a 100 x
    // 20 rectangle with ellipse 30 gets rx = 15 and ry = 10.
    double rx = std::min(std::abs(ellipseWidth) / 2, std::abs(width) / 2);
    double ry = std::min(std::abs(ellipseHeight) / 2, std::abs(height) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, width, height);
        return;
    }
    double r = x + width, b = y + height;
    // Each corner is two quadratic pieces of a quarter ellipse.
    const double k = std::tan(std::numbers::pi / 8), s = std::sin(std::numbers::pi / 4);
    // sx and sy pick the quarter by sign. s (about 0.707) gives the point at 45 degrees where the
    // two pieces meet, and k (about 0.414) gives the control points where the tangents cross.
    auto corner = [&](double cx, double cy, double sx, double sy) {
        // From the point at angle 0 of the corner's quarter to angle 90.
        curveTo(cx + sx * rx, cy + sy * ry * k, cx + sx * rx * s, cy + sy * ry * s);
        curveTo(cx + sx * rx * k, cy + sy * ry, cx, cy + sy * ry);
    };
    moveTo(r - rx, y);
    // top-right corner: centre (r - rx, y + ry), going from top to right
    {
        // This corner and the bottom-left one run from the vertical extreme to the horizontal one,
        // the reverse of what corner() traces, so they are written out.
        double cx = r - rx, cy = y + ry;
        curveTo(cx + rx * k, cy - ry, cx + rx * s, cy - ry * s);
        curveTo(cx + rx, cy - ry * k, cx + rx, cy);
    }
    lineTo(r, b - ry);
    corner(r - rx, b - ry, 1, 1);  // right to bottom
    lineTo(x + rx, b);
    {
        double cx = x + rx, cy = b - ry;  // bottom to left
        curveTo(cx - rx * k, cy + ry, cx - rx * s, cy + ry * s);
        curveTo(cx - rx, cy + ry * k, cx - rx, cy);
    }
    lineTo(x, y + ry);
    corner(x + rx, y + ry, -1, -1);  // left to top
    lineTo(r - rx, y);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
    // Eight quadratic pieces, as display-list players draw ellipses.
    const double step = std::numbers::pi / 4;
    // About 1.082. Each control point lies at the middle angle this much farther out, where the
    // tangents at the piece's two ends meet: for a radius of 10, at 10.82 from the centre.
    const double k = 1 / std::cos(step / 2);
    moveTo(cx + rx, cy);
    for (int i = 1; i <= 8; ++i) {
        double a = i * step, m = a - step / 2;
        curveTo(cx + rx * k * std::cos(m), cy + ry * k * std::sin(m), cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::clear() {
    // The drawing is let go and not emptied, so others that share it keep theirs. The fill, the
    // line style and the pen start afresh as well.
    drawing_.reset();
    drawingShared_ = false;
    filling_ = false;
    lining_ = false;
    penX_ = penY_ = startX_ = startY_ = 0;
    fillBegin_ = strokeBegin_ = strokeBeginOfFill_ = 0;
    changed();
}

Rectangle Graphics::bounds(bool withStrokes) const {
    // The extents with and without strokes are kept separately and measured on first use after a
    // change.
    std::optional<Rectangle>& known = bounds_[withStrokes ? 1 : 0];
    if (!known) known = measure(withStrokes);
    return *known;
}

Rectangle Graphics::measure(bool withStrokes) const {
    // Starting from infinities lets an empty drawing be recognised at the end, where l is still
    // greater than r.
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    auto extend = [&](const std::vector<Seg>& segs, std::size_t from, std::size_t to, double pad) {
        double px = 0, py = 0;
        for (std::size_t i = from; i < to; ++i) {
            const Seg& s = segs[i];
            if (s.op == Op::Quad) {
                double lo = INFINITY, hi = -INFINITY;
                quadExtent(px, s.x1, s.x2, lo, hi);
                l = std::min(l, lo - pad), r = std::max(r, hi + pad);
                lo = INFINITY, hi = -INFINITY;
                quadExtent(py, s.y1, s.y2, lo, hi);
                t = std::min(t, lo - pad), b = std::max(b, hi + pad);
                px = s.x2, py = s.y2;
            } else {
                // A lone move adds nothing; a line adds both ends.
                if (s.op == Op::Line) {
                    l = std::min({l, px - pad, s.x1 - pad}), r = std::max({r, px + pad, s.x1 + pad});
                    t = std::min({t, py - pad, s.y1 - pad}), b = std::max({b, py + pad, s.y1 + pad});
                }
                px = s.x1, py = s.y1;
            }
        }
    };
    for (const Paint& p : read().paints) {
        if (p.fill)
            extend(read().segs, p.begin, p.end, 0);
        else
            extend(read().strokeSegs, p.begin, p.end,
                   withStrokes ? lineReach(p.line.width, p.line.caps, p.line.joints, p.line.miterLimit) : 0);
    }
    // A fill or line still open counts already, so the bounds are right in the middle of drawing.
    if (filling_) extend(read().segs, fillBegin_, read().segs.size(), 0);
    if (lining_)
        extend(read().strokeSegs, strokeBegin_, read().strokeSegs.size(),
               withStrokes ? lineReach(line_.width, line_.caps, line_.joints, line_.miterLimit) : 0);
    if (!(l <= r) || !(t <= b)) return {};
    return {l, t, r - l, b - t};
}

namespace {

void tracePath(cairo_t* cr, const auto& segs, std::size_t from, std::size_t to, bool closeEach) {
    double px = 0, py = 0, sx = 0, sy = 0;
    bool open = false;
    for (std::size_t i = from; i < to; ++i) {
        const auto& s = segs[i];
        switch (s.op) {
        case decltype(s.op)::Move:
            // Fills close each sub-path. Strokes are left open, so their ends get caps and no
            // extra edge is drawn.
            if (open && closeEach) cairo_close_path(cr);
            cairo_move_to(cr, s.x1, s.y1);
            px = sx = s.x1, py = sy = s.y1;
            open = false;
            break;
        case decltype(s.op)::Line:
            cairo_line_to(cr, s.x1, s.y1);
            px = s.x1, py = s.y1;
            open = true;
            break;
        case decltype(s.op)::Quad: {
            // The quadratic as a cubic with control points 2/3 of the way.
            double c1x = px + 2.0 / 3 * (s.x1 - px), c1y = py + 2.0 / 3 * (s.y1 - py);
            double c2x = s.x2 + 2.0 / 3 * (s.x1 - s.x2), c2y = s.y2 + 2.0 / 3 * (s.y1 - s.y2);
            cairo_curve_to(cr, c1x, c1y, c2x, c2y, s.x2, s.y2);
            px = s.x2, py = s.y2;
            open = true;
            break;
        }
        }
    }
    (void)sx, (void)sy;
    if (open && closeEach) cairo_close_path(cr);
}

}  // namespace

namespace {

// Bounds of a range of segments (a paint), widened by `pad`.
template <typename Seg>
Rectangle rangeBounds(const std::vector<Seg>& segs, std::size_t from, std::size_t to, double pad) {
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    double px = 0, py = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Seg& s = segs[i];
        if (s.op == decltype(s.op)::Quad) {
            double lo = INFINITY, hi = -INFINITY;
            quadExtent(px, s.x1, s.x2, lo, hi);
            l = std::min(l, lo), r = std::max(r, hi);
            lo = INFINITY, hi = -INFINITY;
            quadExtent(py, s.y1, s.y2, lo, hi);
            t = std::min(t, lo), b = std::max(b, hi);
            px = s.x2, py = s.y2;
        } else {
            // Unlike in measure(), a bare move counts here, so a paint's reach may come out larger
            // than what it draws.
            l = std::min(l, s.x1), r = std::max(r, s.x1), t = std::min(t, s.y1), b = std::max(b, s.y1);
            px = s.x1, py = s.y1;
        }
    }
    if (!(l <= r) || !(t <= b)) return {};
    return {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
}

void setStroke(cairo_t* cr, double width, CapsStyle caps, JointStyle joints, double miterLimit) {
    if (width <= 0) {
        // A hairline: one device pixel whatever the scale.
        double ux = 1, uy = 1;
        // Uses the context's current matrix, so the transform must be set before this call. At a
        // scale of 4 the width becomes 0.25 units; with unequal scales the larger of the two
        // lengths is taken.
        cairo_device_to_user_distance(cr, &ux, &uy);
        cairo_set_line_width(cr, std::max(std::abs(ux), std::abs(uy)));
    } else {
        cairo_set_line_width(cr, width);
    }
    cairo_set_line_cap(cr, caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                           : caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                     : CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                            : joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                          : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, miterLimit);
}

}  // namespace

// With a null colour the source already set on the context is used, which is how paintCovered()
// draws a mask.
void Graphics::drawPaint(cairo_t* cr, const Paint& p, const RenderContext* colour) const {
    cairo_new_path(cr);
    if (p.fill) {
        tracePath(cr, read().segs, p.begin, p.end, true);
        // hitTest() counts crossings by the same even-odd rule, so what is seen and what can be
        // hit agree; a change of rule has to be made in both.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        if (colour) colour->setSourceColor(cr, p.color, p.alpha);
        cairo_fill(cr);
    } else {
        tracePath(cr, read().strokeSegs, p.begin, p.end, false);
        setStroke(cr, p.line.width, p.line.caps, p.line.joints, p.line.miterLimit);
        if (colour) colour->setSourceColor(cr, p.line.color, p.line.alpha);
        cairo_stroke(cr);
    }
}

Rectangle Graphics::reach(const Paint& p) const {
    // Kept on the paint, since the segments in a finished paint's range do not change. The
    // temporary paints for an open fill or line are measured anew each time.
    if (!p.reach) {
        const double pad = p.fill ? 0 : lineReach(p.line.width, p.line.caps, p.line.joints, p.line.miterLimit);
        p.reach = rangeBounds(p.fill ? read().segs : read().strokeSegs, p.begin, p.end, pad);
    }
    return *p.reach;
}

// Returns true when the paint is dealt with, including when there is nothing to show, and false
// when the caller has to draw it directly. slot selects the paint's list of cached masks.
bool Graphics::paintCovered(RenderContext& ctx, std::size_t slot, const Paint& p) const {
    const std::uint32_t color = p.fill ? p.color : p.line.color;
    const double alpha = p.fill ? p.alpha : p.line.alpha;
    const Matrix& m = ctx.matrix();
    const double det = m.determinant();
    // A matrix that flattens the shape or holds infinities shows nothing, so the paint counts as
    // done.
    if (det == 0 || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return true;
    // Room for the line's width, its joins and caps, and the antialiased edge.
    Rectangle device = m.transformRect(reach(p));
    device.inflate(2, 2);
    // Splits the matrix into a key and a whole-pixel move, so a shape moved by whole pixels finds
    // its old mask again.
    const PicturePlace place = picturePlace(m, device);
    const Matrix& key = place.key;
    const double ix = place.ix, iy = place.iy;
    Rectangle area = place.area;
    const bool cut = area.width * area.height > kWholeMaskPixels;
    if (cut) {
        // The area is in the key's space, where the target starts at (-ix, -iy). With ix = 300 and
        // a target 800 wide, columns -300 to 500 are kept.
        area = area.intersection(Rectangle(-ix, -iy, ctx.targetWidth(), ctx.targetHeight())).roundedOut();
        if (area.isEmpty()) return true;
        if (area.width * area.height > kMaxMaskPixels) return false;
    }
    if (area.isEmpty()) return true;
    if (coverage_.size() <= slot) coverage_.resize(slot + 1);
    auto& views = coverage_[slot];
    CoverageMasks* masks = ctx.coverageMasks();
    if (!masks) return false;
    CoverageMasks& store = *masks;
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    bool made = false;
    Coverage* c = pickView(
        views, store, kBytesPerPaint, [&](const Coverage& v) { return v.fits(key, area, cut, ix, iy); }, made);
    if (!made) {
        cairo_surface_t* mask = store.reserve(*c, w, h);
        // pickView() left the entry invalid, so after a failure here it is simply free to be used
        // again.
        if (!mask) return false;
        cairo_t* mc = startPicture(mask, key, area, w, h);
        // The mask records coverage only. The paint's colour is applied when the mask is composed,
        // so a new colour transform needs no new mask.
        cairo_set_source_rgba(mc, 0, 0, 0, 1);
        drawPaint(mc, p, nullptr);
        const bool drawn = endPicture(mc);
        if (!drawn) return false;
        // The description is written only after the drawing succeeded, so a half-made mask can
        // never fit.
        c->key = key;
        c->area = area;
        c->cut = cut;
        c->fixedX = ix;
        c->fixedY = iy;
        c->valid = true;
    }
    // The mask is clear beyond its part in use, which is all a bounded mode
    // changes; "alpha" clears what the mask leaves out, as a fill of the same
    // shape does.
    composeMask(ctx.cairo(), ctx.sourceColor(color, alpha), c->surface, ix + area.x, iy + area.y, ctx.knownClip());
    return true;
}

// Looks for a view that fits, then for one with nothing usable in it, then takes the least
// recently used if the list is at its limit, and otherwise adds one. made is true only for a
// fitting view; in the other cases the caller has to draw the picture.
template <typename Fits>
Graphics::Coverage* Graphics::pickView(Views& views, CoverageMasks& store, std::size_t maxBytes, const Fits& fits,
                                       bool& made) {
    Coverage* c = nullptr;
    for (auto& v : views) {
        // A picture another renderer made (the shape was drawn on another
        // stage) is freed there: an object is drawn by one renderer at a time.
        if (v->store && v->store != &store) v->store->drop(*v);
        if (!c && fits(*v)) c = v.get();
    }
    made = c != nullptr;
    if (c) {
        store.touch(*c);
        return c;
    }
    std::size_t held = 0;
    for (auto& v : views) {
        held += v->bytes;
        if (!c && !(v->valid && v->surface)) c = v.get();
    }
    // The bytes are summed before the new picture is made, so the total can pass maxBytes by that
    // one picture.
    if (!c && (views.size() >= kMatricesPerPaint || held >= maxBytes) && !views.empty()) {
        c = views.front().get();
        for (auto& v : views)
            if (v->used < c->used) c = v.get();
    }
    if (!c) {
        views.emplace_back(new Coverage);
        c = views.back().get();
    }
    // Stays invalid until the caller has finished the picture and sets it.
    c->valid = false;
    return c;
}

// Visits the finished paints, then the open fill, then the open line, from bottom to top. The open
// ones are temporaries, so draw must not keep the reference.
template <typename Draw>
void Graphics::forEachPaint(const Draw& draw) const {
    for (std::size_t i = 0; i < read().paints.size(); ++i) draw(i, read().paints[i]);
    if (filling_ && read().segs.size() > fillBegin_) {
        Paint open;
        open.color = fillColor_;
        open.alpha = fillAlpha_;
        open.begin = fillBegin_;
        open.end = read().segs.size();
        draw(read().paints.size(), open);
    }
    if (lining_ && read().strokeSegs.size() > strokeBegin_ + 1) {
        Paint open;
        open.fill = false;
        open.line = line_;
        open.begin = strokeBegin_;
        open.end = read().strokeSegs.size();
        // The open line takes the index after the open fill's even when no fill is open, so the
        // two never share a slot.
        draw(read().paints.size() + 1, open);
    }
}

bool Graphics::paintTogether(RenderContext& ctx, bool add) const {
    auto shows = [](const Paint& p) { return (p.fill ? p.alpha : p.line.alpha) > 0; };
    int shown = 0;
    forEachPaint([&](std::size_t, const Paint& p) { shown += shows(p) ? 1 : 0; });
    // Counts visible paints only: "add" needs at least two and "over" at least three, and fewer go
    // through the masks one by one.
    if (shown < (add ? 2 : 3)) return false;
    CoverageMasks* masks = ctx.coverageMasks();
    if (!masks) return false;
    const Matrix& m = ctx.matrix();
    const double det = m.determinant();
    if (det == 0 || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return true;
    Rectangle device;
    forEachPaint([&](std::size_t, const Paint& p) {
        if (!shows(p)) return;
        device = device.unionWith(m.transformRect(reach(p)));
    });
    if (device.isEmpty()) return true;
    device.inflate(2, 2);
    const PicturePlace place = picturePlace(m, device);
    const Matrix& key = place.key;
    const Rectangle& area = place.area;
    if (area.isEmpty()) return true;
    // There is no cut version of a joint picture; one that is too large falls back to the single
    // paints, which can be cut to the target.
    if (area.width * area.height > kWholeMaskPixels) return false;
    const ColorTransform& color = ctx.colorTransform();
    bool made = false;
    Coverage* c = pickView(
        together_, *masks, 4 * kBytesPerPaint,
        [&](const Coverage& v) {
            // The finished colours are in the picture, so unlike a mask it fits only with the same
            // colour transform and the same operator.
            return v.valid && v.surface && v.key == key && v.area == area && v.color == color && v.add == add;
        },
        made);
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    if (!made) {
        cairo_surface_t* picture = masks->reserve(*c, w, h, CAIRO_FORMAT_ARGB32);
        if (!picture) return false;
        cairo_t* pc = startPicture(picture, key, area, w, h, add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        forEachPaint([&](std::size_t, const Paint& p) {
            // Drawn in order with their colours through the context's transform; invisible paints
            // were left out of the area and are left out here too.
            if (shows(p)) drawPaint(pc, p, &ctx);
        });
        const bool drawn = endPicture(pc);
        if (!drawn) return false;
        c->key = key;
        c->area = area;
        c->color = color;
        c->add = add;
        c->valid = true;
    }
    composePicture(ctx.cairo(), c->surface, place.ix + area.x, place.iy + area.y, w, h, ctx.knownClip());
    return true;
}

void Graphics::render(RenderContext& ctx) const {
    if (read().paints.empty() && !filling_ && !lining_) return;
    cairo_t* cr = ctx.cairo();
    const cairo_operator_t op = cairo_get_operator(cr);
    // The joint picture is tried for "add", and for "over" only while no soft clip is active. Any
    // other operator goes paint by paint.
    if ((op == CAIRO_OPERATOR_ADD || (op == CAIRO_OPERATOR_OVER && ctx.softClips() == 0)) &&
        paintTogether(ctx, op == CAIRO_OPERATOR_ADD))
        return;
    forEachPaint([&](std::size_t slot, const Paint& p) {
        if ((p.fill ? p.alpha : p.line.alpha) <= 0) return;  // an alpha-0 fill is only there for hits
        if (!paintCovered(ctx, slot, p)) drawPaint(cr, p, &ctx);
    });
    // Leaves no path behind for whatever is drawn next on this context.
    cairo_new_path(cr);
}

bool Graphics::hitTest(const Point& p) const {
    // Nothing outside the drawn extent (strokes included, a point of margin for
    // the thinnest lines) can be hit: the pointer's moves test every shape under
    // the stage, most of them far from the pointer.
    const Rectangle reach = bounds(true);
    if (p.x < reach.x - 1 || p.y < reach.y - 1 || p.x > reach.right() + 1 || p.y > reach.bottom() + 1) return false;
    auto inFill = [&](std::size_t from, std::size_t to) {
        int n = 0;
        double px = 0, py = 0, sx = 0, sy = 0;
        for (std::size_t i = from; i < to; ++i) {
            const Seg& s = read().segs[i];
            if (s.op == Op::Move) {
                // A fill is closed even where no closing line was recorded. For the first Move
                // both points are (0, 0), which adds no crossing.
                n += crossings(p, px, py, sx, sy);  // close the previous sub-path
                px = sx = s.x1, py = sy = s.y1;
            } else if (s.op == Op::Line) {
                n += crossings(p, px, py, s.x1, s.y1);
                px = s.x1, py = s.y1;
            } else {
                double lx = px, ly = py;
                // The curve is tested as 12 straight pieces, each starting where the last one
                // ended.
                for (int k = 1; k <= kQuadSteps; ++k) {
                    double t = static_cast<double>(k) / kQuadSteps, u = 1 - t;
                    double x = u * u * px + 2 * u * t * s.x1 + t * t * s.x2;
                    double y = u * u * py + 2 * u * t * s.y1 + t * t * s.y2;
                    n += crossings(p, lx, ly, x, y);
                    lx = x, ly = y;
                }
                px = s.x2, py = s.y2;
            }
        }
        // Closes the last sub-path. In a square from 0 to 10 the point (5, 5) crosses one edge and
        // is inside; (-5, 5) crosses two and is outside.
        n += crossings(p, px, py, sx, sy);
        return (n & 1) != 0;  // even-odd
    };
    auto onLine = [&](std::size_t from, std::size_t to, double width) {
        // Thin lines can be hit within half a unit. Only the distance to the path counts, so ends
        // and joins behave as if round, whatever the style.
        double half = std::max(width, 1.0) / 2;
        double px = 0, py = 0;
        for (std::size_t i = from; i < to; ++i) {
            const Seg& s = read().strokeSegs[i];
            if (s.op == Op::Move) {
                px = s.x1, py = s.y1;
            } else if (s.op == Op::Line) {
                if (segmentDistance(p, px, py, s.x1, s.y1) <= half) return true;
                px = s.x1, py = s.y1;
            } else {
                double lx = px, ly = py;
                for (int k = 1; k <= kQuadSteps; ++k) {
                    double t = static_cast<double>(k) / kQuadSteps, u = 1 - t;
                    double x = u * u * px + 2 * u * t * s.x1 + t * t * s.x2;
                    double y = u * u * py + 2 * u * t * s.y1 + t * t * s.y2;
                    if (segmentDistance(p, lx, ly, x, y) <= half) return true;
                    lx = x, ly = y;
                }
                px = s.x2, py = s.y2;
            }
        }
        return false;
    };
    for (const Paint& paint : read().paints) {
        // Alpha is not looked at, so an invisible fill still catches the pointer. Each paint is
        // tested alone, so overlapping fills do not cancel each other.
        if (paint.fill ? inFill(paint.begin, paint.end) : onLine(paint.begin, paint.end, paint.line.width)) return true;
    }
    if (filling_ && inFill(fillBegin_, read().segs.size())) return true;
    if (lining_ && onLine(strokeBegin_, read().strokeSegs.size(), line_.width)) return true;
    return false;
}

std::size_t Graphics::fillCount() const {
    // An open fill counts as one, under the same condition by which appendFillPath() adds it.
    std::size_t n = filling_ && read().segs.size() > fillBegin_ ? 1 : 0;
    for (const Paint& p : read().paints)
        if (p.fill) ++n;
    return n;
}

// Adds the outlines of all fills to the context's current path and nothing more: it neither starts
// a new path nor sets a fill rule, so both are the caller's part.
void Graphics::appendFillPath(cairo_t* cr) const {
    for (const Paint& p : read().paints)
        if (p.fill) tracePath(cr, read().segs, p.begin, p.end, true);
    if (filling_ && read().segs.size() > fillBegin_) tracePath(cr, read().segs, fillBegin_, read().segs.size(), true);
}

}  // namespace platform
