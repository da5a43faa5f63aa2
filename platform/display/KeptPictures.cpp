/*
 * Keeps count of the pictures held for still subtrees and frees the least recently used when their
 * bytes pass the cap. A candidate joins the list at all_ through adopt and stays there until
 * forget, while lru_ holds just those that have a surface. reserve and dropSurface change bytes_
 * and count_ together with the surface, so the totals match what is held.
 */
#include "platform/display/KeptPictures.h"

#include <algorithm>

namespace platform {

KeptPicture::~KeptPicture() {
    // Leaves both lists first, or the store would keep pointers to a destroyed candidate.
    if (store) store->forget(*this);
    if (surface) cairo_surface_destroy(surface);
}

KeptPictures::~KeptPictures() {
    while (all_) forget(*all_);
}

void KeptPictures::setOptions(const KeptPictureOptions& options) {
    options_ = options;
    while (lru_.leastRecent() && bytes_ > options_.capBytes) evictOne();
}

void KeptPictures::clear() {
    while (KeptPicture* k = lru_.leastRecent()) dropSurface(*k);
    // Candidates without a picture are not in lru_, so the full list is walked; this also ends any
    // wait after an eviction.
    for (KeptPicture* k = all_; k; k = k->allNext) k->still = 0;
}

void KeptPictures::adopt(KeptPicture& k) {
    if (k.store) return;
    k.store = this;
    k.still = 0;
    k.eligible = -1;
    k.allPrev = nullptr;
    k.allNext = all_;
    if (all_) all_->allPrev = &k;
    all_ = &k;
}

cairo_surface_t* KeptPictures::reserve(KeptPicture& k, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    if (!k.surface || k.capacityW < w || k.capacityH < h) {
        // Dropped before the cap check, so the old bytes are not counted and the loop below cannot
        // evict k itself.
        dropSurface(k);
        // Four bytes a pixel: 100 x 50 gives a stride of 400 and 20000 bytes.
        const auto bytes = static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w)) *
                           static_cast<std::size_t>(h);
        if (bytes > options_.capBytes) return nullptr;
        while (lru_.leastRecent() && bytes_ + bytes > options_.capBytes) evictOne();
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        k.surface = s;
        k.capacityW = w;
        k.capacityH = h;
        k.bytes = bytes;
        bytes_ += bytes;
        ++count_;
    }
    lru_.moveToFront(k);
    return k.surface;
}

void KeptPictures::touch(KeptPicture& k) {
    if (k.surface) lru_.moveToFront(k);
}

void KeptPictures::dropSurface(KeptPicture& k) {
    if (!k.surface) return;
    lru_.remove(k);
    cairo_surface_destroy(k.surface);
    k.surface = nullptr;
    k.capacityW = k.capacityH = 0;
    k.area = {};
    k.uncut = false;
    bytes_ -= k.bytes;
    k.bytes = 0;
    --count_;
}

// Needs a non-empty lru_. With stillFrames at 3, still becomes -24, and 27 counts bring it back to
// 3.
void KeptPictures::evictOne() {
    KeptPicture& k = *lru_.leastRecent();
    dropSurface(k);
    // Made again only after a longer still spell, so that a cap too small for
    // what is on screen does not make a picture every few frames.
    k.still = -8 * std::max(1, options_.stillFrames);
}

void KeptPictures::forget(KeptPicture& k) {
    dropSurface(k);
    if (k.allPrev)
        k.allPrev->allNext = k.allNext;
    else if (all_ == &k)
        all_ = k.allNext;
    if (k.allNext) k.allNext->allPrev = k.allPrev;
    k.allPrev = k.allNext = nullptr;
    k.store = nullptr;
}

}  // namespace platform
