#pragma once
// FankuiList: the history list over the art clip "list1": its "scrollbar" and
// "maskArea" stay, the template content goes, and the rows are stacked in a
// new sprite `contents` by the height of their texts (first row at 5, 5; a gap
// of 2 between rows) and scroll vertically.
#include <memory>
#include <vector>

#include "client/fankui/vo/SuggestData.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Stage;
class SymbolTable;
}  // namespace platform

namespace zek {
class ScrollView;
}

namespace fankui {

class FankuiItem;

class FankuiList {
public:
    static constexpr double ITEM_X = 5;
    static constexpr double ITEM_Y = 5;
    static constexpr double CAP_Y = 2;
    static constexpr double FRICTION = 0.5;

    // Its rows are made from `art` (the run's symbol table).
    FankuiList(platform::SymbolTable& art, std::shared_ptr<platform::DisplayObjectContainer> clip);
    ~FankuiList();
    FankuiList(const FankuiList&) = delete;
    FankuiList& operator=(const FankuiList&) = delete;

    void attach(platform::Stage* stage);
    void update(const std::vector<SuggestData>& list);
    void destroy();

    // Measured on the first row this list builds: one text line and one row.
    double SINGLE_TEXT_HEIGHT = 0;
    double SINGLE_ITEM_HEIGHT = 0;
    const std::vector<std::unique_ptr<FankuiItem>>& items() const { return items_; }
    const std::shared_ptr<platform::Sprite>& contents() const { return contents_; }
    zek::ScrollView* scrollview() const { return scroll_.get(); }

private:
    platform::SymbolTable& art_;
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObject> scrollbar_, masker_;
    std::shared_ptr<platform::Sprite> contents_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<FankuiItem>> items_;
};

}  // namespace fankui
