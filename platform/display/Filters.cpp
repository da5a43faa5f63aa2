/*
 * Blurs, tints and recolours premultiplied pixels in place, and works out how far each filter
 * spreads past its source. The bounds and the pixel work both take their size from radiusOf() and
 * passesOf(), so the room reported is the room used: a radius r over p passes spreads r * p
 * pixels. Glow and drop shadow go through shadow(), which builds a plane of alpha in the scratch
 * buffer, blurs it and composes it with the source. Pixels past the buffer's edge are lost, so a
 * caller makes room with outputBounds() or filterPadding() before apply().
 */
#include "platform/display/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Half the box width of a blur amount (the box covers 2r+1 pixels).
int radiusOf(double blur) {
    // Written as a negated test so that NaN also gives radius 0, which means no blur.
    if (!(blur > 1)) return 0;
    // A blur of 4 gives r = 2 and a box of 5 pixels; 6 gives r = 3 and a box of 7. The cap of 255
    // keeps the conversion to int in range for huge or infinite blurs.
    return static_cast<int>(std::min(std::floor(blur / 2), 255.0));
}

// A quality of 0 or less still makes one pass, and anything above 3 makes three.
int passesOf(int quality) { return std::clamp(quality, 1, 3); }

// One box pass over a line of `n` values of `channels` bytes each, spaced `step`
// values apart; `tmp` holds n * channels ints.
template <int Channels>
void boxLine(std::uint8_t* data, int n, std::ptrdiff_t step, int r, std::vector<std::uint32_t>& tmp) {
    // The line is copied first because the loop overwrites data while the running sum still has to
    // subtract the old values.
    tmp.resize(static_cast<std::size_t>(n) * Channels);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < Channels; ++c)
            tmp[static_cast<std::size_t>(i) * Channels + c] = data[i * step * Channels + c];
    const std::uint32_t window = static_cast<std::uint32_t>(2 * r + 1);
    std::uint32_t sum[Channels] = {};
    // Values outside the line count as zero (transparent).
    for (int i = 0; i <= r && i < n; ++i)
        for (int c = 0; c < Channels; ++c) sum[c] += tmp[static_cast<std::size_t>(i) * Channels + c];
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < Channels; ++c) data[i * step * Channels + c] = static_cast<std::uint8_t>(sum[c] / window);
        // The window moves from i to i + 1: it gains the value at i + r + 1 and loses the one at i
        // - r. The cost per pixel is therefore the same for every radius.
        int add = i + r + 1, sub = i - r;
        for (int c = 0; c < Channels; ++c) {
            if (add < n) sum[c] += tmp[static_cast<std::size_t>(add) * Channels + c];
            if (sub >= 0) sum[c] -= tmp[static_cast<std::size_t>(sub) * Channels + c];
        }
    }
}

// Box blur of premultiplied pixels (all four channels alike).
void blurPixels(PixelView img, int rx, int ry, int passes, FilterScratch& scratch) {
    // Working on bytes is independent of byte order, since the four channels get the same
    // treatment. Colour sums never exceed the alpha sum, so the result stays premultiplied.
    auto* base = reinterpret_cast<std::uint8_t*>(img.pixels);
    for (int p = 0; p < passes; ++p) {
        if (rx > 0)
            for (int y = 0; y < img.height; ++y)
                boxLine<4>(base + static_cast<std::ptrdiff_t>(y) * img.stride * 4, img.width, 1, rx, scratch.a);
        // For columns the step is the stride, counted in pixels, because boxLine() multiplies it
        // by the channel count.
        if (ry > 0)
            for (int x = 0; x < img.width; ++x) boxLine<4>(base + x * 4, img.height, img.stride, ry, scratch.a);
    }
}

// The plane is packed, w bytes to a row without padding, so w is also the step down a column.
void blurAlpha(std::uint8_t* a, int w, int h, int rx, int ry, int passes, FilterScratch& scratch) {
    for (int p = 0; p < passes; ++p) {
        if (rx > 0)
            for (int y = 0; y < h; ++y) boxLine<1>(a + static_cast<std::ptrdiff_t>(y) * w, w, 1, rx, scratch.a);
        if (ry > 0)
            for (int x = 0; x < w; ++x) boxLine<1>(a + x, h, w, ry, scratch.a);
    }
}

std::uint32_t scalePixel(std::uint32_t p, std::uint32_t f /* 0..255 */) {
    if (f == 255) return p;
    std::uint32_t out = 0;
    // Adding 127 before dividing by 255 rounds to nearest: 200 scaled by 128 is 25600 / 255, which
    // gives 100.
    for (int s = 0; s < 32; s += 8) out |= ((((p >> s) & 0xFF) * f + 127) / 255) << s;
    return out;
}

// a OVER b for premultiplied pixels.
std::uint32_t over(std::uint32_t a, std::uint32_t b) {
    std::uint32_t inv = 255 - (a >> 24);
    if (inv == 0) return a;
    std::uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) {
        std::uint32_t v = ((a >> s) & 0xFF) + (((b >> s) & 0xFF) * inv + 127) / 255;
        // The cap keeps a sum above 255 from carrying into the next channel's bits.
        out |= std::min<std::uint32_t>(v, 255) << s;
    }
    return out;
}

// Glow and drop shadow share this: the source's alpha, moved by (dx, dy),
// blurred and strengthened, in a colour, under (outer) or inside (inner) it.
void shadow(PixelView img, FilterScratch& scratch, std::uint32_t color, double alpha, double blurX, double blurY,
            double strength, int quality, bool inner, bool knockout, bool hideObject, int dx, int dy) {
    const int w = img.width, h = img.height;
    if (w <= 0 || h <= 0) return;
    auto& a = scratch.alpha;
    a.assign(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        // The mask at y reads the source at y - dy, so positive offsets move the shadow right and
        // down.
        int sy = y - dy;
        if (sy < 0 || sy >= h) continue;
        const std::uint32_t* row = img.row(sy);
        for (int x = 0; x < w; ++x) {
            int sx = x - dx;
            std::uint8_t v = sx >= 0 && sx < w ? static_cast<std::uint8_t>(row[sx] >> 24) : 0;
            // An inner glow starts from the inverted alpha, so the blur carries it from outside
            // the shape inwards over the edge.
            a[static_cast<std::size_t>(y) * w + x] = inner ? static_cast<std::uint8_t>(255 - v) : v;
        }
    }
    blurAlpha(a.data(), w, h, radiusOf(blurX), radiusOf(blurY), passesOf(quality), scratch);
    // Strength has no upper limit here; the product is capped per pixel below. With k = 2 a
    // blurred 100 becomes 200, and 200 becomes 255.
    const double k = std::clamp(alpha, 0.0, 1.0) * std::max(strength, 0.0);
    const std::uint32_t r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = img.row(y);
        for (int x = 0; x < w; ++x) {
            std::uint32_t src = row[x];
            std::uint32_t sa = src >> 24;
            double ga = std::min(255.0, a[static_cast<std::size_t>(y) * w + x] * k);
            if (inner) ga = ga * sa / 255.0;  // the inner glow stays inside the object
            auto gA = static_cast<std::uint32_t>(ga + 0.5);
            std::uint32_t glow =
                (gA << 24) | (((r * gA + 127) / 255) << 16) | (((g * gA + 127) / 255) << 8) | ((b * gA + 127) / 255);
            std::uint32_t out;
            if (inner) {
                out = knockout ? glow : over(glow, src);
            } else if (knockout || hideObject) {
                // The shadow where the object is not (knockout), or alone (hidden object).
                out = knockout ? scalePixel(glow, 255 - sa) : glow;
            } else {
                out = over(src, glow);
            }
            row[x] = out;
        }
    }
}

}  // namespace

// Null entries are left out of the copy. filterPadding() calls through every entry untested, so
// the list it gets must hold no null.
FilterList cloneFilters(const FilterList& filters) {
    FilterList out;
    out.reserve(filters.size());
    for (const auto& f : filters)
        if (f) out.push_back(f->clone());
    return out;
}

double filterPadding(const FilterList& filters) {
    double pad = 0;
    for (const auto& f : filters) {
        Rectangle out = f->outputBounds({0, 0, 1, 1});
        // A 1x1 probe shows the growth, and the largest side counts for all four. A shadow of
        // distance 4 at 45 degrees moves by 3 and blur 4 adds 2, so its padding is 5. Paddings add
        // up because each filter works on the previous one's output.
        pad += std::max({-out.x, -out.y, out.right() - 1, out.bottom() - 1, 0.0});
    }
    return std::ceil(pad);
}

Rectangle BlurFilter::outputBounds(const Rectangle& source) const {
    Rectangle r = source;
    // Blur 4 at quality 3 grows each side by 2 * 3 = 6 pixels.
    r.inflate(radiusOf(blurX) * passesOf(quality), radiusOf(blurY) * passesOf(quality));
    return r;
}

void BlurFilter::apply(PixelView image, FilterScratch& scratch) const {
    blurPixels(image, radiusOf(blurX), radiusOf(blurY), passesOf(quality), scratch);
}

Rectangle GlowFilter::outputBounds(const Rectangle& source) const {
    Rectangle r = source;
    if (!inner) r.inflate(radiusOf(blurX) * passesOf(quality), radiusOf(blurY) * passesOf(quality));
    return r;
}

void GlowFilter::apply(PixelView image, FilterScratch& scratch) const {
    shadow(image, scratch, color, alpha, blurX, blurY, strength, quality, inner, knockout, false, 0, 0);
}

Rectangle DropShadowFilter::outputBounds(const Rectangle& source) const {
    Rectangle r = source;
    if (inner) return r;
    double rad = angle * std::numbers::pi / 180;
    // Rounded exactly as in apply(), so that the area matches the pixels the shadow lands on.
    double dx = std::round(distance * std::cos(rad)), dy = std::round(distance * std::sin(rad));
    Rectangle moved = source;
    moved.offset(dx, dy);
    moved.inflate(radiusOf(blurX) * passesOf(quality), radiusOf(blurY) * passesOf(quality));
    return hideObject ? moved : r.unionWith(moved);
}

void DropShadowFilter::apply(PixelView image, FilterScratch& scratch) const {
    double rad = angle * std::numbers::pi / 180;
    int dx = static_cast<int>(std::round(distance * std::cos(rad)));
    int dy = static_cast<int>(std::round(distance * std::sin(rad)));
    shadow(image, scratch, color, alpha, blurX, blurY, strength, quality, inner, knockout, hideObject, dx, dy);
}

void ColorMatrixFilter::apply(PixelView image, FilterScratch&) const {
    const auto& m = matrix;
    for (int y = 0; y < image.height; ++y) {
        std::uint32_t* row = image.row(y);
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = row[x];
            double a = p >> 24;
            double r = 0, g = 0, b = 0;
            // A fully transparent pixel keeps zero colours, which avoids the division by zero; the
            // matrix offsets can still make it visible.
            if (a > 0) {
                // Straight colours for the matrix.
                r = ((p >> 16) & 0xFF) * 255.0 / a;
                g = ((p >> 8) & 0xFF) * 255.0 / a;
                b = (p & 0xFF) * 255.0 / a;
            }
            auto row4 = [&](int i) {
                return std::clamp(m[i] * r + m[i + 1] * g + m[i + 2] * b + m[i + 3] * a + m[i + 4], 0.0, 255.0);
            };
            double nr = row4(0), ng = row4(5), nb = row4(10), na = row4(15);
            auto A = static_cast<std::uint32_t>(na + 0.5);
            // Premultiplies with the unrounded alpha. As c is at most 255, no colour comes out
            // above A.
            auto pm = [&](double c) { return static_cast<std::uint32_t>(c * na / 255.0 + 0.5); };
            row[x] = (A << 24) | (pm(nr) << 16) | (pm(ng) << 8) | pm(nb);
        }
    }
}

}  // namespace platform
