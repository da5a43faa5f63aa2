#pragma once
// The changed area of a frame: a short list of whole-pixel rectangles. Adding a
// rectangle that touches or nears one in the list merges them; past the limit
// the pair whose union wastes least is merged, so the list stays short.
#include <array>
#include <cstddef>

#include "platform/display/Geometry.h"

namespace platform {

class DirtyRegion {
public:
    static constexpr std::size_t kMaxRects = 8;

    // The rectangle is rounded out to whole pixels and cut to the bounds.
    void add(const Rectangle& r);
    void addAll() { all_ = true; }
    void clear() {
        count_ = 0;
        all_ = false;
    }
    bool empty() const { return count_ == 0 && !all_; }
    // The whole surface must be redrawn.
    bool all() const { return all_; }
    void setBounds(const Rectangle& b) { bounds_ = b; }
    const Rectangle& bounds() const { return bounds_; }

    std::size_t size() const { return all_ ? 1 : count_; }
    Rectangle operator[](std::size_t i) const { return all_ ? bounds_ : rects_[i]; }
    // Whether r (stage pixels) touches the region.
    bool intersects(const Rectangle& r) const;
    Rectangle boundingBox() const;
    double area() const;

private:
    void mergeClosestPair();

    std::array<Rectangle, kMaxRects + 1> rects_{};
    std::size_t count_ = 0;
    bool all_ = false;
    Rectangle bounds_;
};

}  // namespace platform
