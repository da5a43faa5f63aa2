/*
 * Collects changed rectangles in a small fixed array and answers queries about them. An addition
 * is rounded, clipped, then absorbed, merged or appended, and an append past the limit merges one
 * pair. While the all flag is set, additions are dropped and queries use the bounds instead of the
 * list.
 */
#include "platform/display/DirtyRegion.h"

#include <limits>

namespace platform {

namespace {
double areaOf(const Rectangle& r) { return r.width * r.height; }
}  // namespace

void DirtyRegion::add(const Rectangle& rect) {
    if (all_) return;
    Rectangle r = rect.roundedOut();
    // Empty bounds mean no clipping.
    if (!bounds_.isEmpty()) r = r.intersection(bounds_);
    if (r.isEmpty()) return;
    // Merge with a rectangle it overlaps or that the union barely grows.
    for (std::size_t i = 0; i < count_; ++i) {
        Rectangle u = rects_[i].unionWith(r);
        if (rects_[i].containsRect(r)) return;
        // Area alone decides: two 10x10 squares side by side give 200 <= 200 and merge, while a
        // gap of 1 gives 210 and keeps them apart.
        if (areaOf(u) <= areaOf(rects_[i]) + areaOf(r)) {
            rects_[i] = u;
            // The grown rectangle may now overlap others: take them in too.
            for (bool merged = true; merged;) {
                merged = false;
                for (std::size_t j = 0; j < count_; ++j) {
                    if (j == i || !rects_[i].intersects(rects_[j])) continue;
                    rects_[i] = rects_[i].unionWith(rects_[j]);
                    rects_[j] = rects_[--count_];
                    if (i == count_) i = j;  // the last one moved into j
                    merged = true;
                    // Scan again from the start, as the grown rectangle may meet ones already
                    // passed over.
                    break;
                }
            }
            return;
        }
    }
    // The array's spare slot holds a ninth entry until the merge restores eight.
    rects_[count_++] = r;
    if (count_ > kMaxRects) mergeClosestPair();
}

void DirtyRegion::mergeClosestPair() {
    std::size_t bi = 0, bj = 1;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < count_; ++i)
        for (std::size_t j = i + 1; j < count_; ++j) {
            double waste = areaOf(rects_[i].unionWith(rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
            if (waste < best) best = waste, bi = i, bj = j;
        }
    rects_[bi] = rects_[bi].unionWith(rects_[bj]);
    // bj is greater than bi, so filling its slot from the end leaves the union in place.
    rects_[bj] = rects_[--count_];
}

bool DirtyRegion::intersects(const Rectangle& r) const {
    if (all_) return r.intersects(bounds_);
    for (std::size_t i = 0; i < count_; ++i)
        if (rects_[i].intersects(r)) return true;
    return false;
}

Rectangle DirtyRegion::boundingBox() const {
    if (all_) return bounds_;
    Rectangle u;
    for (std::size_t i = 0; i < count_; ++i) u = u.unionWith(rects_[i]);
    return u;
}

double DirtyRegion::area() const {
    if (all_) return areaOf(bounds_);
    double a = 0;
    for (std::size_t i = 0; i < count_; ++i) a += areaOf(rects_[i]);
    return a;
}

}  // namespace platform
