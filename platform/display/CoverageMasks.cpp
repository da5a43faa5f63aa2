#include "platform/display/CoverageMasks.h"

#include <algorithm>

namespace platform {

CoverageMasks::Entry::~Entry() { CoverageMasks::shared().drop(*this); }

CoverageMasks& CoverageMasks::shared() {
    static CoverageMasks* store = new CoverageMasks;
    return *store;
}

void CoverageMasks::setCapBytes(std::size_t bytes) {
    capBytes_ = bytes;
    while (tail_ && bytes_ > capBytes_) drop(*tail_);
}

void CoverageMasks::clear() {
    while (tail_) drop(*tail_);
}

cairo_surface_t* CoverageMasks::reserve(Entry& e, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    if (e.surface && e.capacityW >= w && e.capacityH >= h) {
        touch(e);
        return e.surface;
    }
    const int capacityW = std::max(w, e.capacityW), capacityH = std::max(h, e.capacityH);
    drop(e);
    const auto bytes = static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_A8, capacityW)) *
                       static_cast<std::size_t>(capacityH);
    if (bytes > capBytes_) return nullptr;
    while (tail_ && bytes_ + bytes > capBytes_) drop(*tail_);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, capacityW, capacityH);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    e.surface = s;
    e.capacityW = capacityW;
    e.capacityH = capacityH;
    e.bytes = bytes;
    bytes_ += bytes;
    ++count_;
    linkFirst(e);
    e.used = ++uses_;
    return s;
}

void CoverageMasks::touch(Entry& e) {
    e.used = ++uses_;
    if (!e.surface || head_ == &e) return;
    unlink(e);
    linkFirst(e);
}

void CoverageMasks::drop(Entry& e) {
    if (!e.surface) return;
    unlink(e);
    cairo_surface_destroy(e.surface);
    e.surface = nullptr;
    e.capacityW = e.capacityH = 0;
    bytes_ -= e.bytes;
    e.bytes = 0;
    --count_;
}

void CoverageMasks::linkFirst(Entry& e) {
    e.prev = nullptr;
    e.next = head_;
    if (head_) head_->prev = &e;
    head_ = &e;
    if (!tail_) tail_ = &e;
}

void CoverageMasks::unlink(Entry& e) {
    if (e.prev)
        e.prev->next = e.next;
    else if (head_ == &e)
        head_ = e.next;
    if (e.next)
        e.next->prev = e.prev;
    else if (tail_ == &e)
        tail_ = e.prev;
    e.prev = e.next = nullptr;
}

}  // namespace platform
