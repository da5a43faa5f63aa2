#pragma once
// Bitmap filters: blur, glow, drop shadow and the 4x5 colour matrix.
//
// Filters work on premultiplied ARGB32 pixels (native-endian 32-bit words,
// 0xAARRGGBB, the cairo image format) in screen pixels: a blur of 4 blurs by 4
// pixels whatever the object's scale. A display object's filter list is copied
// when it is set (changing a filter afterwards changes nothing until the list is
// set again), as display-list players do.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

// A view of premultiplied ARGB32 pixels; stride in pixels.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

// Reused work buffers, so that filtering a frame allocates nothing once warm.
struct FilterScratch {
    std::vector<std::uint32_t> a;
    std::vector<std::uint32_t> b;
    std::vector<std::uint8_t> alpha;
};

class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual std::unique_ptr<BitmapFilter> clone() const = 0;

    // The area the filtered picture covers when the source covers `source`
    // (screen pixels): the source grown by the blur and the shadow offset.
    virtual Rectangle outputBounds(const Rectangle& source) const = 0;

    // Filters the pixels in place. The buffer holds the source picture with room
    // around it for what outputBounds() adds.
    virtual void apply(PixelView image, FilterScratch& scratch) const = 0;
};

using FilterList = std::vector<std::shared_ptr<const BitmapFilter>>;

// Copies every filter of the list (the list a display object keeps).
FilterList cloneFilters(const FilterList& filters);
// The screen pixels a filter list adds around its source, whole.
double filterPadding(const FilterList& filters);

class BlurFilter : public BitmapFilter {
public:
    double blurX = 4;
    double blurY = 4;
    int quality = 1;  // number of box-blur passes (1 low, 2 medium, 3 high)

    BlurFilter() = default;
    BlurFilter(double bx, double by, int q = 1) : blurX(bx), blurY(by), quality(q) {}
    std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<BlurFilter>(*this); }
    Rectangle outputBounds(const Rectangle& source) const override;
    void apply(PixelView image, FilterScratch& scratch) const override;
};

class GlowFilter : public BitmapFilter {
public:
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    GlowFilter() = default;
    GlowFilter(std::uint32_t c, double a = 1, double bx = 6, double by = 6, double s = 2, int q = 1, bool in = false,
               bool ko = false)
        : color(c), alpha(a), blurX(bx), blurY(by), strength(s), quality(q), inner(in), knockout(ko) {}
    std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<GlowFilter>(*this); }
    Rectangle outputBounds(const Rectangle& source) const override;
    void apply(PixelView image, FilterScratch& scratch) const override;
};

class DropShadowFilter : public BitmapFilter {
public:
    double distance = 4;
    double angle = 45;  // degrees
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    DropShadowFilter() = default;
    DropShadowFilter(double dist, double ang = 45, std::uint32_t c = 0, double a = 1, double bx = 4, double by = 4,
                     double s = 1, int q = 1, bool in = false, bool ko = false, bool hide = false)
        : distance(dist),
          angle(ang),
          color(c),
          alpha(a),
          blurX(bx),
          blurY(by),
          strength(s),
          quality(q),
          inner(in),
          knockout(ko),
          hideObject(hide) {}
    std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<DropShadowFilter>(*this); }
    Rectangle outputBounds(const Rectangle& source) const override;
    void apply(PixelView image, FilterScratch& scratch) const override;
};

// The classic 4x5 colour matrix, row-major: for each of R, G, B, A the row
// (r, g, b, a, offset) with offsets in 0..255 units, on straight colours.
class ColorMatrixFilter : public BitmapFilter {
public:
    std::array<double, 20> matrix{1, 0, 0, 0, 0,  //
                                  0, 1, 0, 0, 0,  //
                                  0, 0, 1, 0, 0,  //
                                  0, 0, 0, 1, 0};

    ColorMatrixFilter() = default;
    explicit ColorMatrixFilter(const std::array<double, 20>& m) : matrix(m) {}
    std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<ColorMatrixFilter>(*this); }
    Rectangle outputBounds(const Rectangle& source) const override { return source; }
    void apply(PixelView image, FilterScratch& scratch) const override;
};

}  // namespace platform
