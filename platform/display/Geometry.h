#pragma once
// Plane geometry of the display list: points, axis-aligned rectangles, the 2x3
// affine matrix (a, b, c, d, tx, ty) and colour transforms.
//
// A matrix maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty). concat(m) applies
// this matrix first and then m, so child.concat(parent) takes a child's local
// coordinates to the parent's parent space.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py) : x(px), y(py) {}
    bool operator==(const Point&) const = default;
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    double length() const { return std::hypot(x, y); }
    static double distance(const Point& p, const Point& q) { return (p - q).length(); }
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}
    bool operator==(const Rectangle&) const = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }

    // Left and top edges inside, right and bottom edges outside.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const {
        return !r.isEmpty() && r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    bool intersects(const Rectangle& r) const {
        return !isEmpty() && !r.isEmpty() && r.x < right() && r.right() > x && r.y < bottom() && r.bottom() > y;
    }
    // Empty (0, 0, 0, 0) when the two do not overlap.
    Rectangle intersection(const Rectangle& r) const {
        if (!intersects(r)) return {};
        double l = std::max(x, r.x), t = std::max(y, r.y);
        return {l, t, std::min(right(), r.right()) - l, std::min(bottom(), r.bottom()) - t};
    }
    // An empty rectangle takes no part in a union.
    Rectangle unionWith(const Rectangle& r) const {
        if (isEmpty()) return r.isEmpty() ? Rectangle{} : r;
        if (r.isEmpty()) return *this;
        double l = std::min(x, r.x), t = std::min(y, r.y);
        return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
    }
    void inflate(double dx, double dy) {
        x -= dx;
        y -= dy;
        width += 2 * dx;
        height += 2 * dy;
    }
    void offset(double dx, double dy) {
        x += dx;
        y += dy;
    }
    // The smallest rectangle on whole numbers that covers this one.
    Rectangle roundedOut() const {
        if (isEmpty()) return {};
        double l = std::floor(x), t = std::floor(y);
        return {l, t, std::ceil(right()) - l, std::ceil(bottom()) - t};
    }
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Matrix() = default;
    constexpr Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}
    bool operator==(const Matrix&) const = default;

    static constexpr Matrix identity() { return {}; }
    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    // Scale, then rotate (radians), then translate.
    static Matrix box(double scaleX, double scaleY, double rotation = 0, double x = 0, double y = 0) {
        double cs = std::cos(rotation), sn = std::sin(rotation);
        return {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
    }

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // Only translation and axis scaling (no rotation or skew).
    bool isAxisAligned() const { return b == 0 && c == 0; }
    double determinant() const { return a * d - b * c; }

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    // This matrix followed by m.
    Matrix concatenated(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    void concat(const Matrix& m) {
        if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) {  // a move alone (most holders): the same sums
            tx += m.tx;
            ty += m.ty;
            return;
        }
        *this = concatenated(m);
    }
    // The inverse; a singular matrix inverts to a matrix that maps everything
    // to the translation's negation (nothing can be hit through it).
    Matrix inverted() const {
        double det = determinant();
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, -tx, -ty};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    void invert() { *this = inverted(); }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy) { concat({sx, 0, 0, sy, 0, 0}); }
    void rotate(double radians) { concat(box(1, 1, radians)); }

    // The bounding box of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const {
        if (r.isEmpty()) return {};
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                      transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

// Per-channel multipliers and offsets applied to colours: every channel c becomes
// c * multiplier + offset (offsets in 0..255 units), clamped to 0..255. Alpha is
// handled the same way.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    constexpr ColorTransform() = default;
    constexpr ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                             double ao = 0)
        : redMultiplier(rm),
          greenMultiplier(gm),
          blueMultiplier(bm),
          alphaMultiplier(am),
          redOffset(ro),
          greenOffset(go),
          blueOffset(bo),
          alphaOffset(ao) {}
    bool operator==(const ColorTransform&) const = default;

    bool isIdentity() const { return *this == ColorTransform{}; }
    // Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }

    // The RGB colour: setting it zeroes the colour multipliers and puts the colour
    // into the offsets (a solid tint); reading gives the offsets as 0xRRGGBB.
    std::uint32_t color() const {
        auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)) & 0xFF; };
        return (ch(redOffset) << 16) | (ch(greenOffset) << 8) | ch(blueOffset);
    }
    void setColor(std::uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }

    // This transform applied after `inner` (the child's transform is applied
    // first, then the parent's): result(c) = this(inner(c)).
    ColorTransform after(const ColorTransform& inner) const {
        return {redMultiplier * inner.redMultiplier,
                greenMultiplier * inner.greenMultiplier,
                blueMultiplier * inner.blueMultiplier,
                alphaMultiplier * inner.alphaMultiplier,
                redMultiplier * inner.redOffset + redOffset,
                greenMultiplier * inner.greenOffset + greenOffset,
                blueMultiplier * inner.blueOffset + blueOffset,
                alphaMultiplier * inner.alphaOffset + alphaOffset};
    }
    // Classic concat: `second` is applied to colours first, then this one.
    void concat(const ColorTransform& second) { *this = after(second); }

    // Transforms one straight (not premultiplied) 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t argb) const {
        auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::floor(v), 0.0, 255.0)) & 0xFF; };
        double a0 = (argb >> 24) & 0xFF, r0 = (argb >> 16) & 0xFF, g0 = (argb >> 8) & 0xFF, b0 = argb & 0xFF;
        return (ch(a0 * alphaMultiplier + alphaOffset) << 24) | (ch(r0 * redMultiplier + redOffset) << 16) |
               (ch(g0 * greenMultiplier + greenOffset) << 8) | ch(b0 * blueMultiplier + blueOffset);
    }
};

}  // namespace platform
