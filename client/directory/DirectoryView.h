#pragma once
// DirectoryView: the card catalogue. Every row of the fighter table whose card
// item can be made becomes a fighter card; a tab strip ("tableList") filters
// them by fighter type (tab 0 all, tab n type n) and a page control
// ("flipPage", 3 pages) pairs the star levels: the left area ("card_area_0")
// holds the higher level, the right ("card_area_1") the lower, each under its
// star badge ("left_type"/"right_type" > "type", frame = star level). Cards sit
// three to a row in reusable slots ("fighter_slot"); a tap on a card that did
// not end a drag of its area asks for its tip (origin 12).
#include <array>
#include <memory>
#include <vector>

#include "client/basic/BasicView.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class MovieClip;
}

namespace zek {
class ScrollView;
}

namespace GameLogic {
class CardSlot;
class FlipPage;
class Item;
class TabList;
}  // namespace GameLogic

namespace directory {

class DirectoryView : public basic::BasicView {
public:
    using ItemPtr = std::shared_ptr<GameLogic::Item>;
    enum Side { LEFT = 0, RIGHT = 1 };
    static constexpr int PAGES = 3;
    static constexpr int FROM_TYPE = 12;

    DirectoryView(std::shared_ptr<basic::BasicMediator> mediator,
                  std::shared_ptr<platform::DisplayObjectContainer> art);
    ~DirectoryView() override;

    void initialize() override;
    // Sets the page control to the current page, which redraws it.
    void showPanel();
    // Draws the current cards of both areas and sets the badges.
    void updateFighters();
    // Takes one shown slot of an area into its pool and off the screen.
    void delFighter(GameLogic::CardSlot* slot, Side side);
    // Stops listening, destroys every slot, the controls and the scroll views.
    void destroy();

    // The star level shown on a side of a page (0 outside pages 1 to 3).
    static int starOf(int page, Side side);
    // Where card k of an area sits.
    static platform::Point slotPosition(int k);

    int currentPage() const { return currPage_; }
    const std::vector<ItemPtr>& allCards() const { return all_; }
    const std::vector<ItemPtr>& typeCards() const { return typeList_; }
    const std::vector<ItemPtr>& cards(Side side) const { return areas_[side].cards; }
    std::vector<GameLogic::CardSlot*> shownSlots(Side side) const;
    std::size_t pooledSlots(Side side) const { return areas_[side].pool.size(); }
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    GameLogic::FlipPage* flipPage() const { return flip_.get(); }
    zek::ScrollView* scrollView(Side side) const { return areas_[side].scroll.get(); }

private:
    struct Slot {
        std::unique_ptr<GameLogic::CardSlot> slot;
        platform::ListenerId tapId = 0;
    };
    struct Area {
        std::shared_ptr<platform::DisplayObjectContainer> holder, content;
        std::unique_ptr<zek::ScrollView> scroll;
        std::shared_ptr<platform::MovieClip> badge;
        std::vector<Slot> shown, pool;
        std::vector<ItemPtr> cards;
    };

    void makeCards();
    void attachScrolls();
    void onPageChange();
    void onTabChange();
    void clearArea(Area& area);
    void fillArea(Area& area);
    void onSlotTap(const GameLogic::CardSlot& slot, const Area& area);

    std::array<Area, 2> areas_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    platform::ListenerId pageId_ = 0, tabId_ = 0;
    std::vector<ItemPtr> all_, typeList_;
    int currPage_ = 1;
    bool destroyed_ = false;
};

}  // namespace directory
