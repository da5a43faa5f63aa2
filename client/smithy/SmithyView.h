#pragma once
// SmithyView: the forge screen over "smithy_ui": six forge tabs ("tablist":
// strengthen, refine, decompose, sockets, god-cast, casting), one panel per
// tab made on first use at the background "bgMC", a grid of 16 slots
// ("slot_0".."slot_15") with pages ("flipPage"), four bag tabs ("tablist2":
// the three team slots and the bag), the player's silver and gold ("coinTf",
// "goldTf") and the result float ("float_mc"). A grid item tapped or dragged
// onto the panel goes into it; the panels send their requests. Tabs 1, 2, 4
// and 5 open only with their function (else boxes 60, 61, 70, 71); the check
// runs before the strip switches.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/smithy/WorkshopView.h"
#include "platform/core/LifeGuard.h"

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
class SmithyBasicWindow;
class TabList;
}  // namespace GameLogic

namespace client {
class TutorialPort;
}

namespace smithy {

class BaptizePanel;
class CastingPanel;
class DecomposePanel;
class GodcastPanel;
class PunchPanel;
class SmithyProxy;
class StrengthenPanel;

class SmithyView : public GameLogic::WorkshopView, public guide::IGuideComponent {
public:
    static constexpr int GRID = GameLogic::WorkshopGrid::SLOTS;
    static constexpr int TABS = 6;
    // The function each forge tab needs (0: none) and the box shown without it.
    static constexpr std::array<int, TABS> TAB_FUNCTION = {0, 2003, 2004, 0, 52, 53};
    static constexpr std::array<int, TABS> TAB_BOX = {0, 60, 61, 0, 70, 71};

    // `tutorial` (none in a run without it) shows the guide steps' masks.
    SmithyView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
               SmithyProxy& proxy, client::TutorialPort* tutorial = nullptr);
    ~SmithyView() override;

    void initialize() override;
    void onQuestionBtnHandler() override;

    // The operations of the forge mediator.
    void showPanel(const GameLogic::ItemPtr& item, int tab);
    // The grid's list read again from the bag, then `page` drawn.
    void updateBag(int page);
    // A page turn: `page` of the list last read.
    void showPage(int page);
    void clearEquipLabels(const GameLogic::ItemLabel* slot);
    void resetStrength(int result);
    void resetBaptize();
    // After a decomposition: the grid again, each slot's effect, the panel empty.
    void resetDecompose();
    // After a socket result (the forge's or the workshop's): the socket
    // panel's equipment read again; nothing without one.
    void resetInlayGem();
    // After a god-cast answer: the grid again, the piece's cell marked, the
    // panel from its fresh record (and the effect on success).
    void resetGodcast(int result);
    // An item of the opening for the decompose tab, when its cell is on the page.
    void shortcutDecompose(const GameLogic::ItemPtr& item);
    void setEnable(bool able);
    void setTabsEnabled(bool able);
    void release();

    // The guide steps: "剧情" the dialogue, "拖动装备" the first equipment of the
    // grid with the strengthen panel's slot, "强化按钮" the strengthen button.
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    int tabIndex() const { return tab_; }
    int bagTabIndex() const { return bagTab_; }
    StrengthenPanel* strengthenMc() const { return strengthen_.get(); }
    BaptizePanel* baptizeMc() const { return baptize_.get(); }
    DecomposePanel* decomposeMc() const { return decompose_.get(); }
    PunchPanel* punchMc() const { return punch_.get(); }
    GodcastPanel* godcastMc() const { return godcast_.get(); }
    CastingPanel* castingMc() const { return casting_.get(); }
    int markedSlot() const { return marked_; }

    // The player's presses: a tap on a forge tab (with the lock check), a grid
    // slot pressed, dragged and released.
    bool touchTab(int tab);
    void pressSlot(int slot);
    void dragMove();
    void releaseDrag();
    // An item put into the current panel (a drop or a tap).
    void dropOnPanel(int slot);

private:
    void onTabChange();
    void onBagTabChange();
    void mark(int slot);
    std::shared_ptr<platform::Bitmap> mark(const char* symbol) const;
    void unmark();
    int findAndMark(const std::string& guid);
    GameLogic::SmithyBasicWindow* currentPanel() const;
    void showDragArea(bool on);
    void markDecomposed();

    SmithyProxy& proxy_;
    client::TutorialPort* tutorial_;
    std::string instanceName_ = "鐵匠鋪";
    int tab_ = 0, bagTab_ = 0;
    int marked_ = -1;
    std::string markedGuid_;  // the item of the marked slot
    int pressed_ = -1;
    bool covered_ = false, gridShown_ = true;
    std::unique_ptr<StrengthenPanel> strengthen_;
    std::unique_ptr<BaptizePanel> baptize_;
    std::unique_ptr<DecomposePanel> decompose_;
    std::unique_ptr<PunchPanel> punch_;
    std::unique_ptr<GodcastPanel> godcast_;
    std::unique_ptr<CastingPanel> casting_;
    std::vector<platform::ListenerId> lockIds_;
    bool released_ = false;
    platform::LifeGuard alive_;  // the strengthened piece's box answers after the screen may be gone
};

}  // namespace smithy
