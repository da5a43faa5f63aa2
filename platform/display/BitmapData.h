#pragma once
// A picture in memory: premultiplied ARGB32 pixels in a cairo image surface.
//
// Colours passed in and out (getPixel32, setPixel32, fillRect) are straight
// 0xAARRGGBB; an opaque picture (transparent = false) keeps alpha at 255.
// Every Bitmap showing the picture is redrawn when its pixels change. After
// dispose() the picture is 0 x 0 and every call is a no-op (reads give 0).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/DrawingTypes.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

namespace platform {

class Bitmap;
class DisplayObject;
struct Image;

class BitmapData : public std::enable_shared_from_this<BitmapData> {
public:
    // Sizes must be 1..8191 (RangeError otherwise). fillColor is 0xAARRGGBB.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              std::uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }
    // From decoded RGBA pixels (platform/image).
    static std::shared_ptr<BitmapData> fromImage(const Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
    bool disposed() const { return surface_ == nullptr; }
    void dispose();

    // 0xRRGGBB (straight colour) and 0xAARRGGBB; 0 outside the picture.
    std::uint32_t getPixel(int x, int y) const;
    std::uint32_t getPixel32(int x, int y) const;
    // Outside the picture: ignored.
    void setPixel(int x, int y, std::uint32_t rgb);
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // Copies the source rectangle to destPoint (replacing the pixels, or blending
    // over them with mergeAlpha). The source may be this picture.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    // Draws a display object (in its own coordinates, its own transform not
    // applied) or picture through the matrix, colour transform, blend mode and clip.
    void draw(DisplayObject& source, const Matrix& matrix = {}, const std::optional<ColorTransform>& ct = {},
              BlendMode blend = BlendMode::Normal, const std::optional<Rectangle>& clip = {}, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = {}, const std::optional<ColorTransform>& ct = {},
              BlendMode blend = BlendMode::Normal, const std::optional<Rectangle>& clip = {}, bool smoothing = false);
    // Filters the source rectangle of `source` into this picture at destPoint
    // (the source may be this picture).
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     const BitmapFilter& filter);
    // The area a filter would cover for the source rectangle.
    Rectangle generateFilterRect(const Rectangle& sourceRect, const BitmapFilter& filter) const;
    void colorTransform(const Rectangle& r, const ColorTransform& ct);
    std::shared_ptr<BitmapData> clone() const;
    // Copies rows top to bottom as straight 0xAARRGGBB (for tests and export).
    std::vector<std::uint32_t> getPixels(const Rectangle& r) const;

    // --- for the renderer ---
    cairo_surface_t* surface() const { return surface_; }
    PixelView pixels() const;
    // The picture as a cairo source, mirrored (horizontally and/or vertically)
    // and/or through a colour transform. Variants are made on first use and kept
    // until the pixels change (one tinted variant: the last transform asked).
    cairo_pattern_t* pattern(bool mirrorX = false, bool mirrorY = false, const ColorTransform* tint = nullptr) const;
    // Call after writing pixels directly: refreshes caches and the bitmaps showing it.
    void changed();

private:
    friend class Bitmap;
    void addUser(Bitmap* b);
    void removeUser(Bitmap* b);
    void dropVariants() const;

    struct Variant {
        cairo_surface_t* surface = nullptr;  // owned, except for the plain variant
        cairo_pattern_t* pattern = nullptr;
        ColorTransform tint;
    };
    // [mirrorX + 2 * mirrorY], then the same four with the tint.
    void makeVariant(int index, const ColorTransform* tint) const;
    void forceOpaque(int x0, int y0, int x1, int y1);

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    cairo_surface_t* surface_ = nullptr;
    mutable Variant variants_[8];
    std::vector<Bitmap*> users_;
};

}  // namespace platform
