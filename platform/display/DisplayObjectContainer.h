#pragma once
// An ordered list of child display objects; index 0 is drawn at the bottom.
//
// Adding a child that already has a parent moves it (it is removed there first).
// Indices out of range and objects that are not children raise RangeError.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

    // The children as the timeline shows them (see bringUpToDate()).
    int numChildren() const {
        ownListUpToDate();
        return static_cast<int>(children_.size());
    }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const {
        ownListUpToDate();
        return children_;
    }
    std::span<const std::shared_ptr<DisplayObject>> displayChildren() const override { return children_; }

    // Returns the child. Adding an ancestor of this container (or itself) raises
    // RangeError.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // 0 <= index <= numChildren; adding a present child moves it to the index.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        addChild(child);
        return child;
    }
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes children begin..end (inclusive; end -1 means the last).
    void removeChildren(int begin = 0, int end = -1);
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    // The first child with the name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getChild(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    void swapChildrenAt(int i, int j);
    // Whether the object is this container or one of its descendants.
    bool contains(const DisplayObject* object) const;

    // Whether pointer events reach the children; with false, a hit on any child
    // makes this container the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool on) { tabChildren_ = on; }
    // Counts the changes to the list of children (added, removed, reordered).
    std::uint64_t childrenVersion() const {
        ownListUpToDate();
        return childrenVersion_;
    }

private:
    void insertAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    std::shared_ptr<DisplayObject> detachAt(std::size_t index);
    int indexOf(const DisplayObject& child) const;
    static void stageChange(DisplayObject& root, bool arriving);
    friend class DisplayObject;
    // The indices of the children that take part in the frame tick or hold
    // something that does, in display order; made again when the list of
    // children or a child's part in the tick changes.
    const std::vector<std::uint32_t>& tickingChildren() const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::uint64_t childrenVersion_ = 0;
    mutable std::vector<std::uint32_t> tickingChildren_;
    mutable std::uint64_t tickingChildrenVersion_ = UINT64_MAX;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

}  // namespace platform
