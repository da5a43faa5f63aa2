#pragma once
// GoodItem: one prize entry over its art ("icon" the icon container, "numSp"
// the count in bitmap digits "num_0", "num_1", ... aligned right, "useSp" and
// "di_mc" hidden): the item's icon from its configuration row and its count.
#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace GameLogic {

class NumberBitmapRanger;

class GoodItem {
public:
    explicit GoodItem(std::shared_ptr<platform::DisplayObjectContainer> entry);
    ~GoodItem();
    GoodItem(const GoodItem&) = delete;
    GoodItem& operator=(const GoodItem&) = delete;

    // Shows the item of `itemId` (no icon for an id without a configuration row) with `number`.
    void setGood(int itemId, int number);
    int itemId() const { return itemId_; }
    int number() const { return number_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& entry() const { return entry_; }
    void release();

private:
    std::shared_ptr<platform::DisplayObjectContainer> entry_, icon_;
    std::unique_ptr<NumberBitmapRanger> digits_;
    int itemId_ = 0;
    int number_ = 0;
};

}  // namespace GameLogic
