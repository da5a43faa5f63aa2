#pragma once
// VipPrizeList: the prizes of a VIP pack in a list of the art. The list's
// placeholders "prize0", "prize1" and "prize2" give the first place, the
// column and the row spacing and then go; each prize is a GoodItem on an
// entry the caller makes, placed at column i mod `columns` and row i div
// `columns`.
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace GameLogic {

class GoodItem;

class VipPrizeList {
public:
    struct Prize {
        int itemId = 0;
        int number = 0;
    };
    using EntryMaker = std::function<std::shared_ptr<platform::DisplayObjectContainer>()>;

    VipPrizeList(std::shared_ptr<platform::DisplayObjectContainer> list, EntryMaker makeEntry, int columns = 2);
    ~VipPrizeList();
    VipPrizeList(const VipPrizeList&) = delete;
    VipPrizeList& operator=(const VipPrizeList&) = delete;

    // Replaces the entries with one per prize, in order, and shows the list from its top.
    void setPrizes(const std::vector<Prize>& prizes);
    void clear();
    const std::vector<std::unique_ptr<GoodItem>>& items() const { return items_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& list() const { return list_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> list_;
    EntryMaker makeEntry_;
    int columns_;
    double x0_ = 0, y0_ = 0, dx_ = 72, dy_ = 72;
    std::vector<std::unique_ptr<GoodItem>> items_;
};

}  // namespace GameLogic
