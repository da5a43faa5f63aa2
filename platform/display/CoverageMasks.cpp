#include "platform/display/CoverageMasks.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

PicturePlace picturePlace(const Matrix& m, const Rectangle& device) {
    PicturePlace p;
    p.ix = std::floor(m.tx);
    p.iy = std::floor(m.ty);
    p.key = m;
    p.key.tx -= p.ix;
    p.key.ty -= p.iy;
    p.area = Rectangle(device.x - p.ix, device.y - p.iy, device.width, device.height).roundedOut();
    return p;
}

cairo_t* startPicture(cairo_surface_t* surface, const Matrix& key, const Rectangle& area, int w, int h,
                      cairo_operator_t op) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, op);
    // The same limits whatever the surface's capacity.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, key.a, key.b, key.c, key.d, key.tx - area.x, key.ty - area.y);
    cairo_set_matrix(cr, &cm);
    return cr;
}

bool endPicture(cairo_t* cr) {
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return drawn;
}

namespace {

// The pixman image over an ARGB32 image surface's pixels, made once and freed
// with the surface.
const cairo_user_data_key_t kPixels{};

pixman_image_t* pixelsOf(cairo_surface_t* s) {
    if (auto* image = static_cast<pixman_image_t*>(cairo_surface_get_user_data(s, &kPixels))) return image;
    const pixman_format_code_t format =
        cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8 ? PIXMAN_a8 : PIXMAN_a8r8g8b8;
    pixman_image_t* image = pixman_image_create_bits_no_clear(
        format, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)), cairo_image_surface_get_stride(s));
    if (!image) return nullptr;
    if (cairo_surface_set_user_data(s, &kPixels, image, [](void* p) {
            pixman_image_unref(static_cast<pixman_image_t*>(p));
        }) != CAIRO_STATUS_SUCCESS) {
        pixman_image_unref(image);
        return nullptr;
    }
    return image;
}

bool imageOf(cairo_surface_t* s, cairo_format_t format) {
    return cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE && cairo_image_surface_get_format(s) == format &&
           cairo_image_surface_get_data(s);
}
bool argbImage(cairo_surface_t* s) { return imageOf(s, CAIRO_FORMAT_ARGB32); }

bool whole(double v) { return v == std::floor(v) && std::abs(v) < 1e9; }

// The target of cr's drawing as pixman pixels, with the device offset that
// moves user (identity) coordinates onto them; null where cr draws onto
// anything but an ARGB32 image at whole pixels.
struct Target {
    cairo_surface_t* surface = nullptr;
    pixman_image_t* pixels = nullptr;
    int dx = 0, dy = 0;
};
Target targetOf(cairo_t* cr) {
    Target t;
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return t;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (!target || !argbImage(target)) return t;
    double sx = 1, sy = 1, ox = 0, oy = 0;
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (sx != 1 || sy != 1 || !whole(ox) || !whole(oy)) return t;
    t.surface = target;
    t.dx = static_cast<int>(ox);
    t.dy = static_cast<int>(oy);
    return t;
}

// Composes `source` through `mask` (either may be null, not both: a picture,
// or a colour through a coverage) onto cr's target with pixman itself, box by
// box of the clip, as cairo's image compositor does for a picture at a
// whole-pixel place under a clip of whole pixels (the same pixels, without
// cairo's set-up for each call); false where that does not hold (the caller
// then leaves it to cairo). `picture` is the w x h image placed at (x, y)
// whose pixels are read (the source's, or the mask's). The clip is `known`'s
// boxes, or else cairo's own, read with the identity as the user matrix. With
// "source" the box must hold the whole clip.
bool composeDirectly(cairo_t* cr, pixman_image_t* source, cairo_surface_t* picture, bool pictureIsMask, int x, int y,
                     int w, int h, const ClipBoxes& known) {
    pixman_op_t op;
    switch (cairo_get_operator(cr)) {
    case CAIRO_OPERATOR_OVER: op = PIXMAN_OP_OVER; break;
    case CAIRO_OPERATOR_ADD: op = PIXMAN_OP_ADD; break;
    case CAIRO_OPERATOR_SOURCE:
        // cairo's "source" through a mask is no pixman operator.
        if (pictureIsMask || source) return false;
        op = PIXMAN_OP_SRC;
        break;
    default: return false;
    }
    Target target = targetOf(cr);
    if (!target.surface) return false;
    // A picture with a device offset shows its pixel (offset) at (x, y).
    double psx = 1, psy = 1, pox = 0, poy = 0;
    cairo_surface_get_device_scale(picture, &psx, &psy);
    cairo_surface_get_device_offset(picture, &pox, &poy);
    if (psx != 1 || psy != 1 || !whole(pox) || !whole(poy)) return false;
    x -= static_cast<int>(pox);
    y -= static_cast<int>(poy);
    w = std::min(w, cairo_image_surface_get_width(picture));
    h = std::min(h, cairo_image_surface_get_height(picture));
    // The clip's boxes, as whole pixels (left, top, right, bottom) in user
    // space.
    cairo_rectangle_list_t* list = known.known ? nullptr : cairo_copy_clip_rectangle_list(cr);
    const std::size_t count = list ? static_cast<std::size_t>(std::max(0, list->num_rectangles)) : known.count;
    auto box = [&](std::size_t i, int(&b)[4]) {
        double l, t, r, btm;
        if (list) {
            const cairo_rectangle_t& c = list->rectangles[i];
            l = c.x, t = c.y, r = c.x + c.width, btm = c.y + c.height;
        } else {
            const Rectangle c = known.boxes[i].intersection(known.within);
            if (c.isEmpty()) return false;
            l = c.x, t = c.y, r = c.right(), btm = c.bottom();
        }
        if (!whole(l) || !whole(t) || !whole(r) || !whole(btm)) return false;
        b[0] = static_cast<int>(l), b[1] = static_cast<int>(t), b[2] = static_cast<int>(r),
        b[3] = static_cast<int>(btm);
        return true;
    };
    bool aligned = !list || list->status == CAIRO_STATUS_SUCCESS;
    int b[4];
    for (std::size_t i = 0; aligned && list && i < count; ++i) aligned = box(i, b);
    // "source" clears what the clip holds beyond the picture.
    for (std::size_t i = 0; aligned && op == PIXMAN_OP_SRC && i < count; ++i)
        if (box(i, b) && (b[0] < x || b[1] < y || b[2] > x + w || b[3] > y + h)) aligned = false;
    pixman_image_t* from = aligned ? pixelsOf(picture) : nullptr;
    pixman_image_t* to = from ? pixelsOf(target.surface) : nullptr;
    if (!to) {
        if (list) cairo_rectangle_list_destroy(list);
        return false;
    }
    const int tw = cairo_image_surface_get_width(target.surface), th = cairo_image_surface_get_height(target.surface);
    const int dx = target.dx, dy = target.dy;
    cairo_surface_flush(target.surface);
    for (std::size_t i = 0; i < count; ++i) {
        if (!box(i, b)) continue;
        // The box, the picture and the target in the target's pixels.
        const int l = std::max({b[0] + dx, x + dx, 0});
        const int t = std::max({b[1] + dy, y + dy, 0});
        const int rr = std::min({b[2] + dx, x + w + dx, tw});
        const int bm = std::min({b[3] + dy, y + h + dy, th});
        if (rr <= l || bm <= t) continue;
        const int px = l - x - dx, py = t - y - dy;
        if (pictureIsMask) {
            pixman_image_composite32(op, source, from, to, 0, 0, px, py, l, t, rr - l, bm - t);
        } else {
            // `source`, when there is one, is the picture's alpha as a mask.
            pixman_image_composite32(op, from, source, to, px, py, 0, 0, l, t, rr - l, bm - t);
        }
    }
    if (list) cairo_rectangle_list_destroy(list);
    cairo_surface_mark_dirty_rectangle(target.surface, x, y, w, h);
    return true;
}

// cairo's own conversion of a colour component to the 16 bits pixman takes
// (cairo-color.c): the premultiplied value times 65536 less a hair, truncated.
std::uint16_t colorShort(double v) { return static_cast<std::uint16_t>(v * (65536.0 - 1e-5)); }

// Runs `direct` (a composition by pixman), with the identity as the user
// matrix unless the clip is known (cairo's clip list is read in user space);
// whether it was done.
template <typename Direct>
bool tryDirectly(cairo_t* cr, const ClipBoxes& clip, const Direct& direct) {
    if (clip.known) return direct();
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    const bool done = direct();
    cairo_set_matrix(cr, &user);
    return done;
}

// Runs `draw` (cairo's own drawing) with the identity as the user matrix,
// kept to what a known clip is cut to.
template <typename Draw>
void byCairo(cairo_t* cr, const ClipBoxes& clip, const Draw& draw) {
    if (clip.known) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, clip.within.x, clip.within.y, clip.within.width, clip.within.height);
        cairo_clip(cr);
        draw();
        cairo_restore(cr);
        return;
    }
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    draw();
    cairo_set_matrix(cr, &user);
}

// Composes `color` through the A8 `mask` by pixman; false where it cannot.
bool colorThroughMask(cairo_t* cr, double r, double g, double b, double a, cairo_surface_t* mask, double x, double y,
                      const ClipBoxes& clip) {
    if (!whole(x) || !whole(y) || !imageOf(mask, CAIRO_FORMAT_A8)) return false;
    const pixman_color_t color{colorShort(r * a), colorShort(g * a), colorShort(b * a), colorShort(a)};
    pixman_image_t* solid = pixman_image_create_solid_fill(&color);
    if (!solid) return false;
    const bool done = tryDirectly(cr, clip, [&] {
        return composeDirectly(cr, solid, mask, true, static_cast<int>(x), static_cast<int>(y),
                               cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask), clip);
    });
    pixman_image_unref(solid);
    return done;
}

}  // namespace

void composePicture(cairo_t* cr, cairo_surface_t* picture, double x, double y, int w, int h, const ClipBoxes& clip) {
    if (whole(x) && whole(y) && tryDirectly(cr, clip, [&] {
            return composeDirectly(cr, nullptr, picture, false, static_cast<int>(x), static_cast<int>(y), w, h, clip);
        }))
        return;
    byCairo(cr, clip, [&] {
        // A box of whole pixels filled from the picture: cairo composes it as
        // one rectangle, without the set-up of a clip of its own.
        cairo_pattern_t* source = cairo_pattern_reference(cairo_get_source(cr));
        cairo_set_source_surface(cr, picture, x, y);
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        cairo_set_source(cr, source);
        cairo_pattern_destroy(source);
    });
}

void composeMask(cairo_t* cr, cairo_surface_t* mask, double x, double y) {
    double r = 0, g = 0, b = 0, a = 0;
    if (cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a) == CAIRO_STATUS_SUCCESS &&
        colorThroughMask(cr, r, g, b, a, mask, x, y, {}))
        return;
    byCairo(cr, {}, [&] { cairo_mask_surface(cr, mask, x, y); });
}

void composeMask(cairo_t* cr, const Rgba& color, cairo_surface_t* mask, double x, double y, const ClipBoxes& clip) {
    // The components as cairo keeps them.
    const double r = std::clamp(color.r, 0.0, 1.0), g = std::clamp(color.g, 0.0, 1.0);
    const double b = std::clamp(color.b, 0.0, 1.0), a = std::clamp(color.a, 0.0, 1.0);
    if (colorThroughMask(cr, r, g, b, a, mask, x, y, clip)) return;
    byCairo(cr, clip, [&] {
        cairo_pattern_t* source = cairo_pattern_reference(cairo_get_source(cr));
        cairo_set_source_rgba(cr, r, g, b, a);
        cairo_mask_surface(cr, mask, x, y);
        cairo_set_source(cr, source);
        cairo_pattern_destroy(source);
    });
}

void composePictureWithAlpha(cairo_t* cr, cairo_surface_t* picture, double x, double y, double alpha,
                             const ClipBoxes& clip) {
    if (!(alpha > 0)) return;  // cairo draws nothing at alpha 0 either
    alpha = std::min(alpha, 1.0);
    if (whole(x) && whole(y) && argbImage(picture)) {
        const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (alpha >= 1) {
            if (tryDirectly(cr, clip, [&] { return composeDirectly(cr, nullptr, picture, false, px, py, w, h, clip); }))
                return;
        } else {
            const pixman_color_t color{0, 0, 0, colorShort(alpha)};
            if (pixman_image_t* mask = pixman_image_create_solid_fill(&color)) {
                const bool done = tryDirectly(
                    cr, clip, [&] { return composeDirectly(cr, mask, picture, false, px, py, w, h, clip); });
                pixman_image_unref(mask);
                if (done) return;
            }
        }
    }
    byCairo(cr, clip, [&] {
        cairo_pattern_t* source = cairo_pattern_reference(cairo_get_source(cr));
        cairo_set_source_surface(cr, picture, x, y);
        cairo_paint_with_alpha(cr, alpha);
        cairo_set_source(cr, source);
        cairo_pattern_destroy(source);
    });
}

CoverageMasks::Entry::~Entry() {
    if (store) store->drop(*this);
}

CoverageMasks::~CoverageMasks() { clear(); }

void CoverageMasks::setCapBytes(std::size_t bytes) {
    capBytes_ = bytes;
    while (lru_.leastRecent() && bytes_ > capBytes_) drop(*lru_.leastRecent());
}

void CoverageMasks::clear() {
    while (Entry* e = lru_.leastRecent()) drop(*e);
}

cairo_surface_t* CoverageMasks::reserve(Entry& e, int w, int h, cairo_format_t format) {
    if (w <= 0 || h <= 0) return nullptr;
    if (e.store && e.store != this) e.store->drop(e);
    if (e.surface && e.format == format && e.capacityW >= w && e.capacityH >= h) {
        touch(e);
        return e.surface;
    }
    const bool sameFormat = e.format == format;
    const int capacityW = sameFormat ? std::max(w, e.capacityW) : w;
    const int capacityH = sameFormat ? std::max(h, e.capacityH) : h;
    drop(e);
    const auto bytes = static_cast<std::size_t>(cairo_format_stride_for_width(format, capacityW)) *
                       static_cast<std::size_t>(capacityH);
    if (bytes > capBytes_) return nullptr;
    while (lru_.leastRecent() && bytes_ + bytes > capBytes_) drop(*lru_.leastRecent());
    cairo_surface_t* s = cairo_image_surface_create(format, capacityW, capacityH);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    e.surface = s;
    e.format = format;
    e.capacityW = capacityW;
    e.capacityH = capacityH;
    e.bytes = bytes;
    e.store = this;
    bytes_ += bytes;
    ++count_;
    lru_.pushFront(e);
    e.used = ++uses_;
    return s;
}

void CoverageMasks::touch(Entry& e) {
    if (e.store != this) return;
    e.used = ++uses_;
    lru_.moveToFront(e);
}

void CoverageMasks::drop(Entry& e) {
    if (!e.surface || e.store != this) return;
    lru_.remove(e);
    e.store = nullptr;
    cairo_surface_destroy(e.surface);
    e.surface = nullptr;
    e.capacityW = e.capacityH = 0;
    bytes_ -= e.bytes;
    e.bytes = 0;
    --count_;
}

}  // namespace platform
