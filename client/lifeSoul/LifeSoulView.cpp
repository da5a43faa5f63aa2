/*
 * Drives the life-soul screen: it binds the art's named children to controls, switches between
 * three panels and fills the paged soul bag from the proxy. initialize has to run first, because
 * it creates the labels, locks and tab lists the other methods read. A tab change ends in
 * onTabChange, which hides the panels, shows the chosen one and refills the bag page, while server
 * answers stored in the proxy are handed to whichever panel exists. A press on a bag slot runs
 * through pressSlot, dragMove and releaseDrag, where the current tab decides what happens to the
 * soul. _tabIndex, _curPage and _curLabel are shared by these paths, and release takes it all down
 * once.
 */
#include "client/lifeSoul/LifeSoulView.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulRules.h"
#include "client/lifeSoul/view/AKeyDevour.h"
#include "client/lifeSoul/view/ChoosePanel.h"
#include "client/lifeSoul/view/DevourPanel.h"
#include "client/lifeSoul/view/LifePanel.h"
#include "client/lifeSoul/view/SoulPanel.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace lifeSoul {

using Share = shareDataModule::ShareDataProxy;
using GameLogic::mathext;
using utils::Module;
namespace ls = GameLogic::lifeSoul;

namespace {

// Replaces the first occurrence of the marker only; a text without the marker comes back
// unchanged.
std::string replaced(std::string text, const std::string& marker, const std::string& value) {
    const auto at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

// The result points into the player's own data, so callers use it at once and do not keep it. It
// is null while there is no player or no base info.
const GameLogic::PlayerBaseInfo* baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo.get() : nullptr;
}

// Null and items of another class both give false, so callers need no null check of their own.
bool isSoul(const GameLogic::ItemPtr& item) { return item && dynamic_cast<GameLogic::LifeSoulItem*>(item.get()); }

void openTip(const GameLogic::ItemPtr& item, int fromType) {
    Module::SendNotification(Share::CONST_CLICK_BAGGRID, com::makeRecord({{"item", item}, {"fromType", fromType}}));
}

}  // namespace

// The proxy is held by reference and must outlive the view. The tutorial may be null; guideProcess
// checks for it.
LifeSoulView::LifeSoulView(std::shared_ptr<basic::BasicMediator> mediator,
                           std::shared_ptr<platform::DisplayObjectContainer> ui, LifeSoulProxy& proxy,
                           client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(proxy), tutorial_(tutorial) {}

LifeSoulView::~LifeSoulView() { release(); }

// Without art this stops after loading the price table, and the controls stay null.
void LifeSoulView::initialize() {
    basic::BasicView::initialize();
    // Both the price shown on a lock and the cost charged in tapLock are worked out from this one
    // table.
    soulCostVec = utils::ConfigResManager::instance().mingHunDict().packageOpen;
    auto art = ui();
    if (!art) return;
    // The chooser is built once and starts hidden. If its art is missing, choose_ stays null and
    // the methods that open, close and confirm it do nothing.
    if (auto m = mediator(); m && m->picker) {
        if (auto chooseArt = m->picker->getSprite("chooseMc")) {
            chooseArt->setName("chooseMc");
            choose_ = std::make_unique<ChoosePanel>(chooseArt, *this);
            choose_->setVisible(false);
        } else {
            platform::logWarning("life souls: the art has no chooseMc");
        }
    }
    // A missing lock leaves a null entry, so the index in locks_ still equals the row on the page.
    // The click handler copies r because the loop variable is gone by then.
    for (int r = 0; r < PAGE_ROWS; ++r) {
        auto lock = art->getChild<platform::DisplayObjectContainer>("unlock_" + std::to_string(r));
        locks_[static_cast<std::size_t>(r)] = lock;
        if (!lock) continue;
        lock->setVisible(false);
        // The first lock's text is kept as the template for all rows. It must be read before
        // updateFilePage overwrites the field, or the "|param1|" marker would be lost.
        if (r == 0)
            if (auto t = lock->getChild<platform::TextField>("contentTf")) lockStr = t->text();
        lock->addEventListener(platform::MouseEvent::CLICK, [this, r](platform::Event&) { tapLock(r); });
    }
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist"));
    for (int i = 0; i < ROW_COL; ++i) {
        auto slot = art->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        if (!slot) continue;
        labels_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::ItemLabel>(slot, 0, i);
        labels_[static_cast<std::size_t>(i)]->setVisible(false);
        // Listens for the press, not the click, because the press may turn into a drag.
        slot->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this, i](platform::Event&) { pressSlot(i); });
    }
    flip_ = std::make_unique<GameLogic::FlipPage>();
    if (auto skin = art->getChild<platform::DisplayObjectContainer>("flipPage")) flip_->setSkin(skin);
    reelTabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist2"));
    if (auto sort = art->getChild<platform::DisplayObjectContainer>("bagBtn")) {
        bagBtn_ = std::make_shared<zek::TouchButton>(sort);
        bagBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            ls::ReqLifeSoulPkgSortCntPtl request;
            GameLogic::SocketConnection::sendBin(request);
        });
    }
    dragBagArea_ = art->getChildByName("dragBagArea");
    if (dragBagArea_) dragBagArea_->setVisible(true);
    bg_ = art->getChild<platform::MovieClip>("bgMC");
    if (bg_) bg_->gotoAndStop(1);
    coinTf_ = art->getChild<platform::TextField>("coinTf");
    goldTf_ = art->getChild<platform::TextField>("goldTf");
    // The first team slot is selected before the CHANGE_TAB listener is attached further down, so
    // onReelTabChange does not run during setup and the proxy is given slot 0 directly.
    _bagTabIdx = 0;
    if (!reelTabs_->tabArray.empty()) reelTabs_->setCurrIndex(0);
    proxy_.setToReel(0);
    // Tab changes are dropped while the view is disabled, including those started from code
    // through setCurrIndex.
    tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) {
        if (_isEnabled) onTabChange();
    });
    // updateFilePage sets the page control itself. Comparing with _curPage keeps that from
    // starting a second fill.
    flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this](platform::Event&) {
        if (flip_->currPage() != _curPage) updateFilePage(flip_->currPage());
    });
    reelTabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onReelTabChange(); });
}

void LifeSoulView::showPanel(const GameLogic::ItemPtr& /*item*/, int type) {
    updateBaseInfo();
    // Types out of range go to the nearest tab: 7 becomes 2 (devour) and -1 becomes 0 (life).
    type = std::clamp(type, 0, 2);
    // The tab list is moved only if it is not on the wanted tab yet. Otherwise onTabChange is
    // called directly, so that reopening the same tab still refreshes its panel and page.
    if (tabs_ && !tabs_->tabArray.empty() && !(tabs_->currTab() && tabs_->currIndex() == type)) {
        tabs_->setCurrIndex(type);
    } else {
        _tabIndex = type;
        onTabChange();
    }
}

// Without base info the old figures stay on screen.
void LifeSoulView::updateBaseInfo() {
    const auto* info = baseInfo();
    if (!info) return;
    if (coinTf_) coinTf_->setText(std::to_string(info->silver));
    if (goldTf_) goldTf_->setText(std::to_string(info->gold));
}

// Gives a panel its art, placed in the view. When the symbol is missing, an empty sprite takes its
// place, so the panel constructors get a container in either case.
std::shared_ptr<platform::DisplayObjectContainer> LifeSoulView::panelArt(const char* symbol) {
    auto m = mediator();
    std::shared_ptr<platform::DisplayObjectContainer> a = m && m->picker ? m->picker->getSprite(symbol) : nullptr;
    if (!a) platform::logWarning(std::string("life souls: the art has no ") + symbol);
    if (!a) a = std::make_shared<platform::Sprite>();
    a->setName(symbol);
    if (auto art = ui()) {
        // Above the background, below the bag and the locks drawn after it.
        if (bg_ && bg_->parent() == art.get())
            art->addChildAt(a, art->getChildIndex(*bg_) + 1);
        else
            art->addChild(a);
    }
    if (bg_) a->setPosition(bg_->x(), bg_->y());
    return a;
}

// Hides all three panels before showing one, so two are not on view together. Each panel is
// created on its first showing and then kept, so its art is fetched once.
void LifeSoulView::onTabChange() {
    // When there are tabs, the tab list decides. The _tabIndex set by showPanel or
    // lifeCellOpenDevourPanel counts by itself only when the art has no tabs.
    if (tabs_ && !tabs_->tabArray.empty()) _tabIndex = tabs_->currIndex();
    if (lifeMc_) lifeMc_->setVisible(false);
    if (soulMc_) soulMc_->setVisible(false);
    if (devourMc_) devourMc_->setVisible(false);
    unmark();
    if (_tabIndex == TAB_LIFE) {
        // The flag is set before the request goes out, so it is already in place when the answer
        // arrives.
        proxy_.setIsTempPkgBool(false);
        ls::ReqLifeCellInfoCntPtl request;
        GameLogic::SocketConnection::sendBin(request);
        if (!lifeMc_) lifeMc_ = std::make_unique<LifePanel>(panelArt("life"), proxy_, *this);
        lifeMc_->setVisible(true);
        lifeMc_->reset();
        updateFilePage(_curPage);
    } else if (_tabIndex == TAB_SOUL) {
        proxy_.setIsTempPkgBool(true);
        ls::ReqLifeSoulTempPkgCntPtl request;
        GameLogic::SocketConnection::sendBin(request);
        if (!soulMc_) soulMc_ = std::make_unique<SoulPanel>(panelArt("soul"), proxy_);
        soulMc_->setVisible(true);
        soulMc_->reset();
        // The soul bag stays in view beside the hunt and takes the picked-up souls.
        updateFilePage(_curPage);
    } else {
        // The base's drop area is not placed: a bag soul is taken by any release on this tab.
        if (!devourMc_) devourMc_ = std::make_unique<DevourPanel>(panelArt("devour"), proxy_);
        devourMc_->setVisible(true);
        devourMc_->setAllFalse();
        devourMc_->reset();
        // Takes over the soul left by lifeCellOpenDevourPanel. It comes after the two resets so
        // that they act on the panel before the new soul is set, and the flag is cleared so the
        // next visit does not repeat it.
        if (isPkgOpenBool) {
            isPkgOpenBool = false;
            devourMc_->upGradeLifeSoul(cellNeedUpgItem, true);
            cellNeedUpgItem.reset();
        }
        // Filled last, because the fill asks the devour panel for its main soul to decide which
        // slot to mark.
        updateFilePage(_curPage);
    }
    // The team tabs are dimmed according to _tabIndex, so they are redrawn on every tab change.
    updateZhenwei();
}

// The proxy learns the new team slot even if the life panel has not been created yet; the rest
// concerns that panel only.
void LifeSoulView::onReelTabChange() {
    if (!reelTabs_) return;
    _bagTabIdx = reelTabs_->currIndex();
    proxy_.setToReel(_bagTabIdx);
    if (!lifeMc_) return;
    auto player = utils::CommonUtils::GetPlayer();
    const auto* reels = player && player->reelInfoVec ? player->reelInfoVec.get() : nullptr;
    const auto slot = static_cast<std::size_t>(_bagTabIdx);
    // A team slot past the end of the reel list gives a null reel, which is passed on to the panel
    // as it is.
    std::shared_ptr<GameLogic::ReelInfo> reel = reels && slot < reels->size() ? (*reels)[slot] : nullptr;
    if (slot < proxy_.lifeCellVec.size()) lifeMc_->lifeCellInfo(proxy_.lifeCellVec[slot], _bagTabIdx, reel);
    lifeMc_->updateReel(reel);
    lifeMc_->reset();
}

// Draws at most three tabs and fewer when the art has fewer; with two tabs only 0 and 1 are drawn.
void LifeSoulView::updateZhenwei() {
    if (!reelTabs_) return;
    for (int i = 0; i < 3 && i < static_cast<int>(reelTabs_->tabArray.size()); ++i) drawReelTab(i);
}

void LifeSoulView::drawReelTab(int i) {
    const auto& tab = reelTabs_->tabArray[static_cast<std::size_t>(i)];
    auto icon = tab->getChild<platform::DisplayObjectContainer>("cardicon");
    auto name = tab->getChild<platform::TextField>("nameTf");
    auto player = utils::CommonUtils::GetPlayer();
    const auto* reels = player && player->reelInfoVec ? player->reelInfoVec.get() : nullptr;
    const auto reel =
        reels && static_cast<std::size_t>(i) < reels->size() ? (*reels)[static_cast<std::size_t>(i)] : nullptr;
    // A slot without a reel shows its name and takes no taps. One with a reel but no fighter can
    // still be tapped on the life tab, with both name and icon hidden.
    if (!reel) {
        if (icon) icon->setVisible(false);
        if (name) name->setVisible(true);
        tab->setMouseEnabled(false);
    } else {
        if (name) name->setVisible(false);
        tab->setMouseEnabled(true);
        if (icon) {
            const bool has = reel->hasFighter && reel->fighter;
            if (has) {
                GameLogic::IconServices::creature(reel->fighter->appr, 99000, *icon);
                // The frame is kept at 1 or above, so a star level of 0 shows frame 1.
                if (auto type = icon->getChild<platform::MovieClip>("cardType"))
                    type->gotoAndStop(std::max(1, reel->fighter->starlv));
                if (auto use = icon->getChild<platform::DisplayObjectContainer>("useSp")) {
                    use->setVisible(true);
                    if (auto text = use->getChild<platform::TextField>("text"))
                        text->setText("Lv." + std::to_string(reel->fighter->level));
                }
                for (const char* hidden : {"strengthenSp", "numSp"})
                    if (auto c = icon->getChildByName(hidden)) c->setVisible(false);
                if (auto di = icon->getChild<platform::MovieClip>("di_mc"))
                    utils::CommonUtils::setIconDi(di.get(), reel->cardItem.get());
            }
            icon->setVisible(has);
        }
    }
    // This has to stay after the branches above: off the life tab it darkens each colour by 50 and
    // switches the mouse off again, even for a slot that has a reel.
    const bool dark = _tabIndex != TAB_LIFE;
    tab->setColorTransform(dark ? platform::ColorTransform(1, 1, 1, 1, -50, -50, -50, 0) : platform::ColorTransform());
    if (dark) tab->setMouseEnabled(false);
}

// Refills the page in view after the bag's contents have changed.
void LifeSoulView::FilePageMsg() { updateFilePage(_curPage); }

// Redraws the page control, locks and souls for one page. It clears everything first and then
// fills, so nothing from the former page is left behind.
void LifeSoulView::updateFilePage(int page) {
    _curPage = page;
    const int pages = pageCount(proxy_.total);
    // If the bag now has fewer pages than the requested number, the view goes to the first page,
    // not the last: page 3 of 2 becomes page 1.
    if (pages < _curPage) _curPage = 1;
    if (flip_) {
        flip_->setTotalPage(pages);
        flip_->setCurrPage(_curPage);
    }
    unmark();
    // The fill below touches only slots that have a soul, so the others must be emptied here.
    for (auto& l : labels_)
        if (l) {
            l->reset();
            l->setVisible(false);
        }
    for (int r = 0; r < PAGE_ROWS; ++r) {
        const auto& lock = locks_[static_cast<std::size_t>(r)];
        if (!lock) continue;
        const bool locked = rowLocked(proxy_.size(), _curPage, r);
        lock->setVisible(locked);
        if (!locked) continue;
        // Rows are numbered from 1 across all pages. With four rows to a page, the first row of
        // page 2 is (2 - 1) * 4 + 0 + 1 = 5. A row without a price shows "-".
        auto price = rowPrice(soulCostVec, (_curPage - 1) * PAGE_ROWS + r + 1);
        if (auto t = lock->getChild<platform::TextField>("contentTf"))
            t->setText(replaced(lockStr, "|param1|", price ? std::to_string(*price) : "-"));
    }
    const auto& bag = proxy_.itemVec();
    const std::string mainGuid = devourMc_ && devourMc_->mainSoul() ? devourMc_->mainSoul()->Guid() : "";
    for (int i = 0; i < ROW_COL; ++i) {
        // Turns a slot into a bag index: with 16 slots to a page, slot 3 on page 2 is 3 + 16 = 19.
        // Slots past the opened size or past the end of the list stay empty.
        const int k = i + ROW_COL * (_curPage - 1);
        const auto& label = labels_[static_cast<std::size_t>(i)];
        if (!label || k >= proxy_.size() || k >= static_cast<int>(bag.size())) continue;
        label->setItemVo(bag[static_cast<std::size_t>(k)]);
        label->setVisible(true);
        // Puts back the mark that unmark removed above, if the main soul lies on this page. A main
        // soul that sits in a life cell gets no mark in the bag.
        if (_tabIndex == TAB_DEVOUR && !mainGuid.empty() && !devourMc_->inCell() &&
            bag[static_cast<std::size_t>(k)]->Guid() == mainGuid)
            markSlot(i);
    }
}

// A hidden label counts as empty, so only a soul the player can see is returned.
GameLogic::ItemPtr LifeSoulView::itemAt(int slot) const {
    if (slot < 0 || slot >= ROW_COL) return nullptr;
    const auto& l = labels_[static_cast<std::size_t>(slot)];
    return l && l->visible() ? l->item() : nullptr;
}

// Numbers out of range give null. unmark relies on this when _curLabel is -1.
GameLogic::ItemLabel* LifeSoulView::slotLabel(int slot) const {
    return slot >= 0 && slot < ROW_COL ? labels_[static_cast<std::size_t>(slot)].get() : nullptr;
}

// The result is a reference, so a row out of range needs a lasting empty pointer to refer to.
const std::shared_ptr<platform::DisplayObjectContainer>& LifeSoulView::lockAt(int row) const {
    static const std::shared_ptr<platform::DisplayObjectContainer> none;
    return row >= 0 && row < PAGE_ROWS ? locks_[static_cast<std::size_t>(row)] : none;
}

std::string LifeSoulView::pageText() const { return flip_ && flip_->pageTf ? flip_->pageTf->text() : std::string(); }

// Removes the former mark first, so at most one slot is marked. _curLabel is set only when the
// slot has a label.
void LifeSoulView::markSlot(int slot) {
    unmark();
    auto* l = slotLabel(slot);
    if (!l) return;
    auto m = mediator();
    l->addGlassIcon(m && m->picker ? m->picker->getBitmap("glass_icon") : nullptr);
    _curLabel = slot;
}

void LifeSoulView::unmark() {
    if (auto* l = slotLabel(_curLabel)) l->removeGlassIcon();
    _curLabel = -1;
}

// Offers to open the closed rows up to the tapped one, at their joint cost. Nothing is sent until
// the player confirms.
void LifeSoulView::tapLock(int row) {
    const auto opening = openRows(soulCostVec, proxy_.size(), _curPage, row);
    // No slots and no cost means a price is missing, which is logged. No slots with a cost means
    // there is nothing to open, and the tap is ignored silently.
    if (opening.slots == 0) {
        if (!opening.cost) platform::logInfo("life souls: no price for the bag rows up to that one; nothing opened");
        return;
    }
    const auto* info = baseInfo();
    // Reading the cost here relies on openRows giving one whenever it gives slots.
    if (!info || info->gold < *opening.cost) {
        mathext::openWarning(7200);
        return;
    }
    // The count is copied into the callback, so the request matches the cost shown in the box even
    // if the page changes meanwhile. The callback does not use the view, which may be gone by
    // then.
    const int slots = opening.slots;
    mathext::openMessageBox(4600, mathext::BoxParams{*opening.cost}, true, [slots](int) {
        utils::LoadingBar::show();
        ls::ReqOpenLifeSoulPkgCntPtl request(slots);
        GameLogic::SocketConnection::sendBin(request);
    });
}

// Starts a possible drag. Empty slots, a view off the stage and the hunting tab are ignored, so on
// that tab bag souls can be neither carried nor opened.
void LifeSoulView::pressSlot(int slot) {
    if (!itemAt(slot) || !stage() || _tabIndex == TAB_SOUL) return;
    // Ends an earlier drag before the new one takes over drag_ and pressed_.
    stopDrag();
    pressed_ = slot;
    // The slot's corner is converted to stage coordinates because the drag is run on the stage.
    const auto origin = labels_[static_cast<std::size_t>(slot)]->labelContainer()->localToGlobal({0, 0});
    drag_.start(
        *stage(), origin.x, origin.y, [this] { dragMove(); }, [this] { releaseDrag(); });
    if (_tabIndex == TAB_DEVOUR && devourMc_) devourMc_->showDragArea(true);
}

// The item with the id SOUL_EXP_ONLY is not carried along, though releasing it still reaches
// releaseDrag and opens its tip.
void LifeSoulView::dragMove() {
    if (pressed_ < 0 || !drag_.stage()) return;
    auto item = itemAt(pressed_);
    if (!item || item->ItemID() == SOUL_EXP_ONLY) return;
    if (drag_.move()) GameLogic::IconServices::icon(item->Icon(), drag_.follower());
}

void LifeSoulView::stopDrag() { drag_.stop(); }

// The order of the tests sets the priority: the life panel if visible, then the bag area, then the
// slots. A point on both the bag area and a slot therefore gives "dragBagArea".
std::string LifeSoulView::targetAt(double x, double y) const {
    auto* s = drag_.stage() ? drag_.stage() : stage();
    if (!s) return {};
    if (lifeMc_ && lifeMc_->visible()) {
        const std::string onPanel = lifeMc_->targetAt(*s, x, y);
        if (!onPanel.empty()) return onPanel;
    }
    if (GameLogic::pointOn(dragBagArea_.get(), s, x, y)) return "dragBagArea";
    for (int i = 0; i < ROW_COL; ++i)
        if (auto* l = slotLabel(i); l && GameLogic::pointOn(l->labelContainer().get(), s, x, y))
            return "slot_" + std::to_string(i);
    return {};
}

// Ends a press, whether the pointer moved or not, so a plain tap on a soul is handled here too.
void LifeSoulView::releaseDrag() {
    if (pressed_ < 0) return;
    auto* s = drag_.stage();
    // The pointer and the target are read while the drag still has its stage, before stopDrag. The
    // slot is copied because pressed_ is cleared before the soul is handled.
    const double x = s ? s->pointerX() : 0, y = s ? s->pointerY() : 0;
    const int slot = pressed_;
    const std::string target = targetAt(x, y);
    stopDrag();
    if (devourMc_) devourMc_->showDragArea(false);
    pressed_ = -1;
    auto item = itemAt(slot);
    if (item && isSoul(item)) {
        if (_tabIndex == TAB_DEVOUR && devourMc_) {
            const auto& main = devourMc_->mainSoul();
            // The soul already chosen from the bag is not set again; releasing it opens its tip
            // instead.
            if (main && main->Guid() == item->Guid() && !devourMc_->inCell()) {
                openTip(item, GameLogic::ItemConst::FROM_TYPE_DEVOUR);
            } else if (item->ItemID() == SOUL_EXP_ONLY) {
                openTip(item, GameLogic::ItemConst::FROM_TYPE_DEVOUR);
            } else {
                // false tells the panel that the soul comes from the bag; the handover from a life
                // cell in onTabChange passes true.
                devourMc_->upGradeLifeSoul(item, false);
                markSlot(slot);
            }
        } else if (_tabIndex == TAB_LIFE) {
            // "fit", "dragHit" and names such as "cellslot_3" count as a drop on the life cells.
            // Any other place, the soul's own slot included, opens the tip.
            const bool onCells =
                target == "fit" || target == "dragHit" || target.find("cellslot_") != std::string::npos;
            if (onCells && lifeMc_)
                lifeMc_->dragToLifeCell(item, target);
            else
                openTip(item, GameLogic::ItemConst::FROM_TYPE_LIFESOULPKG);
        }
    }
    drag_.forget();
}

// Looks up cells and reel as onReelTabChange does, but leaves out updateReel and reset, so new
// cell data does not reset the panel.
void LifeSoulView::cellLifeInfo() {
    if (!lifeMc_ || proxy_.lifeCellVec.empty()) return;
    auto player = utils::CommonUtils::GetPlayer();
    const auto* reels = player && player->reelInfoVec ? player->reelInfoVec.get() : nullptr;
    const auto slot = static_cast<std::size_t>(_bagTabIdx);
    std::shared_ptr<GameLogic::ReelInfo> reel = reels && slot < reels->size() ? (*reels)[slot] : nullptr;
    if (slot < proxy_.lifeCellVec.size()) lifeMc_->lifeCellInfo(proxy_.lifeCellVec[slot], _bagTabIdx, reel);
}

void LifeSoulView::openLifeCellResuleInfo() {
    if (lifeMc_) lifeMc_->openLifeCellResule(proxy_.openLifeCellResult);
}

// Like the other answer methods, this passes on what the proxy holds and does nothing if the panel
// has not been created.
void LifeSoulView::lifeSoulUpdate() {
    if (soulMc_) soulMc_->updateLifeSoul(proxy_.tempSize, proxy_.idVec, proxy_.colletType);
}

void LifeSoulView::collectLifeSoulResult() {
    if (soulMc_) soulMc_->collectResult(proxy_.collectLifeSoulResult);
}

void LifeSoulView::getLifeSoulResult() {
    if (soulMc_) soulMc_->getResult(proxy_.getLifeSoulReSult);
}

// Only logs the result; the bag page is not redrawn from here.
void LifeSoulView::pkgResult() { platform::logDebug("开启背包的结果" + std::to_string(proxy_.openPkgRes)); }

void LifeSoulView::putCellRes() {
    if (lifeMc_) lifeMc_->putLifeCellRes(proxy_.putRes);
}

void LifeSoulView::devourRes() {
    if (devourMc_) devourMc_->devourRes(proxy_.upLvRes, proxy_.upItem);
}

// The chooser is added to the view again each time it opens, which puts it on top of panels
// created since.
void LifeSoulView::openDevourChoosePanel() {
    if (!choose_) return;
    if (auto art = ui()) art->addChild(choose_->ui());
    choose_->setVisible(true);
    choose_->choosePupdate(proxy_.itemVec());
}

// Takes the chooser off the screen but keeps the object, because okDevourChoosePanel reads its
// choice after closing it.
void LifeSoulView::closeDevourChoosePanel() {
    if (!choose_) return;
    choose_->setVisible(false);
    removeFromParent(choose_->ui().get());
}

void LifeSoulView::okDevourChoosePanel() {
    if (!choose_) return;
    closeDevourChoosePanel();
    if (!devourMc_) return;
    // Confirming with nothing chosen resets the panel's material display instead of passing an
    // empty list.
    if (!choose_->chooseItemVec().empty())
        devourMc_->showChooseItem(choose_->chooseItemVec());
    else
        devourMc_->resetGreen();
}

// Opens the devour tab with a soul from a life cell as the one to upgrade. The flag and the soul
// must be set before the tab changes, because onTabChange uses them up during that change.
void LifeSoulView::lifeCellOpenDevourPanel(const GameLogic::ItemPtr& soul) {
    if (!soul) return;
    isPkgOpenBool = true;
    cellNeedUpgItem = soul;
    if (tabs_ && !tabs_->tabArray.empty() && tabs_->currIndex() != TAB_DEVOUR) {
        tabs_->setCurrIndex(TAB_DEVOUR);
    } else {
        _tabIndex = TAB_DEVOUR;
        onTabChange();
    }
}

// Does nothing while a popup is open, so there is one at a time.
void LifeSoulView::openDevourPanel() {
    if (aKey_) return;
    auto m = mediator();
    std::shared_ptr<platform::DisplayObjectContainer> art = m && m->picker ? m->picker->getSprite("aKeyView") : nullptr;
    if (!art) {
        platform::logWarning("life souls: the art has no aKeyView");
        return;
    }
    art->setName("aKeyView");
    aKey_ = basic::BasicView::create<AKeyDevour>(m, art, [this] { closeAKey(); });
    if (auto* layer = parent()) layer->addChild(aKey_);
    aKey_->openView();
}

// The popup is moved out of aKey_ first. The local pointer keeps it alive until release has
// returned, and a nested call finds aKey_ empty and stops.
void LifeSoulView::closeAKey() {
    if (!aKey_) return;
    auto popup = std::move(aKey_);
    popup->cancelSelected();
    removeFromParent(popup.get());
    popup->release();
}

void LifeSoulView::aKeySend(const std::vector<GameLogic::ItemPtr>& souls) {
    if (devourMc_ && aKey_) devourMc_->aKeySend(souls, aKey_.get());
}

// Answers a tap on a quality box by giving the popup every bag soul of that quality. The main soul
// is left out, as it cannot be its own material.
void LifeSoulView::isSelected(int quality) {
    if (!aKey_) return;
    const std::string mainGuid = devourMc_ && devourMc_->mainSoul() ? devourMc_->mainSoul()->Guid() : "";
    bool matched = false;
    for (const auto& soul : proxy_.itemVec()) {
        if (!soul || soul->Guid() == mainGuid || qualityOf(*soul) != quality) continue;
        matched = true;
        // The box is ticked only once a matching soul is found. A quality with none stays unticked
        // and brings up the warning below.
        aKey_->isSelected(quality);
        aKey_->selectedItems(soul);
    }
    if (!matched) mathext::openWarning(7634);
}

void LifeSoulView::setEnable(bool able) {
    basic::BasicView::setEnable(able);
    if (tabs_) tabs_->setEnable(able);
}

// Opens the hunting tab if its panel has never been shown, since the buttons to point at belong to
// that panel.
void LifeSoulView::guideProcess(const guide::GuideStep& data) {
    if (!soulMc_) showPanel(nullptr, TAB_SOUL);
    auto* layer = parent();
    if (!tutorial_ || !layer || !soulMc_) return;
    std::shared_ptr<zek::TouchButton> button;
    if (data.subSeq == "收集命魂") button = soulMc_->collectBtn();
    if (data.subSeq == "召唤按钮") button = soulMc_->addRoleBtn();
    if (!button || !button->skin) return;
    // The button's bounds are taken in the parent's coordinates because the mask is shown in that
    // layer.
    tutorial_->showMask(layer, {button->skin->getBounds(layer), 0.5, 0, 0, data.tips});
}

// Runs once, whether called directly or by the destructor. The drag and the popup go first, as
// both call back into this view, and the base class comes last.
void LifeSoulView::release() {
    if (released_) return;
    released_ = true;
    stopDrag();
    closeAKey();
    if (tabs_) tabs_->destroy();
    if (reelTabs_) {
        // The fighter icons are cleared while the tabs can still be reached, before the tab list
        // is destroyed.
        for (const auto& tab : reelTabs_->tabArray)
            if (auto icon = tab->getChild<platform::DisplayObjectContainer>("cardicon"))
                GameLogic::IconServices::clear(*icon);
        reelTabs_->destroy();
    }
    unmark();
    for (auto& l : labels_)
        if (l) l->relase();
    if (bagBtn_) bagBtn_->destroy();
    if (lifeMc_) lifeMc_->destroy();
    if (soulMc_) soulMc_->destroy();
    if (devourMc_) devourMc_->relese();
    if (choose_) choose_->destroy();
    // With the panels null, an answer that arrives later finds nothing to update and returns.
    lifeMc_.reset();
    soulMc_.reset();
    devourMc_.reset();
    choose_.reset();
    basic::BasicView::release();
}

}  // namespace lifeSoul
