#include "platform/display/Graphics.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"
#include "platform/display/RenderContext.h"

namespace platform {

namespace {

// Extremes of a quadratic segment along one axis.
void quadExtent(double p0, double c, double p1, double& lo, double& hi) {
    lo = std::min({lo, p0, p1});
    hi = std::max({hi, p0, p1});
    double den = p0 - 2 * c + p1;
    if (den != 0) {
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
    if ((ay > p.y) == (by > p.y)) return 0;
    double xi = ax + (p.y - ay) * (bx - ax) / (by - ay);
    return xi > p.x ? 1 : 0;
}

double segmentDistance(const Point& p, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy));
}

constexpr int kQuadSteps = 12;  // straight pieces per curve for hit tests

}  // namespace

void Graphics::changed() {
    if (owner_) owner_->invalidate();
}

void Graphics::segment(Op op, double x1, double y1, double x2, double y2) {
    if (filling_) segs_.push_back({op, x1, y1, x2, y2});
    if (lining_) strokeSegs_.push_back({op, x1, y1, x2, y2});
}

void Graphics::closeFill() {
    if (!filling_) return;
    // The fill's open sub-path is closed back to its start.
    if (segs_.size() > fillBegin_ && (penX_ != startX_ || penY_ != startY_)) {
        segs_.push_back({Op::Line, startX_, startY_, 0, 0});
    }
    if (segs_.size() > fillBegin_) {
        Paint p;
        p.fill = true;
        p.color = fillColor_;
        p.alpha = fillAlpha_;
        p.begin = fillBegin_;
        p.end = segs_.size();
        // Strokes drawn during the fill come after it.
        std::size_t at = paints_.size();
        while (at > 0 && !paints_[at - 1].fill && paints_[at - 1].begin >= strokeBeginOfFill_) --at;
        paints_.insert(paints_.begin() + static_cast<std::ptrdiff_t>(at), p);
    }
    filling_ = false;
}

void Graphics::flushStroke() {
    if (!lining_) return;
    if (strokeSegs_.size() > strokeBegin_ + 1) {
        Paint p;
        p.fill = false;
        p.line = line_;
        p.begin = strokeBegin_;
        p.end = strokeSegs_.size();
        paints_.push_back(p);
    }
    strokeBegin_ = strokeSegs_.size();
    strokeSegs_.push_back({Op::Move, penX_, penY_, 0, 0});  // the line goes on from the pen
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    flushStroke();
    closeFill();
    filling_ = true;
    fillColor_ = color & 0xFFFFFF;
    fillAlpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    fillBegin_ = segs_.size();
    strokeBeginOfFill_ = strokeSegs_.size();
    segs_.push_back({Op::Move, penX_, penY_, 0, 0});
    startX_ = penX_;
    startY_ = penY_;
    changed();
}

void Graphics::endFill() {
    flushStroke();
    closeFill();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    flushStroke();
    if (std::isnan(thickness)) {
        lining_ = false;
        return;
    }
    if (!lining_) {
        strokeBegin_ = strokeSegs_.size();
        strokeSegs_.push_back({Op::Move, penX_, penY_, 0, 0});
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
    if (filling_ && (penX_ != startX_ || penY_ != startY_) && segs_.size() > fillBegin_ + 1)
        segs_.push_back({Op::Line, startX_, startY_, 0, 0});  // close the previous sub-path
    penX_ = startX_ = x;
    penY_ = startY_ = y;
    segment(Op::Move, x, y);
    changed();
}

void Graphics::lineTo(double x, double y) {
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
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    double rx = std::min(std::abs(ellipseWidth) / 2, std::abs(width) / 2);
    double ry = std::min(std::abs(ellipseHeight) / 2, std::abs(height) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, width, height);
        return;
    }
    double r = x + width, b = y + height;
    // Each corner is two quadratic pieces of a quarter ellipse.
    const double k = std::tan(std::numbers::pi / 8), s = std::sin(std::numbers::pi / 4);
    auto corner = [&](double cx, double cy, double sx, double sy) {
        // From the point at angle 0 of the corner's quarter to angle 90.
        curveTo(cx + sx * rx, cy + sy * ry * k, cx + sx * rx * s, cy + sy * ry * s);
        curveTo(cx + sx * rx * k, cy + sy * ry, cx, cy + sy * ry);
    };
    moveTo(r - rx, y);
    // top-right corner: centre (r - rx, y + ry), going from top to right
    {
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
    segs_.clear();
    strokeSegs_.clear();
    paints_.clear();
    filling_ = false;
    lining_ = false;
    penX_ = penY_ = startX_ = startY_ = 0;
    fillBegin_ = strokeBegin_ = strokeBeginOfFill_ = 0;
    changed();
}

Rectangle Graphics::bounds(bool withStrokes) const {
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
    for (const Paint& p : paints_) {
        if (p.fill)
            extend(segs_, p.begin, p.end, 0);
        else
            extend(strokeSegs_, p.begin, p.end, withStrokes ? std::max(p.line.width, 1.0) / 2 : 0);
    }
    if (filling_) extend(segs_, fillBegin_, segs_.size(), 0);
    if (lining_)
        extend(strokeSegs_, strokeBegin_, strokeSegs_.size(), withStrokes ? std::max(line_.width, 1.0) / 2 : 0);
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

void Graphics::render(RenderContext& ctx) const {
    if (paints_.empty() && !filling_ && !lining_) return;
    cairo_t* cr = ctx.cairo();
    auto fill = [&](std::size_t from, std::size_t to, std::uint32_t color, double alpha) {
        if (alpha <= 0) return;  // an alpha-0 fill is only there for hits
        cairo_new_path(cr);
        tracePath(cr, segs_, from, to, true);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        ctx.setSourceColor(color, alpha);
        cairo_fill(cr);
    };
    auto stroke = [&](std::size_t from, std::size_t to, const LineStyle& ls) {
        if (ls.alpha <= 0) return;
        cairo_new_path(cr);
        tracePath(cr, strokeSegs_, from, to, false);
        ctx.setSourceColor(ls.color, ls.alpha);
        if (ls.width <= 0) {
            // A hairline: one device pixel whatever the scale.
            double ux = 1, uy = 1;
            cairo_device_to_user_distance(cr, &ux, &uy);
            cairo_set_line_width(cr, std::max(std::abs(ux), std::abs(uy)));
        } else {
            cairo_set_line_width(cr, ls.width);
        }
        cairo_set_line_cap(cr, ls.caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                               : ls.caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                            : CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(cr, ls.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                                : ls.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                 : CAIRO_LINE_JOIN_MITER);
        cairo_set_miter_limit(cr, ls.miterLimit);
        cairo_stroke(cr);
    };
    for (const Paint& p : paints_) {
        if (p.fill)
            fill(p.begin, p.end, p.color, p.alpha);
        else
            stroke(p.begin, p.end, p.line);
    }
    // A fill still open is drawn as if it were ended now.
    if (filling_ && segs_.size() > fillBegin_) fill(fillBegin_, segs_.size(), fillColor_, fillAlpha_);
    if (lining_ && strokeSegs_.size() > strokeBegin_ + 1) stroke(strokeBegin_, strokeSegs_.size(), line_);
    cairo_new_path(cr);
}

bool Graphics::hitTest(const Point& p) const {
    auto inFill = [&](std::size_t from, std::size_t to) {
        int n = 0;
        double px = 0, py = 0, sx = 0, sy = 0;
        for (std::size_t i = from; i < to; ++i) {
            const Seg& s = segs_[i];
            if (s.op == Op::Move) {
                n += crossings(p, px, py, sx, sy);  // close the previous sub-path
                px = sx = s.x1, py = sy = s.y1;
            } else if (s.op == Op::Line) {
                n += crossings(p, px, py, s.x1, s.y1);
                px = s.x1, py = s.y1;
            } else {
                double lx = px, ly = py;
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
        n += crossings(p, px, py, sx, sy);
        return (n & 1) != 0;  // even-odd
    };
    auto onLine = [&](std::size_t from, std::size_t to, double width) {
        double half = std::max(width, 1.0) / 2;
        double px = 0, py = 0;
        for (std::size_t i = from; i < to; ++i) {
            const Seg& s = strokeSegs_[i];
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
    for (const Paint& paint : paints_) {
        if (paint.fill ? inFill(paint.begin, paint.end) : onLine(paint.begin, paint.end, paint.line.width)) return true;
    }
    if (filling_ && inFill(fillBegin_, segs_.size())) return true;
    if (lining_ && onLine(strokeBegin_, strokeSegs_.size(), line_.width)) return true;
    return false;
}

std::size_t Graphics::fillCount() const {
    std::size_t n = filling_ && segs_.size() > fillBegin_ ? 1 : 0;
    for (const Paint& p : paints_)
        if (p.fill) ++n;
    return n;
}

void Graphics::appendFillPath(cairo_t* cr) const {
    for (const Paint& p : paints_)
        if (p.fill) tracePath(cr, segs_, p.begin, p.end, true);
    if (filling_ && segs_.size() > fillBegin_) tracePath(cr, segs_, fillBegin_, segs_.size(), true);
}

}  // namespace platform
