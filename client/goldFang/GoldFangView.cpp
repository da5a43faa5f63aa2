/*
 * Runs the workshop screen: three tabs over one item grid, whose items are dragged onto the shown
 * panel. showPanel() or the tab strip leads to onTabChange(), which makes the tab's panel on first
 * use and refills the grid. A drag goes through pressSlot(), dragMove() and releaseDrag(), and
 * ends in a socket, in the panel's preview or in a tip. Grid and drops both depend on tab_ and
 * bagTab_, so a change of either has to be followed by updateBag(). Results come back through the
 * reset methods.
 */
#include "client/goldFang/GoldFangView.h"

#include <algorithm>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/smithy/SettingGemTile.h"
#include "client/GameLogic/ui/smithy/TeamTabs.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/goldFang/GoldFangProxy.h"
#include "client/goldFang/view/ComposePanel.h"
#include "client/goldFang/view/EnchantPanel.h"
#include "client/goldFang/view/GemPanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace goldFang {

using Share = shareDataModule::ShareDataProxy;
using P = GoldFangProxy;
using utils::Module;

namespace {

constexpr int kViewEquip = 1, kViewGem = 9;
// Both tables are indexed by tab number and must keep the order of GoldFangProxy::Tab: inlay,
// compose, enchant.
constexpr const char* kPanelSymbol[GoldFangView::TABS] = {"XiangQian_mc", "HeCheng_mc", "FuMo_mc"};
constexpr int kBgFrame[GoldFangView::TABS] = {3, 2, 2};

}  // namespace

GoldFangView::GoldFangView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui, GoldFangProxy& proxy)
    : GameLogic::WorkshopView(std::move(mediator), std::move(ui)), proxy_(proxy) {}

GoldFangView::~GoldFangView() { release(); }

void GoldFangView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    if (!art) return;
    buildShell(
        *art, art->getChild<platform::DisplayObjectContainer>("tablist"), [this](int slot) { pressSlot(slot); },
        [this](int page) { showPage(page); }, [this](const char* symbol) { return picture(symbol); });
    // The strips are made by buildShell(), so their listeners can only be added after it.
    tabId_ = tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onTabChange(); });
    bagTabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onBagTabChange(); });
}

void GoldFangView::showPanel(const GameLogic::ItemPtr& item, int type) {
    (void)item;  // the opening's item has no further use here
    updateBaseInfo();
    // A type out of range goes to the nearest tab: 7 opens tab 2, -1 opens tab 0.
    type = std::clamp(type, 0, TABS - 1);
    if (tabs_ && !tabs_->tabArray.empty() && tabs_->currIndex() != type) {
        tabs_->setCurrIndex(type);
        // If the strip announced its change, onTabChange() has already run and tab_ equals type,
        // so the work is not done twice.
        if (tab_ != type) onTabChange();  // a strip that does not tell its change
    } else {
        if (tabs_ && !tabs_->tabArray.empty()) tabs_->setCurrIndex(type);
        // The strip already stands on this tab, so the change is run by hand; a reopening thus
        // refreshes panel and grid as well.
        tab_ = -1;
        onTabChange();
    }
}

// All panels are hidden before the chosen one is shown, so two are never visible together. A panel
// is made on the first visit to its tab and kept; the compose and enchant panels are reset on each
// visit.
void GoldFangView::onTabChange() {
    utils::LoadingBar::show();
    const int next = tabs_ && !tabs_->tabArray.empty() ? tabs_->currIndex() : std::max(tab_, 0);
    tab_ = std::clamp(next, 0, TABS - 1);
    unmark();
    if (gem_) gem_->setVisible(false);
    if (compose_) compose_->setVisible(false);
    if (enchant_) enchant_->setVisible(false);
    if (bg_) bg_->gotoAndStop(1);
    auto art = ui();
    auto makeArt = [&](int t) -> std::shared_ptr<platform::DisplayObjectContainer> {
        auto m = mediator();
        std::shared_ptr<platform::DisplayObjectContainer> a =
            m && m->picker ? m->picker->getSprite(kPanelSymbol[t]) : nullptr;
        if (!a) platform::logWarning(std::string("gem workshop: the art has no ") + kPanelSymbol[t]);
        // An empty sprite stands in for a missing symbol, so the panel still gets a container to
        // work on.
        if (!a) a = std::make_shared<platform::Sprite>();
        a->setName(kPanelSymbol[t]);
        if (art) art->addChild(a);
        if (bg_) a->setPosition(bg_->x(), bg_->y());
        return a;
    };
    // The inlay tab starts on team slot 0, the other two on the bag, where the proxy leaves out no
    // kind that the tab takes.
    int bagTab = P::BAG_TAB;
    if (tab_ == P::INLAY) {
        if (!gem_) {
            gem_ = std::make_unique<GemPanel>(makeArt(0));
            gem_->addMask();
        }
        gem_->setVisible(true);
        bagTab = 0;
    } else if (tab_ == P::COMPOSE) {
        if (!compose_) {
            compose_ = std::make_unique<ComposePanel>(makeArt(1), proxy_);
            compose_->addMask();
        }
        compose_->setVisible(true);
        compose_->reset();
    } else {
        if (!enchant_) {
            enchant_ = std::make_unique<EnchantPanel>(makeArt(2));
            enchant_->addMask();
        }
        enchant_->setVisible(true);
        enchant_->reset();
    }
    if (bg_) bg_->gotoAndStop(kBgFrame[tab_]);
    if (bagTabs_ && !bagTabs_->tabArray.empty()) {
        // Moving the strip can run onBagTabChange(), so bagTab_ is read back from the strip
        // afterwards to keep the two in step. updateZhenwei() below fills the grid in either case,
        // also when the strip did not move.
        if (bagTab != bagTabs_->currIndex()) bagTabs_->setCurrIndex(bagTab);
        bagTab_ = bagTabs_->currIndex();
    } else {
        bagTab_ = bagTab;
    }
    float_.forget();
    float_.raise();
    updateZhenwei();
    utils::LoadingBar::hide();
}

// The mark is taken off before the refill, while its slot still holds the marked item. The shown
// panel is reset because its item was picked from the previous bag tab's list.
void GoldFangView::onBagTabChange() {
    if (bagTabs_) bagTab_ = bagTabs_->currIndex();
    unmark();
    updateBag(1);
    if (tab_ == P::INLAY && gem_) gem_->reset();
    if (tab_ == P::COMPOSE && compose_) compose_->reset();
    if (tab_ == P::ENCHANT && enchant_) enchant_->reset();
}

void GoldFangView::updateZhenwei() {
    if (bagTabs_) GameLogic::drawTeamTabs(*bagTabs_, tab_ != P::INLAY);
    updateBag(1);
}

// The same call renews the proxy's last list, so getComposeItemAt() searches just what the grid
// was given.
void GoldFangView::updateBag(int page) {
    if (!grid_) return;
    grid_->setList(proxy_.getRolBagItem(tab_, bagTab_));
    showPage(page);
}

void GoldFangView::showPage(int page) {
    marked_ = -1;
    if (grid_) grid_->showPage(page);
}

std::shared_ptr<platform::Bitmap> GoldFangView::picture(const char* symbol) const {
    auto m = mediator();
    return m && m->picker ? m->picker->getBitmap(symbol) : nullptr;
}

// The old mark goes first, so one slot at most carries the glass icon. marked_ changes only if the
// slot has a label.
void GoldFangView::mark(int slot) {
    unmark();
    if (auto* l = slotLabel(slot)) {
        marked_ = slot;
        l->addGlassIcon(picture("glass_icon"));
    }
}

void GoldFangView::unmark() {
    if (auto* l = slotLabel(marked_)) l->removeGlassIcon();
    marked_ = -1;
}

// updateBag() ends in showPage(), which forgets the mark, so the refill has to come before mark().
// If the guid is not found, the grid is left unmarked.
int GoldFangView::findAndMark(const std::string& guid) {
    updateBag(currentPage());
    const int slot = grid_ ? grid_->find(guid) : -1;
    if (slot >= 0) mark(slot);
    return slot;
}

void GoldFangView::showDragArea(bool on) {
    if (tab_ == P::INLAY && gem_) gem_->showDragArea(on);
    if (tab_ == P::COMPOSE && compose_) compose_->showDragArea(on);
    if (tab_ == P::ENCHANT && enchant_) enchant_->showDragArea(on);
}

// pressed_ is set before the drag starts because dragMove() and releaseDrag() ignore calls while
// it is negative. An empty cell starts no drag.
void GoldFangView::pressSlot(int slot) {
    if (!itemAt(slot) || !stage()) return;
    pressed_ = slot;
    startDrag(
        slot, [this] { dragMove(); }, [this] { releaseDrag(); });
    showDragArea(true);
}

void GoldFangView::dragMove() {
    if (pressed_ < 0 || !drag_.stage()) return;
    if (drag_.move())
        if (auto item = itemAt(pressed_)) GameLogic::IconServices::icon(item->Icon(), drag_.follower());
}

// The pointer is read and the drag's listeners are taken off before the drop is handled. The
// clean-up at the end runs whether or not a target took the item, and pressed_ at -1 makes a
// further release do nothing.
void GoldFangView::releaseDrag() {
    if (pressed_ < 0) return;
    auto* s = drag_.stage();
    const double x = s ? s->pointerX() : 0, y = s ? s->pointerY() : 0;
    const int slot = pressed_;
    drag_.unlisten();
    // Sockets are asked first: once one has taken the drop, dropOnPanel() must not handle the same
    // gem again and open its tip.
    if (itemAt(slot) && s && !dropOnSocket(slot, x, y)) {
        bool drop = false;
        if (tab_ == P::INLAY && gem_)
            drop = GameLogic::pointOn(gem_->dragArea().get(), s, x, y) ||
                   GameLogic::pointOn(gem_->equipLabel()->labelContainer().get(), s, x, y);
        if (tab_ == P::COMPOSE && compose_)
            drop = GameLogic::pointOn(compose_->dragArea().get(), s, x, y) ||
                   GameLogic::pointOn(compose_->previewLabel(0)->labelContainer().get(), s, x, y);
        if (tab_ == P::ENCHANT && enchant_)
            drop = GameLogic::pointOn(enchant_->dragArea().get(), s, x, y) ||
                   GameLogic::pointOn(enchant_->equipLabel()->labelContainer().get(), s, x, y);
        // The pressed cell is a target too, so a tap without dragging acts like a drop on the
        // panel.
        drop = drop || grid_->onCell(*s, x, y, slot) || grid_->squareOver(slot, *s, x, y, drag_);
        if (drop) dropOnPanel(slot);
    }
    stopDrag();
    drag_.forget();
    showDragArea(false);
    pressed_ = -1;
}

// True means that the drop is used up, not that a gem was set. It needs the inlay tab, equipment
// in the panel and a gem in hand; otherwise it returns false and the panel's own targets are
// tried.
bool GoldFangView::dropOnSocket(int slot, double x, double y) {
    auto item = itemAt(slot);
    if (tab_ != P::INLAY || !gem_ || !gem_->equipItem() || !item || item->Type() != kViewGem) return false;
    auto& tiles = gem_->gemTiles();
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        auto& tile = tiles[static_cast<std::size_t>(i)];
        if (!tile || !GameLogic::pointOn(tile->clip().get(), drag_.stage(), x, y)) continue;
        const auto* record = tile->gemPos();
        // Only an empty locked socket stops here: itemId 0 or no record, and isLock() true. A
        // locked socket that holds a gem goes on to setGemToEquip().
        if ((!record || record->itemId == 0) && tile->isLock()) return true;  // a locked socket takes none
        gem_->setGemToEquip(item, i);
        return true;
    }
    return false;
}

void GoldFangView::openTip(const GameLogic::ItemPtr& item) {
    Module::SendNotification(Share::CONST_CLICK_BAGGRID, com::makeRecord({{"item", item}, {"fromType", 11}}));
}

// The first drop of an item marks it and puts it into the preview; dropping the previewed item
// again opens its tip, except in guide mode. Items that the tab cannot preview open their tip at
// once: anything but equipment on the inlay tab, anything but a gem on the enchant tab.
void GoldFangView::dropOnPanel(int slot) {
    auto item = itemAt(slot);
    if (!item) return;
    if (tab_ == P::INLAY && gem_) {
        auto equip = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
        if (!equip || item->Type() != kViewEquip) {
            openTip(item);
            return;
        }
        const auto& held = gem_->equipItem();
        // Guids are compared, so the same equipment still counts as held when the bag has a new
        // object for it.
        if (!held || held->Guid() != item->Guid()) {
            mark(slot);
            gem_->updateGemPreview(equip);
        } else if (!isGuide_) {
            openTip(item);
        }
    } else if (tab_ == P::COMPOSE && compose_) {
        const auto& held = compose_->previewLabel(0)->item();
        if (!held || held != item) {
            mark(slot);
            compose_->updateComposePreview(item);
        } else if (!isGuide_) {
            openTip(item);
        }
    } else if (tab_ == P::ENCHANT && enchant_) {
        if (item->Type() != kViewGem) {
            openTip(item);
            return;
        }
        const auto& held = enchant_->equipLabel()->item();
        if (!held || held != item) {
            mark(slot);
            enchant_->updateEchantPreview(item);
        } else if (!isGuide_) {
            openTip(item);
        }
    }
}

// The event's text also serves the forge, so the label is compared by pointer with the shown
// panel's own; a foreign label changes nothing. Without a mark there is nothing to take back.
void GoldFangView::clearEquipLabels(const GameLogic::ItemLabel* label) {
    if (!label || marked_ < 0) return;
    if (tab_ == P::INLAY && gem_ && label == gem_->equipLabel()) {
        unmark();
    } else if (tab_ == P::COMPOSE && compose_ && label == compose_->equipLabel()) {
        unmark();
        compose_->clearPreview();
    } else if (tab_ == P::ENCHANT && enchant_ && label == enchant_->equipLabel()) {
        unmark();
    }
}

// The panel may hold an item object from before the result, so the entry with the same guid is
// fetched from a new list. If the current bag tab no longer lists it, the panel and the mark stay
// as they are.
void GoldFangView::resetInlayGem() {
    if (tab_ != P::INLAY || !gem_ || !gem_->equipItem()) return;
    auto fresh =
        std::dynamic_pointer_cast<GameLogic::EquipItem>(proxy_.getItemAt(gem_->equipItem()->Guid(), tab_, bagTab_));
    if (!fresh) return;
    unmark();
    findAndMark(fresh->Guid());
    gem_->updateGemPreview(fresh);
}

// No item is looked up by guid here: the grid is refilled on its current page and the panel starts
// over.
void GoldFangView::resetCompose() {
    updateBag(currentPage());
    if (compose_) compose_->reset();
}

// The mediator calls this for result 0 only, which is why the effect can play without a further
// test. An item no longer listed ends the call before the effect.
void GoldFangView::resetEchant() {
    if (!enchant_ || !enchant_->equipLabel() || !enchant_->equipLabel()->item()) return;
    auto fresh = proxy_.getItemAt(enchant_->equipLabel()->item()->Guid(), tab_, bagTab_);
    if (!fresh) return;
    unmark();
    findAndMark(fresh->Guid());
    enchant_->showEffect();
    enchant_->updateEchantPreview(fresh);
}

// Disabling the view means guide mode: dropOnPanel() then opens no tip for the item already in the
// preview, and the tab strip is disabled along with the view.
void GoldFangView::setEnable(bool able) {
    basic::BasicView::setEnable(able);
    isGuide_ = !able;
    if (tabs_) tabs_->setEnable(able);
}

// The destructor calls this as well, and released_ keeps the shell and the panels from being taken
// down twice. Panels whose tab was not visited are still null.
void GoldFangView::release() {
    if (released_) return;
    released_ = true;
    releaseShell();
    if (gem_) gem_->destroy();
    if (compose_) compose_->destroy();
    if (enchant_) enchant_->destroy();
}

}  // namespace goldFang
