#pragma once
// GoldFangView: the gem workshop screen over "goldF_ui": three tabs
// ("tablist": inlay, compose, enchant), one panel per tab made on first use at
// the background "bgMC", a grid of 16 slots ("slot_0".."slot_15") with pages
// ("flipPage"), four bag tabs ("tablist2": the three team slots and the bag),
// the player's silver and gold ("coinTf", "goldTf") and the result float
// ("float_mc": frame 3 combined, 4 not combined). A grid item tapped or
// dragged onto the panel goes into it; a gem released over a socket of the
// inlay panel is set there.
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/ui/smithy/WorkshopView.h"

namespace platform {
class Bitmap;
class MovieClip;
class Sprite;
class Stage;
class TextField;
class Tween;
}  // namespace platform

namespace GameLogic {
class ItemLabel;
class TabList;
}  // namespace GameLogic

namespace goldFang {

class ComposePanel;
class EnchantPanel;
class GemPanel;
class GoldFangProxy;

class GoldFangView : public GameLogic::WorkshopView {
public:
    static constexpr int ROW_COL = GameLogic::WorkshopGrid::SLOTS;
    static constexpr int TABS = 3;

    GoldFangView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
                 GoldFangProxy& proxy);
    ~GoldFangView() override;

    void initialize() override;

    // The operations of the workshop's mediator.
    void showPanel(const GameLogic::ItemPtr& item, int type);
    // The grid's list read again from the bag, then `page` drawn.
    void updateBag(int page);
    // A page turn: `page` of the list last read.
    void showPage(int page);
    void updateZhenwei();
    void clearEquipLabels(const GameLogic::ItemLabel* label);
    void resetInlayGem();
    void resetCompose();
    void resetEchant();
    void setEnable(bool able);
    void release();

    int tabIndex() const { return tab_; }
    int bagTabIndex() const { return bagTab_; }
    GemPanel* gemMc() const { return gem_.get(); }
    ComposePanel* composeMc() const { return compose_.get(); }
    EnchantPanel* echantMc() const { return enchant_.get(); }
    int markedSlot() const { return marked_; }

    // The player's presses: a grid slot pressed, dragged and released.
    void pressSlot(int slot);
    void dragMove();
    void releaseDrag();
    // An item put into the current panel (a drop or a tap); a gem released at
    // (x, y) of the stage over a socket of the inlay panel (true when it was).
    void dropOnPanel(int slot);
    bool dropOnSocket(int slot, double x, double y);

private:
    void onTabChange();
    void onBagTabChange();
    void mark(int slot);
    void unmark();
    int findAndMark(const std::string& guid);
    std::shared_ptr<platform::Bitmap> picture(const char* symbol) const;
    void showDragArea(bool on);
    void openTip(const GameLogic::ItemPtr& item);

    GoldFangProxy& proxy_;
    int tab_ = -1, bagTab_ = 0;
    int marked_ = -1;
    int pressed_ = -1;
    bool isGuide_ = false;
    std::unique_ptr<GemPanel> gem_;
    std::unique_ptr<ComposePanel> compose_;
    std::unique_ptr<EnchantPanel> enchant_;
    platform::ListenerId tabId_ = 0;
    bool released_ = false;
};

}  // namespace goldFang
