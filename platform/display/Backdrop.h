#pragma once
// Internal: the stage renderer's picture of the frame as it stands below the
// first thing that keeps changing, in drawing order.
//
// A steady frame of a still screen with an animation on it (a glow turning, a
// walker walking, a dot blinking) redraws the animation's area: everything
// below it there (the background, the layers and panels beneath, composed
// one after the other from their kept pictures), then the animation and what
// lies above it. Once nothing below the animation has changed for a few
// frames, the renderer draws the whole frame once and keeps a copy of it as
// it stands just before the animation is drawn: the still layers beneath
// merged into one opaque picture. Later changed-area frames copy that
// picture's pixels into the area and draw from the animation on.
//
// The point in the drawing order is a path of plain containers (blend mode
// "normal", no filters, not cached as a bitmap) from the stage down, each
// with the index of the child the drawing starts at. A change to anything
// drawn before that point, to one of the path's containers itself, or to the
// stage's colour or size drops the picture. Its memory counts under the kept
// pictures' cap, and a full redraw draws everything (it takes the picture when
// one is due).
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/KeptPictures.h"

namespace platform {

class DisplayObject;
class Stage;

class Backdrop {
public:
    struct Step {
        std::weak_ptr<DisplayObject> container;
        const DisplayObject* raw = nullptr;
        std::size_t next = 0;  // the child the drawing starts at
    };
    enum class Use { None, Take, DrawFrom };

    Backdrop() = default;
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Before a frame is drawn (after the stage's changes are collected): what
    // this frame does with the picture. Take: the frame must be drawn whole,
    // and the picture is taken when drawing reaches the point. `full`: the
    // frame is drawn whole anyway.
    Use plan(Stage& stage, KeptPictures& store, int width, int height, cairo_surface_t* frame, bool full);
    // After the frame: its changes are seen; a picture due but not taken
    // waits longer.
    void finish(KeptPictures& store);
    // The picture due is not taken (what lies below the point would not draw
    // the same in a frame drawn in part): tried again after a longer spell.
    void refuse(KeptPictures& store);
    // Drops the picture (the frame's size or scale changed).
    void drop(KeptPictures& store) { store.dropSurface(picture_); }

    // --- used by the painter while the frame is drawn ---
    const std::vector<Step>& path() const { return path_; }
    cairo_surface_t* surface() const { return picture_.surface; }
    // Drawing from the picture: whether `o` is the next container of the path
    // (then drawn from its step's child on, without its content), and which.
    const Step* resumes(const DisplayObject& o);
    // Taking the picture: whether drawing has reached the point, inside `o`
    // about to draw its child `index`.
    bool reached(const DisplayObject& o, std::size_t index) const {
        return use_ == Use::Take && !taken_ && !path_.empty() && path_.back().raw == &o && path_.back().next == index;
    }
    // Copies the frame into the picture as it stands now, when `drawing` draws
    // onto the frame itself.
    void take(cairo_t* drawing);
    Use use() const { return use_; }

private:
    // Whether nothing drawn before the point (nor the path itself) changed
    // after `since`.
    bool stillBelow(std::uint64_t since) const;
    // The point of the first change after `since` in drawing order, into `path`.
    void findFirstChange(Stage& stage, std::uint64_t since, std::vector<Step>& path);
    // Whether, every few frames drawn from the picture, the first change of
    // the last render.keptPictureRegrowAfter times the still frames lies
    // further on than the picture's point (what changed there stood still):
    // the path is then that point's.
    bool pointMovedOn(Stage& stage, const KeptPictures& store);
    static constexpr std::size_t kRegrowCheck = 8;
    std::vector<Step> candidate_;  // kept for its memory
    // The count of changes at the end of the frame drawn `frames` ago (0 when
    // fewer were drawn).
    std::uint64_t seenFramesAgo(std::size_t frames) const;

    static constexpr std::size_t kHistory = 256;
    // seen: the count of changes it was taken at; still: negative while it
    // waits after an eviction or a point not reached.
    KeptPicture picture_;
    std::vector<Step> path_;
    std::uint64_t seen_[kHistory] = {};
    std::uint64_t frames_ = 0;
    std::size_t wait_ = 0;  // still frames needed below the point before it is taken
    std::size_t uses_ = 0;  // frames drawn from the picture
    cairo_surface_t* frame_ = nullptr;
    std::uint32_t colour_ = 0;  // the stage's colour it was taken with
    int width_ = 0;
    int height_ = 0;
    Use use_ = Use::None;
    std::size_t cursor_ = 0;
    bool taken_ = false;
};

}  // namespace platform
