#pragma once
// The memory of the coverage masks that vector graphics keep
// (platform/display/Graphics.h), and of the pictures of whole contents (a
// shape's paints together, a text: ContentPicture.h), under one cap: each stage
// renderer has one store for the masks of what it draws.
//
// Each mask belongs to its graphics, which keeps one for each of the few
// device matrices it is seen at (a clip turning through the same angles over
// and over composes its masks instead of rasterising them). Their pixels are
// counted here; past the cap the least recently used masks are freed, and the
// graphics rasterises them again when they are next drawn.
#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/core/LruList.h"
#include "platform/display/Geometry.h"

namespace platform {

// Where a picture of what covers `device` (target pixels) at the device
// matrix `m` lies: `key` is m without its whole-pixel translation (ix, iy),
// `area` the whole pixels covered in the key's space. A picture made for a key
// serves every whole-pixel move of it.
struct PicturePlace {
    Matrix key;
    double ix = 0, iy = 0;
    Rectangle area;
};
PicturePlace picturePlace(const Matrix& m, const Rectangle& device);

// A context drawing onto `surface`, cleared, through `key` (a device matrix
// without its whole-pixel translation) moved so that the corner of `area` (in
// the key's space) falls on the surface's origin, clipped to w x h; composing
// with `op`. The caller destroys it.
cairo_t* startPicture(cairo_surface_t* surface, const Matrix& key, const Rectangle& area, int w, int h,
                      cairo_operator_t op = CAIRO_OPERATOR_OVER);
// Ends a context of startPicture(): whether all it drew went well.
bool endPicture(cairo_t* cr);
// The clip of a cairo context as its drawer knows it: disjoint boxes of whole
// device pixels, each cut to `within`. The compositions below read it instead
// of asking cairo for the clip (which copies it into a list of its own at each
// call), and keep to `within` where cairo composes: the boxes must be the
// context's clip exactly, `within` may narrow it. Not `known`: they ask cairo.
struct ClipBoxes {
    bool known = false;
    const Rectangle* boxes = nullptr;
    std::size_t count = 0;
    Rectangle within;
    // The same clip narrowed by a box of whole pixels.
    ClipBoxes cut(const Rectangle& box) const {
        ClipBoxes c = *this;
        c.within = within.intersection(box);
        return c;
    }
};

// A colour as cairo takes it: straight components from 0 to 1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

// Composes w x h of `picture` onto `cr` (with cr's operator), its corner at
// the device pixel (x, y); with "source", what the clip holds beyond that box
// is left as it is.
void composePicture(cairo_t* cr, cairo_surface_t* picture, double x, double y, int w, int h,
                    const ClipBoxes& clip = {});
// Composes cr's source through the A8 `mask`, its corner at the device pixel
// (x, y), as cairo_mask_surface does; a solid colour at a whole-pixel place
// under a clip of whole pixels is composed by pixman directly, to the same
// pixels.
void composeMask(cairo_t* cr, cairo_surface_t* mask, double x, double y);
// The same with `color` as the source (cr's own source is left as it was).
void composeMask(cairo_t* cr, const Rgba& color, cairo_surface_t* mask, double x, double y, const ClipBoxes& clip = {});
// Paints the whole of `picture` at the device pixel (x, y) with cr's
// operator, times `alpha` (as cairo_paint_with_alpha does), under cr's clip;
// at a whole-pixel place under a clip of whole pixels pixman composes it
// directly, to the same pixels.
void composePictureWithAlpha(cairo_t* cr, cairo_surface_t* picture, double x, double y, double alpha,
                             const ClipBoxes& clip = {});

class CoverageMasks {
public:
    // One mask's pixels, held by its graphics; freed when it goes.
    struct Entry {
        cairo_surface_t* surface = nullptr;  // of `format`, capacityW x capacityH
        cairo_format_t format = CAIRO_FORMAT_A8;
        int capacityW = 0;
        int capacityH = 0;
        std::size_t bytes = 0;
        std::uint64_t used = 0;  // when it was last drawn (the store's count of uses)
        Entry* prev = nullptr;   // most recently used first
        Entry* next = nullptr;
        CoverageMasks* store = nullptr;  // the store counting the pixels, while there are any

        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry();
    };

    CoverageMasks() = default;
    // The masks still held by graphics are freed (they are made again when next
    // drawn by another store); graphics may outlive the store.
    ~CoverageMasks();
    CoverageMasks(const CoverageMasks&) = delete;
    CoverageMasks& operator=(const CoverageMasks&) = delete;

    std::size_t capBytes() const { return capBytes_; }
    // Masks above a smaller cap are freed at once.
    void setCapBytes(std::size_t bytes);
    // Memory held by the masks, and how many there are.
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return count_; }
    // Frees every mask (they are made again when next drawn).
    void clear();

    // --- used by the graphics ---
    // A surface of at least w x h for the entry (its own when large enough and
    // of the format; its pixels are left as they are), freeing the least
    // recently used masks to stay under the cap; nullptr when it alone exceeds
    // the cap or cannot be allocated. An entry another store holds is freed
    // there first. Masks are A8; pictures of whole contents are ARGB32.
    cairo_surface_t* reserve(Entry& e, int w, int h, cairo_format_t format = CAIRO_FORMAT_A8);
    // The entry was drawn: it becomes the most recently used.
    void touch(Entry& e);
    void drop(Entry& e);

private:
    std::size_t capBytes_ = std::size_t{32} << 20;
    std::size_t bytes_ = 0;
    std::size_t count_ = 0;
    std::uint64_t uses_ = 0;
    LruList<Entry, &Entry::prev, &Entry::next> lru_;
};

}  // namespace platform
