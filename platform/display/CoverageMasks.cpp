#include "platform/display/CoverageMasks.h"

#include <algorithm>
#include <cmath>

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

void composePicture(cairo_t* cr, cairo_surface_t* picture, double x, double y, int w, int h) {
    // A box of whole pixels filled from the picture: cairo composes it as one
    // rectangle, without the set-up of a clip of its own (the same pixels).
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_pattern_t* source = cairo_pattern_reference(cairo_get_source(cr));
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_set_source(cr, source);
    cairo_pattern_destroy(source);
    cairo_set_matrix(cr, &user);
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
