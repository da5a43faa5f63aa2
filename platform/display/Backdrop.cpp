#include "platform/display/Backdrop.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// A container the drawing may start inside: drawn straight onto the frame,
// its children one after the other (no layer, picture or blend of its own).
bool plainContainer(const DisplayObject& o) {
    return o.asContainer() && !o.displayChildren().empty() && o.visible() && !o.maskOwner() &&
           o.blendMode() == BlendMode::Normal && o.filters().empty() && !o.cacheAsBitmap();
}

}  // namespace

Backdrop::Use Backdrop::plan(Stage& stage, KeptPictures& store, int width, int height, cairo_surface_t* frame,
                             bool full) {
    use_ = Use::None;
    cursor_ = 0;
    taken_ = false;
    frame_ = frame;
    const std::uint64_t now = DisplayObject::changeCount_;
    if (!picture_.store) store.adopt(picture_);
    const std::size_t base =
        std::min(kHistory - 1, static_cast<std::size_t>(8 * std::max(1, store.options().stillFrames)));
    if (picture_.store != &store || store.options().capBytes == 0) {
        if (picture_.store == &store) store.dropSurface(picture_);
        path_.clear();
        return use_;
    }
    if (picture_.surface) {
        if (width == width_ && height == height_ && stage.color() == colour_ && stillBelow(picture_.seen)) {
            if (full) return use_;  // a full redraw draws everything
            ++uses_;
            if (uses_ % kRegrowCheck != 0 || !pointMovedOn(stage, store)) {
                store.touch(picture_);
                use_ = Use::DrawFrom;
                cursor_ = 1;  // the stage's own step is the renderer's
                return use_;
            }
            // What kept changing at the point has stood still: the picture is
            // taken again further on (it lasted: no longer wait).
            store.dropSurface(picture_);
            wait_ = base;
        } else {
            store.dropSurface(picture_);
            path_.clear();
            // Taking it costs a full frame: where it does not last, it waits
            // longer next time.
            wait_ = uses_ < wait_ ? std::min(2 * wait_, kHistory - 1) : base;
        }
        picture_.still = std::min(picture_.still, 0);
    }
    // No picture: one of what has not changed for a good many frames below
    // the first thing that did (after an eviction, a longer spell).
    if (picture_.still < 0) {
        ++picture_.still;
        return use_;
    }
    wait_ = std::max(wait_, base);
    findFirstChange(stage, seenFramesAgo(wait_), path_);
    std::size_t below = 0;
    for (const Step& s : path_) below += s.next;
    if (below > 0 && frames_ >= wait_ && store.reserve(picture_, width, height)) {
        use_ = Use::Take;
        uses_ = 0;
        picture_.seen = now;
        width_ = width;
        height_ = height;
        colour_ = stage.color();
    }
    return use_;
}

void Backdrop::refuse(KeptPictures& store) {
    if (use_ != Use::Take) return;
    use_ = Use::None;
    store.dropSurface(picture_);
    picture_.still = -static_cast<int>(wait_);
    wait_ = std::min(2 * wait_, kHistory - 1);
}

void Backdrop::finish(KeptPictures& store) {
    seen_[frames_ % kHistory] = DisplayObject::changeCount_;
    ++frames_;
    if (use_ == Use::Take && !taken_) {
        // The point was not drawn onto the frame itself (drawn inside a
        // picture, or not at all): tried again after a longer still spell.
        store.dropSurface(picture_);
        picture_.still = -8 * std::max(1, store.options().stillFrames);
    }
    use_ = Use::None;
    frame_ = nullptr;
}

std::uint64_t Backdrop::seenFramesAgo(std::size_t frames) const {
    frames = std::min(frames, kHistory);
    return frames_ < frames ? 0 : seen_[(frames_ - frames) % kHistory];
}

const Backdrop::Step* Backdrop::resumes(const DisplayObject& o) {
    if (use_ != Use::DrawFrom || cursor_ >= path_.size() || path_[cursor_].raw != &o) return nullptr;
    return &path_[cursor_++];
}

void Backdrop::take(cairo_t* drawing) {
    if (!frame_ || !picture_.surface || cairo_get_target(drawing) != frame_) return;
    cairo_surface_flush(frame_);
    cairo_t* cr = cairo_create(picture_.surface);
    cairo_set_source_surface(cr, frame_, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    taken_ = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(picture_.surface);
}

bool Backdrop::stillBelow(std::uint64_t since) const {
    if (path_.empty()) return false;
    for (std::size_t d = 0; d < path_.size(); ++d) {
        const std::shared_ptr<DisplayObject> c = path_[d].container.lock();
        if (!c || c.get() != path_[d].raw || c->ownChangedAt_ > since) return false;
        if (d > 0 && !plainContainer(*c)) return false;
        const auto children = c->displayChildren();
        const std::size_t next = path_[d].next;
        if (next > children.size()) return false;
        for (std::size_t i = 0; i < next; ++i)
            if (children[i] && children[i]->changedAt_ > since) return false;
        if (d + 1 < path_.size() && (next >= children.size() || children[next].get() != path_[d + 1].raw)) return false;
    }
    return true;
}

bool Backdrop::pointMovedOn(Stage& stage, const KeptPictures& store) {
    const std::size_t frames = std::min(
        kHistory - 1,
        static_cast<std::size_t>(std::max(1, store.options().regrowAfter) * std::max(1, store.options().stillFrames)));
    if (frames_ < frames) return false;
    findFirstChange(stage, seenFramesAgo(frames), candidate_);
    // Later in the drawing order: the same containers down to one where the
    // candidate starts at a later child, or goes on inside the child the
    // picture's point stands before.
    for (std::size_t d = 0; d < candidate_.size() && d < path_.size(); ++d) {
        if (candidate_[d].raw != path_[d].raw) return false;
        if (candidate_[d].next != path_[d].next) return candidate_[d].next > path_[d].next;
    }
    if (candidate_.size() <= path_.size()) return false;
    path_.swap(candidate_);
    return true;
}

void Backdrop::findFirstChange(Stage& stage, std::uint64_t since, std::vector<Step>& path) {
    path.clear();
    DisplayObject* c = &stage;
    while (true) {
        if (c->ownChangedAt_ > since) {
            // The container itself changed: the point is before it.
            if (path.empty()) path.push_back({c->weak_from_this(), c, 0});
            return;
        }
        const auto children = c->displayChildren();
        std::size_t i = 0;
        while (i < children.size() && (!children[i] || children[i]->changedAt_ <= since)) ++i;
        if (i == children.size()) {
            if (path.empty()) path.push_back({c->weak_from_this(), c, 0});
            return;
        }
        path.push_back({c->weak_from_this(), c, i});
        DisplayObject* child = children[i].get();
        if (!plainContainer(*child)) return;
        c = child;
    }
}

}  // namespace platform
