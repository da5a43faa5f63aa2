/*
 * Keeps a container's ordered child list, and with it the parent and stage links, subtree counts
 * and redraw state that depend on it. Additions funnel through addChildAt() into insertAt(),
 * removals through detachAt(), which also send the events. Moves within one container only reorder
 * the list and send nothing. Every change of the list raises childrenVersion_, which tells
 * tickingChildren() to rebuild its cached indexes. Listeners run in the middle of these operations
 * and may alter the tree, so positions are clamped or looked up again afterwards and shared
 * pointers hold what is in use.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// The object and its descendants in display order (parents first).
void subtree(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    // Only descendants are appended; stageChange() visits the object itself before them. Empty
    // slots in displayChildren() are skipped.
    for (const auto& c : o.displayChildren()) {
        if (!c) continue;
        out.push_back(c);
        subtree(*c, out);
    }
}

}  // namespace

// Stage arrival or departure: the hook, then a non-bubbling event, for the
// object and each descendant. The list is taken first so that listeners may
// change the tree; on arrival, objects that left the stage meanwhile are skipped.
void DisplayObjectContainer::stageChange(DisplayObject& root, bool arriving) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    // Keeps the root alive if a listener drops its last other reference. Locking the weak pointer
    // gives null, where shared_from_this() would throw, for an object no shared_ptr owns.
    auto hold = root.weak_from_this().lock();
    subtree(root, all);
    auto visit = [arriving](DisplayObject& o) {
        if (arriving && !o.stage_) return;
        if (arriving)
            o.onAddedToStage();
        else
            o.onRemovedFromStage();
        const std::string_view type = arriving ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE;
        if (!o.hasEventListener(type)) return;
        Event e{std::string(type)};
        // The qualified call bypasses DisplayObject's override, which would walk the parent chain,
        // so just this object's own listeners hear the event.
        o.EventDispatcher::dispatchEvent(e);
    };
    visit(root);
    for (const auto& o : all) visit(*o);
}

// Children can outlive the container through references held elsewhere, so their plain back-links
// must be cleared here. stageChange() is not called on this path.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) {
        if (!child) continue;
        if (child->parent_ == this) child->parent_ = nullptr;
        if (child->stage_) child->setStage(nullptr);
    }
}

int DisplayObjectContainer::indexOf(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Walks up from the object, so the cost is its depth, not the size of this subtree. A
    // container contains itself; null gives false.
    for (const DisplayObject* o = object; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

const std::vector<std::uint32_t>& DisplayObjectContainer::tickingChildren() const {
    // The version catches changes of this list; the stale flag catches a child whose tickers_
    // changed while it stayed in place. Indexes come out ascending: children with tickers_ 0, 2,
    // 0, 1 give 1 and 3.
    if (tickingChildrenVersion_ != childrenVersion_ || tickingChildrenStale_) {
        tickingChildren_.clear();
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (children_[i] && children_[i]->tickers_ > 0) tickingChildren_.push_back(static_cast<std::uint32_t>(i));
        tickingChildrenVersion_ = childrenVersion_;
        tickingChildrenStale_ = false;
    }
#ifndef NDEBUG
    // Debug builds recount on every call, to catch a change of tickers_ that failed to mark the
    // cache stale.
    std::size_t at = 0;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i] && children_[i]->tickers_ > 0)
            assert(at < tickingChildren_.size() && tickingChildren_[at++] == i);
    assert(at == tickingChildren_.size());
#endif
    return tickingChildren_;
}

void DisplayObjectContainer::insertAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    DisplayObject& c = *child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    ++childrenVersion_;
    if (c.tickers_ > 0) tickOrderMayChange();
    c.parent_ = this;
    addToSubtreeCounts(c.blends_, c.tickers_, c.laggers_);
    boundsChanged();
    subtreeChanged_ = true;
    // Must be worked out before setStage(), which overwrites the child's old stage.
    bool joinsStage = stage_ && c.stage_ != stage_;
    c.setStage(stage_);
    c.sightChanged();  // under other holders
    childArrived(c);
    // "added" bubbles from the child; then the stage arrival reaches the child
    // and every descendant.
    Event added{std::string(Event::ADDED), true};
    c.dispatchEvent(added);
    // stage_ is tested again because an "added" listener may already have taken the child off the
    // stage.
    if (joinsStage && c.stage_) stageChange(c, true);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::detachAt(std::size_t index) {
    // This copy keeps the child alive through the listeners and after the erase below, and is what
    // the caller gets back.
    std::shared_ptr<DisplayObject> child = children_[index];
    child->bringUpToDate();  // what leaves is what the timelines show
    // "removed" and "removedFromStage" go out while the child is still in place.
    Event removed{std::string(Event::REMOVED), true};
    child->dispatchEvent(removed);
    if (child->stage_) stageChange(*child, false);
    // A listener may have moved the child already.
    int now = indexOf(*child);
    // A listener already took the child out, so its links no longer belong to this container and
    // must not be released again.
    if (now < 0) return child;
    children_.erase(children_.begin() + now);
    ++childrenVersion_;
    releaseChild(*child);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (!child) throw RangeError("addChild: no child given");
    // A child already here does not lengthen the list, so its last valid index is one lower: with
    // three children it goes to 2, a newcomer to 3.
    int at = child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), at);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw RangeError("addChildAt: no child given");
    ownListUpToDate();
    // Either case would close a loop in the parent chain, and walks such as contains() would never
    // end.
    if (child.get() == this || (child->asContainer() && child->asContainer()->contains(this)))
        throw RangeError("addChildAt: an object cannot be added to itself or to one of its descendants");
    if (child->parent_ == this) {
        if (index < 0 || index >= numChildren()) throw RangeError("addChildAt: index out of range");
        setChildIndex(*child, index);
        return child;
    }
    // Tested before the child leaves its old container, so a bad index throws with the tree
    // unchanged.
    if (index < 0 || index > numChildren()) throw RangeError("addChildAt: index out of range");
    if (DisplayObjectContainer* old = child->parent()) {
        // Sends the removal events while the child is still in the old container.
        old->removeChild(*child);
    } else if (child->parent_) {
        throw RangeError("addChildAt: the object is a button state");
    }
    index = std::min(index, numChildren());  // a listener may have shortened the list
    insertAt(child, static_cast<std::size_t>(index));
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject& child) {
    ownListUpToDate();
    int i = indexOf(child);
    if (i < 0) throw RangeError("removeChild: the object is not a child of this container");
    return detachAt(static_cast<std::size_t>(i));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    ownListUpToDate();
    if (index < 0 || index >= numChildren()) throw RangeError("removeChildAt: index out of range");
    return detachAt(static_cast<std::size_t>(index));
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    ownListUpToDate();
    // The whole-range call on an empty container does nothing; other ranges on an empty one throw
    // below.
    if (children_.empty() && begin == 0 && end == -1) return;
    if (end == -1 || end == 0x7fffffff) end = numChildren() - 1;
    if (begin < 0 || begin >= numChildren() || end < begin || end >= numChildren())
        throw RangeError("removeChildren: index out of range");
    // Goes from the top down so that a removal does not shift the indexes still to come: 1 to 3
    // removes 3, 2, 1. The test inside covers listeners that shorten the list further.
    for (int i = end; i >= begin; --i)
        if (i < numChildren()) detachAt(static_cast<std::size_t>(i));
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
    ownListUpToDate();
    if (index < 0 || index >= numChildren()) throw RangeError("getChildAt: index out of range");
    // The reference points into the child vector, so copy it before changing the list.
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    ownListUpToDate();
    // Looks at direct children only; among equal names the lowest index wins.
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    ownListUpToDate();
    int i = indexOf(child);
    if (i < 0) throw RangeError("getChildIndex: the object is not a child of this container");
    return i;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index) {
    ownListUpToDate();
    int from = indexOf(child);
    if (from < 0) throw RangeError("setChildIndex: the object is not a child of this container");
    if (index < 0 || index >= numChildren()) throw RangeError("setChildIndex: index out of range");
    if (from == index) return;
    // Holds the object while it is briefly out of the list. The index is its final position: in A,
    // B, C, D, moving A to 2 gives B, C, A, D.
    auto moving = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, moving);
    ++childrenVersion_;
    if (moving->tickers_ > 0) tickOrderMayChange();
    moving->markRedraw();
    subtreeChanged_ = true;
    markRedraw();
}

void DisplayObjectContainer::swapChildren(const DisplayObject& a, const DisplayObject& b) {
    ownListUpToDate();
    // Looked up after the list is brought up to date, since catching up may change positions.
    int i = indexOf(a), j = indexOf(b);
    if (i < 0 || j < 0) throw RangeError("swapChildren: the object is not a child of this container");
    swapChildrenAt(i, j);
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
    ownListUpToDate();
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren())
        throw RangeError("swapChildrenAt: index out of range");
    if (i == j) return;
    std::swap(children_[static_cast<std::size_t>(i)], children_[static_cast<std::size_t>(j)]);
    ++childrenVersion_;
    // Order matters to the frame tick only if at least one of the two subtrees takes part in it.
    if (children_[static_cast<std::size_t>(i)]->tickers_ > 0 || children_[static_cast<std::size_t>(j)]->tickers_ > 0)
        tickOrderMayChange();
    children_[static_cast<std::size_t>(i)]->markRedraw();
    children_[static_cast<std::size_t>(j)]->markRedraw();
    subtreeChanged_ = true;
    markRedraw();
}

}  // namespace platform
