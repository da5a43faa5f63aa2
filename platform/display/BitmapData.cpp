/*
 * Holds pixels premultiplied in a cairo surface and converts to and from straight colours at the
 * edges of the interface. Writers share one pattern: flush the surface, write the memory or draw
 * with cairo, restore full alpha where the picture is opaque, then call changed(). That call drops
 * the cached mirrored and tinted variants and invalidates the bitmaps showing the picture. The
 * renderer gets its sources from pattern(), which builds a variant when its slot is empty or holds
 * another tint. A null surface_ marks a disposed picture, so it is tested before pixels are
 * touched.
 */
#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderContext.h"
#include "platform/image/Image.h"

namespace platform {

namespace {

// At this limit the pixels take 8191 * 8191 * 4 = 268369924 bytes, which still fits a 32-bit int.
constexpr int kMaxSide = 8191;

// Adding 127 before the division rounds to the nearest value: 0x80FF0000 gives (255 * 128 + 127) /
// 255 = 128 for red, so 0x80800000. At alpha 0 the colour is lost.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto ch = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

// The way back is not exact at low alpha: 0x01640000 is stored as 0x01000000 and comes back with
// red 0. The cap at 255 covers channels larger than their alpha, which would otherwise spill into
// the neighbouring channel.
std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

// The whole-pixel part of a rectangle inside 0..w x 0..h, as x0, y0, x1, y1.
bool clipRect(const Rectangle& r, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    // Written as a negated test so that a NaN size is refused too. The edges are rounded, not the
    // size: x = 0.4 with width 1.2 covers columns 0 and 1, while x = 0.6 with width 0.3 covers
    // none and gives false.
    if (!(r.width > 0) || !(r.height > 0)) return false;
    x0 = static_cast<int>(std::max(0.0, std::round(r.x)));
    y0 = static_cast<int>(std::max(0.0, std::round(r.y)));
    x1 = static_cast<int>(std::min(static_cast<double>(w), std::round(r.x + r.width)));
    y1 = static_cast<int>(std::min(static_cast<double>(h), std::round(r.y + r.height)));
    return x0 < x1 && y0 < y1;
}

cairo_surface_t* newSurface(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports a failed allocation through the status of the surface, never by a null
    // pointer.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw RangeError("BitmapData: cannot allocate " + std::to_string(w) + "x" + std::to_string(h));
    }
    return s;
}

}  // namespace

namespace {
// Counts objects, so a disposed picture still counts until it is destroyed; its bytes are taken
// off at dispose().
std::size_t g_liveBitmaps = 0;
std::size_t g_liveBitmapBytes = 0;
}  // namespace

std::size_t liveBitmapData() { return g_liveBitmaps; }
std::size_t liveBitmapBytes() { return g_liveBitmapBytes; }

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw RangeError("BitmapData: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    surface_ = newSurface(width, height);
    fillRect(rect(), fillColor);
    // Counted only once nothing can throw any more: the destructor does not run for a constructor
    // that threw, so an earlier count would never be taken back.
    ++g_liveBitmaps;
    g_liveBitmapBytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

BitmapData::~BitmapData() {
    --g_liveBitmaps;
    // After dispose() both sides are 0, so nothing is subtracted a second time.
    g_liveBitmapBytes -= static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    dropVariants();
    if (surface_) cairo_surface_destroy(surface_);
}

std::shared_ptr<BitmapData> BitmapData::fromImage(const Image& image) {
    if (image.empty()) throw RangeError("BitmapData: empty image");
    auto bd = std::make_shared<BitmapData>(image.width, image.height, true, 0);
    cairo_surface_flush(bd->surface_);
    copyToPremultipliedArgb32(image, cairo_image_surface_get_data(bd->surface_),
                              cairo_image_surface_get_stride(bd->surface_));
    // The pixels were written behind cairo's back. changed() is not needed, as a new picture has
    // no variants and no users yet.
    cairo_surface_mark_dirty(bd->surface_);
    return bd;
}

void BitmapData::dispose() {
    if (!surface_) return;
    // The order matters: dropVariants compares against surface_ to spot the borrowed surface, and
    // the byte count needs the sizes before they are zeroed. The users stay registered and are
    // told last, when they already see an empty picture.
    dropVariants();
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    g_liveBitmapBytes -= static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    width_ = height_ = 0;
    for (Bitmap* b : users_) b->invalidate();
}

PixelView BitmapData::pixels() const {
    if (!surface_) return {};
    // The stride is handed on in pixels, not bytes. The view is writable even from a const
    // picture, and whoever writes through it must call changed().
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_)), width_, height_,
            cairo_image_surface_get_stride(surface_) / 4};
}

void BitmapData::addUser(Bitmap* b) { users_.push_back(b); }

void BitmapData::removeUser(Bitmap* b) {
    auto it = std::find(users_.begin(), users_.end(), b);
    if (it != users_.end()) users_.erase(it);
}

void BitmapData::dropVariants() const {
    for (Variant& v : variants_) {
        if (v.pattern) cairo_pattern_destroy(v.pattern);
        // The plain variant borrows surface_ itself; destroying it here would free the picture's
        // own pixels.
        if (v.surface && v.surface != surface_) cairo_surface_destroy(v.surface);
        v = Variant{};
    }
}

void BitmapData::changed() {
    if (!surface_) return;
    // Tells cairo that the memory was modified directly, so that it does not go on using anything
    // it derived from the old pixels.
    cairo_surface_mark_dirty(surface_);
    dropVariants();
    for (Bitmap* b : users_) b->invalidate();
}

// Bit 0 of the index mirrors horizontally and bit 1 vertically; whether to tint is read from the
// pointer, not from the index.
void BitmapData::makeVariant(int index, const ColorTransform* tint) const {
    Variant& v = variants_[index];
    if (v.pattern) cairo_pattern_destroy(v.pattern);
    if (v.surface && v.surface != surface_) cairo_surface_destroy(v.surface);
    // Emptied before the new surface is made, so that a failed allocation leaves an empty slot and
    // not freed pointers.
    v = Variant{};
    bool mx = (index & 1) != 0, my = (index & 2) != 0;
    if (!mx && !my && !tint) {
        v.surface = surface_;
    } else {
        v.surface = newSurface(width_, height_);
        cairo_surface_flush(surface_);
        PixelView src = pixels();
        auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(v.surface));
        int stride = cairo_image_surface_get_stride(v.surface) / 4;
        for (int y = 0; y < height_; ++y) {
            // Mirroring picks the row and then the column from the far end: in a picture 4 wide,
            // column 0 is read from column 3.
            const std::uint32_t* s = src.row(my ? height_ - 1 - y : y);
            std::uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * stride;
            if (mx) {
                for (int x = 0; x < width_; ++x) d[x] = s[width_ - 1 - x];
            } else {
                std::memcpy(d, s, static_cast<std::size_t>(width_) * 4);
            }
            // Colour transforms work on straight colours, so each pixel is converted there and
            // back.
            if (tint)
                for (int x = 0; x < width_; ++x) d[x] = premultiply(tint->apply(unpremultiply(d[x])));
        }
        cairo_surface_mark_dirty(v.surface);
        if (tint) v.tint = *tint;
    }
    v.pattern = cairo_pattern_create_for_surface(v.surface);
}

// Mirrored vertically with a tint is slot 2 + 4 = 6. Each tinted slot remembers its own transform
// and is rebuilt when another one is asked for. The pattern stays owned by the picture: a caller
// that keeps it past the next change needs a cairo reference of its own.
cairo_pattern_t* BitmapData::pattern(bool mirrorX, bool mirrorY, const ColorTransform* tint) const {
    int index = (mirrorX ? 1 : 0) + (mirrorY ? 2 : 0) + (tint ? 4 : 0);
    Variant& v = variants_[index];
    if (!v.pattern || (tint && !(v.tint == *tint))) makeVariant(index, tint);
    return v.pattern;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    return unpremultiply(pixels().row(y)[x]);
}

// A fully transparent pixel reads as 0, whatever colour was written to it.
std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Set before premultiplying: 0x00FF0000 must become 0xFFFF0000, whereas premultiplying first
    // would turn it into 0.
    if (!transparent_) argb |= 0xFF000000;
    cairo_surface_flush(surface_);
    pixels().row(y)[x] = premultiply(argb);
    // Every single pixel written drops all variants and invalidates all users; for many pixels,
    // write through pixels() and call changed() once.
    changed();
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The alpha stays as it is.
    std::uint32_t a = getPixel32(x, y) & 0xFF000000;
    if (!transparent_) a = 0xFF000000;
    // With a kept alpha of 0 the new colour disappears in premultiplying, and the pixel stays 0.
    // The flush has already happened inside getPixel32.
    pixels().row(y)[x] = premultiply(a | (rgb & 0xFFFFFF));
    changed();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    int x0, y0, x1, y1;
    if (!surface_ || !clipRect(r, width_, height_, x0, y0, x1, y1)) return;
    if (!transparent_) argb |= 0xFF000000;
    std::uint32_t p = premultiply(argb);
    cairo_surface_flush(surface_);
    PixelView v = pixels();
    for (int y = y0; y < y1; ++y) std::fill(v.row(y) + x0, v.row(y) + x1, p);
    changed();
}

// Divides the alpha out before setting it to 255, so 0x80800000 becomes 0xFFFF0000 and a fully
// transparent pixel becomes black. It neither flushes nor calls changed(); the callers do both.
void BitmapData::forceOpaque(int x0, int y0, int x1, int y1) {
    PixelView v = pixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) v.row(y)[x] = unpremultiply(v.row(y)[x]) | 0xFF000000;
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    if (!surface_ || source.disposed()) return;
    int sx0, sy0, sx1, sy1;
    if (!clipRect(sourceRect, source.width_, source.height_, sx0, sy0, sx1, sy1)) return;
    // The destination of the source's clipped part.
    int dx = static_cast<int>(std::round(destPoint.x)) + (sx0 - static_cast<int>(std::round(sourceRect.x)));
    // What clipping cut off at the top moves the destination down by as much: sourceRect.y = -3
    // with destPoint.y = 10 gives sy0 = 0 and dy = 13. The same holds for dx.
    int dy = static_cast<int>(std::round(destPoint.y)) + (sy0 - static_cast<int>(std::round(sourceRect.y)));
    int w = sx1 - sx0, h = sy1 - sy0;
    int cx0 = std::max(0, dx), cy0 = std::max(0, dy);
    int cx1 = std::min(width_, dx + w), cy1 = std::min(height_, dy + h);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    cairo_surface_flush(source.surface_);
    cairo_surface_flush(surface_);
    PixelView s = source.pixels(), d = pixels();
    int cw = cx1 - cx0;
    // With sx0 = 5 and dx = 2, ox is 3, so destination column 2 reads source column 5.
    int ox = sx0 - dx, oy = sy0 - dy;  // source = dest + offset
    if (!mergeAlpha || !source.transparent_) {
        // Rows copied with memmove, in an order safe when both are this picture.
        bool upward = &source == this && oy < 0;
        // Moving down within one picture must start at the bottom: for rows 0 to 2 going to 1 to
        // 3, oy is -1 and row 3 is written from row 2 before row 2 is overwritten. Overlap within
        // a row is left to memmove.
        for (int i = 0; i < cy1 - cy0; ++i) {
            int y = upward ? cy1 - 1 - i : cy0 + i;
            std::memmove(d.row(y) + cx0, s.row(y + oy) + cx0 + ox, static_cast<std::size_t>(cw) * 4);
        }
    } else {
        cairo_t* cr = cairo_create(surface_);
        cairo_surface_t* src = source.surface_;
        cairo_surface_t* temp = nullptr;
        // Blending a picture over itself reads from a copy, so that pixels already blended are not
        // read again as source.
        if (&source == this) {
            temp = cairo_surface_create_similar_image(surface_, CAIRO_FORMAT_ARGB32, width_, height_);
            cairo_t* t = cairo_create(temp);
            cairo_set_source_surface(t, surface_, 0, 0);
            cairo_set_operator(t, CAIRO_OPERATOR_SOURCE);
            cairo_paint(t);
            cairo_destroy(t);
            src = temp;
        }
        // Shifted by the negated offset, source pixel sx0 lands on column sx0 - ox = dx.
        cairo_set_source_surface(cr, src, -ox, -oy);
        cairo_rectangle(cr, cx0, cy0, cw, cy1 - cy0);
        cairo_fill(cr);
        cairo_destroy(cr);
        if (temp) cairo_surface_destroy(temp);
        // The drawing must have reached memory before forceOpaque reads the pixels.
        cairo_surface_flush(surface_);
    }
    if (!transparent_) forceOpaque(cx0, cy0, cx1, cy1);
    changed();
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, const std::optional<ColorTransform>& ct,
                      BlendMode blend, const std::optional<Rectangle>& clip, bool smoothing) {
    if (!surface_) return;
    // The inner block ends the drawing context before the pixels are flushed and read below. An
    // empty clip returns from inside it, with nothing drawn and no user invalidated.
    cairo_surface_flush(surface_);
    {
        RenderContext ctx(surface_);
        ctx.setForceSmoothing(smoothing);
        cairo_t* cr = ctx.cairo();
        Rectangle area = rect();
        if (clip) {
            area = area.intersection(clip->roundedOut());
            if (area.isEmpty()) return;
            cairo_rectangle(cr, area.x, area.y, area.width, area.height);
            cairo_clip(cr);
        }
        ctx.setState({matrix, ColorTransform{}, area, false, {}});
        Painter::paintDetached(ctx, source, matrix, ct.value_or(ColorTransform{}), blendOperator(blend));
    }
    cairo_surface_flush(surface_);
    if (!transparent_) forceOpaque(0, 0, width_, height_);
    changed();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const std::optional<ColorTransform>& ct,
                      BlendMode blend, const std::optional<Rectangle>& clip, bool smoothing) {
    if (!surface_ || source.disposed()) return;
    std::shared_ptr<BitmapData> copy;
    const BitmapData* src = &source;
    // Drawing a picture onto itself uses a snapshot, held by copy until the drawing is done.
    if (src == this) {
        copy = clone();
        src = copy.get();
    }
    cairo_surface_flush(surface_);
    {
        RenderContext ctx(surface_);
        cairo_t* cr = ctx.cairo();
        if (clip) {
            Rectangle area = rect().intersection(clip->roundedOut());
            if (area.isEmpty()) return;
            cairo_rectangle(cr, area.x, area.y, area.width, area.height);
            cairo_clip(cr);
        }
        ctx.setState({matrix, ct.value_or(ColorTransform{}), rect(), false, {}});
        cairo_set_operator(cr, blendOperator(blend));
        ctx.drawBitmap(*src, smoothing, true);
    }
    cairo_surface_flush(surface_);
    if (!transparent_) forceOpaque(0, 0, width_, height_);
    changed();
}

// Only computes, and does not clip the rectangle to any picture. applyFilter clips first, so for a
// rectangle reaching outside the source it may cover less than this answer.
Rectangle BitmapData::generateFilterRect(const Rectangle& sourceRect, const BitmapFilter& filter) const {
    return filter.outputBounds(sourceRect).roundedOut();
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             const BitmapFilter& filter) {
    if (!surface_ || source.disposed()) return;
    int sx0, sy0, sx1, sy1;
    if (!clipRect(sourceRect, source.width_, source.height_, sx0, sy0, sx1, sy1)) return;
    Rectangle src(sx0, sy0, sx1 - sx0, sy1 - sy0);
    Rectangle out = filter.outputBounds(src).roundedOut();
    int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
    if (w <= 0 || h <= 0) return;
    // Source pixels into a work buffer with room for what the filter adds.
    std::vector<std::uint32_t> work(static_cast<std::size_t>(w) * h, 0);
    cairo_surface_flush(source.surface_);
    PixelView s = source.pixels();
    // The margin the filter adds on the left and top. If a 10 x 10 source at 0,0 grows by 4 on
    // each side, out starts at -4 and ox = 4; with destPoint.x = 20 the buffer then starts at
    // column 16, and the source part at 20.
    int ox = sx0 - static_cast<int>(out.x), oy = sy0 - static_cast<int>(out.y);
    for (int y = sy0; y < sy1; ++y)
        std::memcpy(&work[static_cast<std::size_t>(y - sy0 + oy) * w + ox], s.row(y) + sx0,
                    static_cast<std::size_t>(sx1 - sx0) * 4);
    FilterScratch scratch;
    // The filter sees only the clipped source on a transparent ground, not the pixels around it.
    // As it works in the buffer, source and destination may be the same picture.
    filter.apply(PixelView{work.data(), w, h, w}, scratch);
    // The result goes where the source rectangle maps to destPoint.
    int dx = static_cast<int>(std::round(destPoint.x)) - ox, dy = static_cast<int>(std::round(destPoint.y)) - oy;
    cairo_surface_flush(surface_);
    PixelView d = pixels();
    for (int y = 0; y < h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= height_) continue;
        // Columns are cut to the picture: dx = -3, w = 10 and width_ = 5 give 3 to 8, five pixels.
        // They replace what was there, transparent margin included; nothing is blended.
        int x0 = std::max(0, -dx), x1 = std::min(w, width_ - dx);
        if (x0 < x1)
            std::memcpy(d.row(ty) + dx + x0, &work[static_cast<std::size_t>(y) * w + x0],
                        static_cast<std::size_t>(x1 - x0) * 4);
    }
    if (!transparent_) forceOpaque(0, 0, width_, height_);
    changed();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    int x0, y0, x1, y1;
    if (!surface_ || !clipRect(r, width_, height_, x0, y0, x1, y1)) return;
    cairo_surface_flush(surface_);
    PixelView v = pixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint32_t c = ct.apply(unpremultiply(v.row(y)[x]));
            // Alpha is forced while the colour is still straight, so a transform that lowers alpha
            // does not darken an opaque picture.
            if (!transparent_) c |= 0xFF000000;
            v.row(y)[x] = premultiply(c);
        }
    changed();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // A disposed picture has no pixels to copy, and its size of 0 x 0 would be refused by the
    // constructor as well.
    if (!surface_) throw RangeError("BitmapData: clone of a disposed picture");
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    cairo_surface_flush(surface_);
    PixelView s = pixels(), d = copy->pixels();
    // Stored values are copied as they are, so no rounding is added. The copy has its own surface
    // and starts without users or variants.
    for (int y = 0; y < height_; ++y) std::memcpy(d.row(y), s.row(y), static_cast<std::size_t>(width_) * 4);
    cairo_surface_mark_dirty(copy->surface_);
    return copy;
}

std::vector<std::uint32_t> BitmapData::getPixels(const Rectangle& r) const {
    std::vector<std::uint32_t> out;
    int x0, y0, x1, y1;
    if (!surface_ || !clipRect(r, width_, height_, x0, y0, x1, y1)) return out;
    cairo_surface_flush(surface_);
    PixelView v = pixels();
    // The result has only the clipped part, without padding: x = -2 with width 4 and height 1
    // gives two values, so its row length may be shorter than the width asked for.
    out.reserve(static_cast<std::size_t>(x1 - x0) * (y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(unpremultiply(v.row(y)[x]));
    return out;
}

}  // namespace platform
