/*
 * Runs the forge screen: six tabs, each with a panel made when the tab first opens, beside one
 * item grid that is refilled for the tab and bag tab in use. A change of either ends up in
 * updateBag, which takes a fresh list from the proxy and shows a page of it. A press on a slot
 * starts a drag, and its release is tested against the open panel's targets before dropOnPanel
 * hands the item over. After a result the reset methods look a panel's item up again by guid,
 * because the object it holds may be out of date. One marked slot is tracked by number and guid,
 * while the decompose tab draws its marks from the panel's own list.
 */
#include "client/smithy/SmithyView.h"

#include <algorithm>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/smithy/TeamTabs.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/smithy/SmithyProxy.h"
#include "client/smithy/view/BaptizePanel.h"
#include "client/smithy/view/CastingPanel.h"
#include "client/smithy/view/DecomposePanel.h"
#include "client/smithy/view/GodcastPanel.h"
#include "client/smithy/view/PunchPanel.h"
#include "client/smithy/view/StrengthenPanel.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace smithy {

using Share = shareDataModule::ShareDataProxy;
using D = utils::ModuleDefined;
using GameLogic::mathext;
using utils::Module;

namespace {

std::shared_ptr<Share> smithySharedData() {
    return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME));
}

// Indexed by tab number, so the order has to match SmithyProxy::Tab.
constexpr const char* kPanelSymbol[SmithyView::TABS] = {"strengthen_mc", "baptize_mc", "decompose_mc",
                                                        "punch_mc",      "godcast_mc", "casting_mc"};

}  // namespace

SmithyView::SmithyView(std::shared_ptr<basic::BasicMediator> mediator,
                       std::shared_ptr<platform::DisplayObjectContainer> ui, SmithyProxy& proxy,
                       client::TutorialPort* tutorial)
    : GameLogic::WorkshopView(std::move(mediator), std::move(ui)), proxy_(proxy), tutorial_(tutorial) {}

SmithyView::~SmithyView() {
    // Revoked first, so that a message box answered later finds its watch expired and does not
    // call into a destroyed view.
    alive_.revoke();
    release();
}

void SmithyView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    // Without art no shell is built, so the tab strips and the grid can be absent in later calls.
    if (!art) return;
    // The lock check of tabs 1 to 5 is added before the strip wraps the tabs,
    // so it runs first and can keep the strip from switching.
    auto tabClip = art->getChild<platform::DisplayObjectContainer>("tablist");
    for (int t = 1; tabClip && t < TABS; ++t) {
        auto tab = tabClip->getChild<platform::MovieClip>("tab_" + std::to_string(t));
        if (!tab) continue;
        // Ids are stored in tab order with absent tabs skipped, and release() walks the tabs the
        // same way to pair each id with its clip. Tab 0 gets no check.
        lockIds_.push_back(tab->addEventListener(platform::MouseEvent::CLICK, [this, t](platform::Event& e) {
            if (!touchTab(t)) e.stopImmediatePropagation();
        }));
    }
    buildShell(
        *art, tabClip, [this](int slot) { pressSlot(slot); }, [this](int page) { showPage(page); },
        [this](const char* symbol) { return mark(symbol); });
    // Both strips are used here without a test, so buildShell must have set them by now.
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onTabChange(); });
    bagTabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onBagTabChange(); });
}

void SmithyView::onQuestionBtnHandler() { Module::OpenModule(D::HelpModule, com::makeRecord({{"helpIdx", 5}})); }

// Tells whether the tab may open. A tab out of range or with function 0 needs no permission; for
// the others the shared data must have the function, and missing shared data counts as locked. A
// refusal opens the tab's own message box, so the caller need not tell the player.
bool SmithyView::touchTab(int tab) {
    // A guide mask up: the feature guide goes on first.
    if (tutorial_ && tutorial_->hasMask()) Module::SendNotification("FunctionControlerMediator_nextSysGuide");
    if (tab < 0 || tab >= TABS || TAB_FUNCTION[static_cast<std::size_t>(tab)] == 0) return true;
    auto share = smithySharedData();
    if (share && share->hasFunction(TAB_FUNCTION[static_cast<std::size_t>(tab)])) return true;
    mathext::openMessageBox(TAB_BOX[static_cast<std::size_t>(tab)], std::nullopt, false);
    return false;
}

void SmithyView::showPanel(const GameLogic::ItemPtr& item, int tab) {
    updateBaseInfo();
    // Requests out of range land on the nearest tab: 9 becomes 5 and -1 becomes 0.
    tab = std::clamp(tab, 0, TABS - 1);
    // When the strip already stands on this tab, onTabChange is called directly to refresh it. For
    // another tab the strip is moved and its CHANGE_TAB listener leads there. A strip without tabs
    // has no index to read, so tab_ is set by hand.
    if (tabs_ && tabs_->currTab() && tabs_->currIndex() == tab)
        onTabChange();  // shown again on the same tab
    else if (tabs_ && !tabs_->tabArray.empty())
        tabs_->setCurrIndex(tab);
    else {
        tab_ = tab;
        onTabChange();
    }
    // Comes last because it needs the decompose panel and the filled grid that the tab change has
    // just prepared.
    if (item && tab_ == SmithyProxy::DECOMPOSE) shortcutDecompose(item);
}

// Gives null for tabs 2 and 5, whose panels the callers handle by their own lines, and also for a
// tab whose panel has not been made yet.
GameLogic::SmithyBasicWindow* SmithyView::currentPanel() const {
    switch (tab_) {
    case 0: return strengthen_.get();
    case 1: return baptize_.get();
    case 3: return punch_.get();
    case 4: return godcast_.get();
    default: return nullptr;
    }
}

// Hides all panels, makes the missing one, settles the bag tab, resets the panel and only then
// fills the grid, which depends on both tab numbers. A panel is made once and kept hidden between
// visits.
void SmithyView::onTabChange() {
    float_.forget();
    utils::LoadingBar::show();
    if (tabs_ && !tabs_->tabArray.empty()) tab_ = tabs_->currIndex();
    // Taken off while the grid still shows the old list: marked_ is a slot number and would point
    // at another item after the refill.
    unmark();
    if (strengthen_) strengthen_->setVisible(false);
    if (baptize_) baptize_->setVisible(false);
    if (decompose_) decompose_->setVisible(false);
    if (punch_) punch_->setVisible(false);
    if (godcast_) godcast_->setVisible(false);
    if (casting_) casting_->setVisible(false);
    if (bg_) bg_->gotoAndStop(1);
    // The casting tab works without the grid and the bag strip; pressSlot reads this flag too and
    // starts no drag there.
    gridShown_ = tab_ != SmithyProxy::CASTING;
    if (grid_) grid_->setVisible(gridShown_);
    if (bagTabs_ && bagTabs_->container) bagTabs_->container->setVisible(gridShown_);
    auto art = ui();
    // A missing symbol is logged and replaced by an empty sprite, so the panel always gets a
    // container to work on. The art takes the position of the background when there is one.
    auto makeArt = [&](int t) -> std::shared_ptr<platform::DisplayObjectContainer> {
        auto m = mediator();
        std::shared_ptr<platform::DisplayObjectContainer> a =
            m && m->picker ? m->picker->getSprite(kPanelSymbol[t]) : nullptr;
        if (!a) platform::logWarning(std::string("forge: the art has no ") + kPanelSymbol[t]);
        if (!a) a = std::make_shared<platform::Sprite>();
        a->setName(kPanelSymbol[t]);
        if (art) art->addChild(a);
        if (bg_) a->setPosition(bg_->x(), bg_->y());
        return a;
    };
    if (tab_ == SmithyProxy::STRENGTHEN && !strengthen_) {
        strengthen_ = std::make_unique<StrengthenPanel>(makeArt(0));
        strengthen_->addMask();
    } else if (tab_ == SmithyProxy::REFINE && !baptize_) {
        baptize_ = std::make_unique<BaptizePanel>(makeArt(1), proxy_);
        baptize_->addMask();
    } else if (tab_ == SmithyProxy::DECOMPOSE && !decompose_) {
        decompose_ = std::make_unique<DecomposePanel>(makeArt(2));
        decompose_->addMask();
    } else if (tab_ == SmithyProxy::SOCKETS && !punch_) {
        punch_ = std::make_unique<PunchPanel>(makeArt(3));
        punch_->addMask();
    } else if (tab_ == SmithyProxy::GODCAST && !godcast_) {
        godcast_ = std::make_unique<GodcastPanel>(makeArt(4), proxy_);
        godcast_->addMask();
    } else if (tab_ == SmithyProxy::CASTING && !casting_) {
        auto m = mediator();
        casting_ = std::make_unique<CastingPanel>(makeArt(5), m ? m->picker.get() : nullptr);
    }
    // Tabs 0 and 1 open on team slot 0, tabs 2 to 4 on the bag (3), and tab 5 keeps the bag tab as
    // it was.
    int bagTab = bagTab_;
    if (tab_ <= SmithyProxy::REFINE)
        bagTab = 0;
    else if (tab_ <= SmithyProxy::GODCAST)
        bagTab = SmithyProxy::BAG_TAB;
    // When the strip has to move, its CHANGE_TAB listener stores bagTab_; otherwise it is stored
    // here. Either way it has to be set before updateBag below reads it.
    if (bagTabs_ && bagTab != bagTabs_->currIndex() && !bagTabs_->tabArray.empty()) {
        bagTabs_->setCurrIndex(bagTab);
    } else {
        bagTab_ = bagTab;
    }
    if (auto* panel = currentPanel()) {
        panel->setVisible(true);
        panel->reset();
    }
    if (tab_ == SmithyProxy::DECOMPOSE && decompose_) {
        decompose_->setVisible(true);
        decompose_->reset();
    }
    if (tab_ == SmithyProxy::CASTING && casting_) {
        casting_->setVisible(true);
        casting_->reset();
    }
    float_.raise();
    if (bagTabs_) GameLogic::drawTeamTabs(*bagTabs_, tab_ == SmithyProxy::DECOMPOSE);
    updateBag(1);
    utils::LoadingBar::hide();
}

void SmithyView::onBagTabChange() {
    if (bagTabs_) bagTab_ = bagTabs_->currIndex();
    unmark();
    updateBag(1);
    // Only tabs 0 to 2 reset their panel on a new bag tab; the socket and godcast panels are left
    // alone. currentPanel() is null on tab 2, hence the separate line for the decompose panel.
    if (tab_ <= SmithyProxy::DECOMPOSE)
        if (auto* panel = currentPanel()) panel->reset();
    if (tab_ == SmithyProxy::DECOMPOSE && decompose_) decompose_->reset();
}

// Needed whenever items may have changed, since showPage alone redraws the list that the grid
// already holds. The query also rewrites worn marks and the proxy's last list.
void SmithyView::updateBag(int page) {
    if (!grid_) return;
    grid_->setList(proxy_.getRolBagItem(tab_, bagTab_));
    showPage(page);
}

void SmithyView::showPage(int page) {
    if (!grid_) return;
    grid_->showPage(page);
    markDecomposed();
    // The panel's item keeps its mark across refills (pushes redraw the grid).
    if (markedGuid_.empty()) return;
    // The guid is what lasts, as a refill can move the item to another slot. When it is not found,
    // marked_ goes negative but the guid stays, so a later page can bring the mark back.
    marked_ = grid_->find(markedGuid_);
    if (auto* l = slotLabel(marked_)) l->addGlassIcon(mark("glass_icon"));
}

std::shared_ptr<platform::Bitmap> SmithyView::mark(const char* symbol) const {
    // A picture of its own each time: a slot's reset frees the picture it showed.
    auto m = mediator();
    return m && m->picker ? m->picker->getBitmap(symbol) : nullptr;
}

// Removing the old mark first keeps a single tracked slot. An empty slot leaves an empty guid, and
// showPage then has nothing to restore.
void SmithyView::mark(int slot) {
    unmark();
    if (auto* l = slotLabel(slot)) {
        marked_ = slot;
        markedGuid_ = l->item() ? l->item()->Guid() : std::string();
        l->addGlassIcon(mark("glass_icon"));
    }
}

// The guid must go together with the slot, or the next showPage would put the mark back.
void SmithyView::unmark() {
    if (auto* l = slotLabel(marked_)) l->removeGlassIcon();
    marked_ = -1;
    markedGuid_.clear();
}

// Returns the item's slot in the refilled page, or -1 with nothing marked. The old mark is dropped
// before the refill because showPage would otherwise restore it.
int SmithyView::findAndMark(const std::string& guid) {
    unmark();
    updateBag(currentPage());
    const int slot = grid_ ? grid_->find(guid) : -1;
    if (slot >= 0) mark(slot);
    return slot;
}

// Several items can be marked at once here, so the marks come from the panel's guids instead of
// markedGuid_ and are drawn again with each page.
void SmithyView::markDecomposed() {
    if (tab_ != SmithyProxy::DECOMPOSE || !decompose_) return;
    const auto& listed = decompose_->decomposes();
    for (int i = 0; i < GRID; ++i) {
        auto item = itemAt(i);
        if (item && std::find(listed.begin(), listed.end(), item->Guid()) != listed.end())
            slotLabel(i)->addGlassIcon(mark("glass_icon"));
    }
}

// The godcast tab (4) shows no drag area, although releaseDrag still tests its targets.
void SmithyView::showDragArea(bool on) {
    if (tab_ == SmithyProxy::DECOMPOSE && decompose_) decompose_->showDragArea(on);
    if (tab_ <= SmithyProxy::SOCKETS)
        if (auto* panel = currentPanel()) panel->showDragArea(on);
}

// pressed_ holds the dragged slot and is -1 between drags; dragMove and releaseDrag do nothing
// while it is negative.
void SmithyView::pressSlot(int slot) {
    if (!itemAt(slot) || !stage() || !gridShown_) return;
    pressed_ = slot;
    startDrag(
        slot, [this] { dragMove(); }, [this] { releaseDrag(); });
    showDragArea(true);
}

void SmithyView::dragMove() {
    if (pressed_ < 0 || !drag_.stage()) return;
    if (drag_.move()) {
        auto item = itemAt(pressed_);
        auto* card = dynamic_cast<GameLogic::FighterCard*>(item.get());
        // A kind-16 item that carries a fighter is drawn from the fighter's appearance. Any other
        // item, including one of kind 16 without a fighter, uses its own icon.
        if (item && item->Type() == 16 && card && card->fighter)
            GameLogic::IconServices::creature(card->fighter->appr, 99000, drag_.follower());
        else if (item)
            GameLogic::IconServices::icon(item->Icon(), drag_.follower());
    }
}

void SmithyView::releaseDrag() {
    if (pressed_ < 0) return;
    auto* s = drag_.stage();
    const double x = s ? s->pointerX() : 0, y = s ? s->pointerY() : 0;
    const int slot = pressed_;
    // Only the listening ends here. drag_ is still needed by squareOver below, so stopDrag waits
    // until the drop is decided.
    drag_.unlisten();
    if (itemAt(slot) && s) {
        auto* panel = currentPanel();
        bool drop = panel &&
                    (GameLogic::pointOn(panel->dragArea().get(), s, x, y) ||
                     (panel->equipLabel() && GameLogic::pointOn(panel->equipLabel()->labelContainer().get(), s, x, y)));
        if (tab_ == SmithyProxy::GODCAST && godcast_)
            for (int i = 0; i < GodcastPanel::CONST_GODCAST_NUM && !drop; ++i)
                drop = GameLogic::pointOn(godcast_->materialSlot(i)->labelContainer().get(), s, x, y);
        if (tab_ == SmithyProxy::DECOMPOSE && decompose_) {
            // Plain assignment loses nothing, because currentPanel() is null on this tab and drop
            // is still false.
            drop = GameLogic::pointOn(decompose_->dragArea().get(), s, x, y);
            for (int i = 0; i < DecomposePanel::CONST_DECOMPOSE_NUM && !drop; ++i)
                drop = GameLogic::pointOn(decompose_->slot(i)->labelContainer().get(), s, x, y);
        }
        // Letting go over a grid cell also counts as a drop, so pressing and releasing an item in
        // place sends it to the panel without a real drag.
        drop = drop || grid_->onCell(*s, x, y) || grid_->squareOver(slot, *s, x, y, drag_);
        if (drop) dropOnPanel(slot);
    }
    stopDrag();
    drag_.forget();
    showDragArea(false);
    pressed_ = -1;
}

// Takes kind-1 items only; others on the grid can be dragged but change nothing here. Dropping a
// new item loads it into the panel, while dropping the one already held opens its tip. On the tabs
// other than decompose, covered_ holds that tip back.
void SmithyView::dropOnPanel(int slot) {
    auto item = itemAt(slot);
    if (!item || item->Type() != 1) return;
    auto openTip = [&] {
        Module::SendNotification(Share::CONST_CLICK_BAGGRID, com::makeRecord({{"item", item}, {"fromType", 11}}));
    };
    if (tab_ == SmithyProxy::STRENGTHEN && strengthen_) {
        const auto& held = strengthen_->equipLabel() ? strengthen_->equipLabel()->item() : nullptr;
        if (!held || held->Guid() != item->Guid()) {
            mark(slot);
            strengthen_->disposeStrengthenPreview(item);
        } else if (!covered_) {
            openTip();
        }
        Module::SendNotification("FunctionControlerMediator_nextSysGuide");
    } else if (tab_ == SmithyProxy::REFINE && baptize_) {
        const auto& held = baptize_->equipLabel() ? baptize_->equipLabel()->item() : nullptr;
        if (!held) {
            mark(slot);
            baptize_->updateBaptizeBaseInfo(item);
        } else if (held->Guid() != item->Guid()) {
            mark(slot);
            // Runs only when one equipment replaces another, and before the new one is loaded; an
            // empty panel skips it.
            baptize_->resetLock();
            baptize_->updateBaptizeBaseInfo(item);
        } else if (!covered_) {
            openTip();
        }
    } else if (tab_ == SmithyProxy::DECOMPOSE && decompose_) {
        auto* cell = slotLabel(slot);
        // An item already listed opens its tip instead of being added twice.
        if (decompose_->getDecomposeLabel(*cell)) {
            openTip();
            return;
        }
        auto equip = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
        const bool withGem = equip && equip->gems &&
                             std::any_of(equip->gems->begin(), equip->gems->end(),
                                         [](const GameLogic::GemPos& g) { return g.itemId > 0; });
        // A gem counts if either sign shows it: a gem place with an item id above 0, or the hasGem
        // flag. Such equipment is turned away with a warning before it reaches the list.
        if (withGem || (equip && equip->hasGem)) {
            mathext::openWarning(566);
            return;
        }
        const std::string guid = item->Guid();
        // Item and guid are captured by value because a message box may answer after the grid was
        // refilled. For the same reason the slot to mark is searched again by guid instead of
        // reusing `slot`.
        auto add = [this, item, guid] {
            if (!decompose_ || !decompose_->addDecompose(item)) return;
            for (int i = 0; i < GRID; ++i)
                if (auto at = itemAt(i); at && at->Guid() == guid) slotLabel(i)->addGlassIcon(mark("glass_icon"));
        };
        // Equipment from strength level 1 up goes through a message box first, and level 0 is
        // added at once. The box can outlast the view, so its callback checks the watch before it
        // touches anything.
        if (equip && equip->strengthLevel > 0)
            mathext::openMessageBox(525, std::nullopt, true, [add, alive = alive_.watch()](int) {
                if (!alive.expired()) add();
            });
        else
            add();
    } else if (tab_ == SmithyProxy::GODCAST && godcast_) {
        const auto& held = godcast_->equipLabel() ? godcast_->equipLabel()->item() : nullptr;
        if (held && held->Guid() == item->Guid()) {
            if (!covered_) openTip();
        } else if (godcast_->disposeGodcostPreview(item)) {
            mark(slot);
        } else {
            unmark();
        }
    } else if (tab_ == SmithyProxy::SOCKETS && punch_) {
        auto equip = std::dynamic_pointer_cast<GameLogic::EquipItem>(item);
        const auto& held = punch_->equipItem();
        if (held && held->Guid() == item->Guid()) {
            if (!covered_) openTip();
        } else if (equip) {
            mark(slot);
            punch_->updatePunch(equip);
        }
    }
}

// Matches by guid but adds the grid's own object, not the one passed in. An item found in none of
// the searched slots is left out without a message.
void SmithyView::shortcutDecompose(const GameLogic::ItemPtr& item) {
    if (!decompose_ || !item) return;
    for (int i = 0; i < GRID; ++i)
        if (auto at = itemAt(i); at && at->Guid() == item->Guid()) {
            if (decompose_->addDecompose(at)) slotLabel(i)->addGlassIcon(mark("glass_icon"));
            return;
        }
}

void SmithyView::resetDecompose() {
    if (!decompose_) return;
    auto m = mediator();
    // Cleared before the refill, because updateBag draws the marks again from the panel's list.
    decompose_->clearDecomposeLabel(m ? m->picker.get() : nullptr);
    updateBag(currentPage());
}

// Replaces the panel's equipment with the object now in the list of the current tab and bag tab.
// If it is no longer there, the panel and the mark stay as they are.
void SmithyView::resetInlayGem() {
    if (!punch_ || !punch_->equipItem()) return;
    auto fresh =
        std::dynamic_pointer_cast<GameLogic::EquipItem>(proxy_.getItemAt(punch_->equipItem()->Guid(), tab_, bagTab_));
    if (!fresh) return;
    findAndMark(fresh->Guid());
    punch_->updatePunch(fresh);
}

// The grid and mark are refreshed even when the item is gone, and result 0 plays the effect in
// either case; only an item found again is loaded into the panel.
void SmithyView::resetGodcast(int result) {
    if (!godcast_ || !godcast_->equipLabel() || !godcast_->equipLabel()->item()) return;
    const std::string guid = godcast_->equipLabel()->item()->Guid();
    auto fresh = proxy_.getItemAt(guid, tab_, bagTab_);
    findAndMark(guid);
    if (result == 0) godcast_->playCompleteEffect();
    if (fresh) godcast_->updateGodCast(fresh);
}

// Finds out whose label was given by comparing it with the panels' own labels. Strengthen and
// refine also require a marked slot, so with marked_ at -1 their panels are left alone.
void SmithyView::clearEquipLabels(const GameLogic::ItemLabel* slot) {
    if (!slot) return;
    if (tab_ == SmithyProxy::STRENGTHEN && strengthen_ && slot == strengthen_->equipLabel() && marked_ >= 0) {
        unmark();
        strengthen_->hideFlipPage();
        strengthen_->updateSCardStatu();
    } else if (tab_ == SmithyProxy::REFINE && baptize_ && slot == baptize_->equipLabel() && marked_ >= 0) {
        unmark();
        baptize_->setBatchBtn(false);
    } else if (tab_ == SmithyProxy::DECOMPOSE && decompose_ && slot->item()) {
        for (int i = 0; i < GRID; ++i)
            if (itemAt(i) == slot->item()) slotLabel(i)->removeGlassIcon();
    } else if ((tab_ == SmithyProxy::SOCKETS && punch_ && slot == punch_->equipLabel()) ||
               (tab_ == SmithyProxy::GODCAST && godcast_ && slot == godcast_->equipLabel())) {
        unmark();
    }
}

// Result 0 plays the effects even if the item is not on the refilled page; the panel itself is
// updated only from a slot that was found.
void SmithyView::resetStrength(int result) {
    if (!strengthen_ || !strengthen_->equipLabel() || !strengthen_->equipLabel()->item()) return;
    const int slot = findAndMark(strengthen_->equipLabel()->item()->Guid());
    if (result == 0) {
        strengthen_->playCompleteEffect();
        playFloat(1);
    }
    if (slot >= 0) strengthen_->updateStrengthen(itemAt(slot));
}

void SmithyView::resetBaptize() {
    if (!baptize_ || !baptize_->equipLabel() || !baptize_->equipLabel()->item()) return;
    const std::string guid = baptize_->equipLabel()->item()->Guid();
    auto fresh = proxy_.getItemAt(guid, tab_, bagTab_);
    // Checked before findAndMark, so an item that has gone leaves the grid and its mark untouched.
    if (!fresh) return;
    findAndMark(guid);
    baptize_->playEffect();
    baptize_->updateBaptizeBaseInfo(fresh);
}

void SmithyView::setEnable(bool able) {
    basic::BasicView::setEnable(able);
    // dropOnPanel reads this to keep tips closed while the screen is disabled.
    covered_ = !able;
    if (tabs_) tabs_->setEnable(able);
}

void SmithyView::setTabsEnabled(bool able) {
    if (tabs_) tabs_->setEnable(able);
    if (bagTabs_) bagTabs_->setEnable(able);
}

// Chooses by the text of subSeq: the story step, dragging equipment, or the strengthen button. Any
// other text shows nothing, and so does a step whose target is not on screen yet.
void SmithyView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    if (!tutorial_ || !layer) return;
    auto share = smithySharedData();
    auto missing = [&](int function) { return !share || !share->hasFunction(function); };
    if (data.subSeq == "剧情") {
        // Three story steps depend on a function: 40 on 2003, 50 on 2005 and 31 on 2004. Step 40
        // without 2003 shows neither mask nor dialogue; other sequences are not checked.
        if ((data.sequence == 40 && missing(2003)) || (data.sequence == 50 && missing(2005)) ||
            (data.sequence == 31 && missing(2004)))
            return;
        tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
        return;
    }
    // Measured in the parent's coordinates, because the mask is shown on that layer.
    auto boundsIn = [layer](const std::shared_ptr<platform::DisplayObject>& o) { return o->getBounds(layer); };
    if (data.subSeq == "拖动装备") {
        if (!strengthen_ || !strengthen_->equipLabel()) return;
        for (int i = 0; i < GRID; ++i) {
            auto item = itemAt(i);
            if (!item || item->Type() != 1) continue;
            // One window over the grid slot and the panel's slot, moved 5 points right.
            auto a = boundsIn(slotLabel(i)->labelContainer());
            auto b = boundsIn(strengthen_->equipLabel()->labelContainer());
            // With a at x 10, width 40, and b at x 200, width 60, x is 10 and the width max(50,
            // 260) - 10 = 250. The window then runs from 15 to 265, so both edges shift by 5.
            const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
            const platform::Rectangle window{x + 5, y, std::max(a.x + a.width, b.x + b.width) - x,
                                             std::max(a.y + a.height, b.y + b.height) - y};
            tutorial_->showMask(layer, {window, 0.5, 0, 2, data.tips});
            return;
        }
        return;
    }
    if (data.subSeq == "强化按钮") {
        // A disabled button gets no mask, so the guide does not point at something that cannot be
        // pressed.
        if (!strengthen_ || !strengthen_->strengthenBtn() || !strengthen_->strengthenBtn()->enabled()) return;
        tutorial_->showMask(layer, {boundsIn(strengthen_->strengthenBtn()->skin), 0.5, 0, 0, data.tips});
    }
}

void SmithyView::release() {
    // The destructor calls this again after an earlier release, and the flag turns that second
    // call into a no-op.
    if (released_) return;
    released_ = true;
    stopDrag();
    if (auto art = ui()) {
        auto tabClip = art->getChild<platform::DisplayObjectContainer>("tablist");
        std::size_t k = 0;
        // k moves on only when a tab is found, just as initialize stored no id for an absent one;
        // counting by t would pair ids with the wrong clips.
        for (int t = 1; tabClip && t < TABS && k < lockIds_.size(); ++t)
            if (auto tab = tabClip->getChild<platform::MovieClip>("tab_" + std::to_string(t)))
                tab->removeEventListener(lockIds_[k++]);
    }
    lockIds_.clear();
    releaseShell();
    // A tab that was never opened has no panel, so each pointer is tested.
    if (strengthen_) strengthen_->destroy();
    if (baptize_) baptize_->destroy();
    if (decompose_) decompose_->destroy();
    if (punch_) punch_->destroy();
    if (godcast_) godcast_->destroy();
    if (casting_) casting_->destroy();
}

}  // namespace smithy
