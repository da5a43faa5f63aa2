#pragma once
// LiBaoLevelPrizePanel: the level prizes and the VIP packs on the panel art
// "levelPanel" ("contentMc" in a vertical scroll view over its "maskArea").
// Both lists share the panel's rows, kept by index and reused; a row taken
// out of the list stays in the panel for the next fill.
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace zek {
class ScrollView;
}

namespace shareDataModule {
class ShareDataProxy;
}

namespace libao {

class LiBaoLevelItem;

class LiBaoLevelPrizePanel {
public:
    using SharedState = std::function<std::shared_ptr<shareDataModule::ShareDataProxy>()>;
    using RowMaker = std::function<std::shared_ptr<platform::DisplayObjectContainer>()>;

    LiBaoLevelPrizePanel(std::shared_ptr<platform::DisplayObjectContainer> art, SharedState shared, RowMaker makeRow);
    ~LiBaoLevelPrizePanel();

    bool visible() const;
    // Showing the panel fills it with the level list.
    void setVisible(bool on);
    // The level list; without one received yet it asks for it (5191) under the spinner.
    void updateView();
    void updateVipView();
    // Whether a level list has been received.
    bool hasLevelPrize() const;
    void clear();
    void destroy();

    const std::vector<std::unique_ptr<LiBaoLevelItem>>& rows() const { return rows_; }
    // The rows in the list, in order of place.
    std::vector<LiBaoLevelItem*> listed() const;
    zek::ScrollView* scroll() const { return scroll_.get(); }

private:
    LiBaoLevelItem& rowAt(std::size_t k);
    void put(LiBaoLevelItem& row, std::size_t k);
    void takeOutFrom(std::size_t n);
    void toTop();

    std::shared_ptr<platform::DisplayObjectContainer> art_, content_;
    SharedState shared_;
    RowMaker makeRow_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<LiBaoLevelItem>> rows_;
};

}  // namespace libao
