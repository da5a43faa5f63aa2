#pragma once
// Pictures of still subtrees, kept by the stage's renderer from frame to frame.
//
// A container subtree (a layer, a panel) that has not changed for a few of the
// frames that drew it is drawn once into a picture of its on-screen part, at
// the whole-pixel device offset and scale it is shown at, and later frames
// compose that picture instead of drawing the subtree again. Any change inside
// drops the picture. When some children keep changing (an animation), or are
// composed with a mode that reads what lies below them ("add"), the picture
// holds the still children below the first of them, and the rest are drawn
// over it each frame. The pictures' memory has a cap: past it the least
// recently used picture goes.
#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/core/LruList.h"
#include "platform/display/Geometry.h"

namespace platform {

class KeptPictures;

struct KeptPictureOptions {
    std::size_t capBytes = std::size_t{48} << 20;  // 0: nothing is kept
    int stillFrames = 3;                           // frames drawn unchanged before a picture is made
    int minPieces = 4;                             // drawn pieces a subtree needs to be kept
    // Still frames, in units of stillFrames, after which a picture holding the
    // children below an animation is made again to hold the animation too
    // (it has stopped), and the frame's copy below an animation is taken
    // again further on.
    int regrowAfter = 8;
};

// Internal: what the renderer knows of one candidate subtree.
struct KeptPicture {
    KeptPictures* store = nullptr;
    // What the subtree was last drawn with, and for how many frames unchanged
    // (negative while it waits after an eviction).
    Matrix world;
    ColorTransform tint;
    std::uint64_t seen = 0;  // the latest change inside it seen (DisplayObject::changedAt_)
    int still = 0;
    signed char eligible = -1;  // -1 not known yet, 0 no, 1 yes
    // The children below `live` have not changed since `stillSince`; those
    // from `live` on may be changing (an animation over still panels). The
    // picture holds the object's own content and its first `held` children,
    // and the children from `held` on are drawn over it as they are.
    int live = kAll;
    int held = kAll;
    std::uint64_t stillSince = 0;
    // Frames drawn from a picture holding only the children below `live` with
    // nothing inside changed: once the animation above has stood still for
    // long enough, the picture is made again to hold it too.
    int quiet = 0;
    static constexpr int kAll = 1 << 30;
    // The picture, when there is one.
    cairo_surface_t* surface = nullptr;
    int capacityW = 0;
    int capacityH = 0;
    Rectangle area;      // device pixels it covers
    bool uncut = false;  // it holds the whole subtree, none of it cut off at the screen's edge
    std::size_t bytes = 0;
    KeptPicture* lruPrev = nullptr;  // most recently used first
    KeptPicture* lruNext = nullptr;
    KeptPicture* allPrev = nullptr;
    KeptPicture* allNext = nullptr;

    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;
    ~KeptPicture();
};

class KeptPictures {
public:
    explicit KeptPictures(KeptPictureOptions options = {}) : options_(options) {}
    ~KeptPictures();  // the candidates stay with their objects, in no store
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    const KeptPictureOptions& options() const { return options_; }
    // Pictures above a smaller cap are dropped at once.
    void setOptions(const KeptPictureOptions& options);
    // Memory held by the pictures, and how many there are.
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return count_; }
    // Drops every picture (the candidates' counts start again).
    void clear();

    // --- used by the painter ---
    // Takes a candidate that belongs to no store (new, or left by a renderer
    // that has gone), its counts started afresh.
    void adopt(KeptPicture& k);
    // A cleared picture of w x h for the candidate, evicting the least recently
    // used ones to stay under the cap; nullptr when it alone exceeds the cap.
    cairo_surface_t* reserve(KeptPicture& k, int w, int h);
    void touch(KeptPicture& k);
    void dropSurface(KeptPicture& k);
    void forget(KeptPicture& k);  // the candidate goes

private:
    void evictOne();

    KeptPictureOptions options_;
    LruList<KeptPicture, &KeptPicture::lruPrev, &KeptPicture::lruNext> lru_;
    KeptPicture* all_ = nullptr;
    std::size_t bytes_ = 0;
    std::size_t count_ = 0;
};

}  // namespace platform
