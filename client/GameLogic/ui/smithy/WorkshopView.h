#pragma once
// WorkshopView: the shell the forge's and the gem workshop's screens share
// over their art: the tab strip ("tablist"), the item grid with its pages
// (WorkshopGrid), the bag tabs ("tablist2": the three team slots and the
// bag, the first one chosen), the panel background "bgMC" (frame 1 until a
// tab shows its panel), the player's silver and gold ("coinTf", "goldTf"),
// the result float ("float_mc") and the icon that follows a pressed slot.
// Each screen adds its panels and decides what a press and a drop do.
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/ui/smithy/ResultFloat.h"
#include "client/GameLogic/ui/smithy/WorkshopGrid.h"
#include "client/GameLogic/utils/rolebag/IconDrag.h"
#include "client/basic/BasicView.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace GameLogic {

class ItemLabel;
class TabList;

class WorkshopView : public basic::BasicView {
public:
    WorkshopView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~WorkshopView() override;

    int currentPage() const { return grid_ ? grid_->page() : 1; }
    int pageCount() const { return grid_ ? grid_->pages() : 1; }
    std::string pageText() const;
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    GameLogic::TabList* bagTablist() const { return bagTabs_.get(); }
    GameLogic::ItemPtr itemAt(int slot) const;
    GameLogic::ItemLabel* slotLabel(int slot) const;
    const std::shared_ptr<platform::MovieClip>& floatMc() const { return float_.clip(); }
    bool floatPlaying() const { return float_.playing(); }
    void playFloat(int frame) { float_.play(frame); }
    // The currency bar: the player's silver and gold.
    void updateBaseInfo();

protected:
    // Builds the shell on `art`: the tab strip over `tabClip`, the grid whose
    // presses go to `onPress`, whose page turns go to `onPage` and whose
    // pictures come from `pictures`, and the rest from their art names.
    void buildShell(platform::DisplayObjectContainer& art, std::shared_ptr<platform::DisplayObjectContainer> tabClip,
                    std::function<void(int)> onPress, std::function<void(int)> onPage, WorkshopGrid::Pictures pictures);
    // The icon of the pressed `slot` follows the pointer from the slot's
    // place: `onMove` at each move, `onRelease` when the pointer lets go.
    void startDrag(int slot, std::function<void()> onMove, std::function<void()> onRelease);
    void stopDrag() { drag_.stop(); }
    // Lets go of the float, the strips and the grid (after stopping a drag).
    void releaseShell();

    std::unique_ptr<GameLogic::WorkshopGrid> grid_;
    std::unique_ptr<GameLogic::TabList> tabs_, bagTabs_;
    std::shared_ptr<platform::TextField> coinTf_, goldTf_;
    std::shared_ptr<platform::MovieClip> bg_;
    GameLogic::ResultFloat float_;
    GameLogic::IconDrag drag_;
};

}  // namespace GameLogic
