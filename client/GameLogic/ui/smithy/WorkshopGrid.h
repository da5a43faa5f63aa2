#pragma once
// WorkshopGrid: the item grid of the forge and the gem workshop: the sixteen
// cells "slot_0".."slot_15" of the screen's art, each an ItemLabel that
// reports its press, and the page strip "flipPage" that pages through the
// list the screen hands it. A worn piece wears the "equip_icon" mark.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"

namespace platform {
class Bitmap;
class DisplayObjectContainer;
class Stage;
}  // namespace platform

namespace GameLogic {

class FlipPage;
class IconDrag;
class ItemLabel;

class WorkshopGrid {
public:
    static constexpr int SLOTS = 16;
    // A picture of the screen's art by symbol, a fresh one each call (a
    // cell's reset frees the picture it showed).
    using Pictures = std::function<std::shared_ptr<platform::Bitmap>(const char*)>;

    // `onPress` hears a press on a cell, `onTurn` a page the strip turned to
    // (under the loading bar).
    WorkshopGrid(platform::DisplayObjectContainer& art, std::function<void(int)> onPress,
                 std::function<void(int)> onTurn, Pictures pictures);
    ~WorkshopGrid();
    WorkshopGrid(const WorkshopGrid&) = delete;
    WorkshopGrid& operator=(const WorkshopGrid&) = delete;

    // The list to page through; nothing is drawn until showPage.
    void setList(std::vector<ItemPtr> list) { list_ = std::move(list); }
    // Every cell emptied, then `page` of the list drawn (page 1 when out of
    // range) and the strip set.
    void showPage(int page);
    int page() const { return page_; }
    int pages() const { return pages_; }
    std::string pageText() const;

    ItemPtr itemAt(int slot) const;
    ItemLabel* label(int slot) const;
    // The cell holding the item `guid` on the shown page, or -1.
    int find(const std::string& guid) const;
    // The cells and the strip shown or hidden.
    void setVisible(bool on);

    // A drag from cell `from` let go at (x, y) of `stage`: over a cell other
    // than `except` (-1: any), or with the dragged square still over `from`
    // (a tap or a short move).
    bool onCell(platform::Stage& stage, double x, double y, int except = -1) const;
    bool squareOver(int from, platform::Stage& stage, double x, double y, const IconDrag& drag) const;

    void destroy();

private:
    std::array<std::unique_ptr<ItemLabel>, SLOTS> labels_;
    std::unique_ptr<FlipPage> flip_;
    std::vector<ItemPtr> list_;
    Pictures pictures_;
    int page_ = 1, pages_ = 1;
};

}  // namespace GameLogic
