/*
 * Shows one category of the catalogue at a time, nine goods to a page, and starts purchases from
 * it. A catalogue reply goes into the proxy, the selected tab picks a category from there,
 * showList sets the page count and fillPage puts the goods into the cells. A cell's buy event
 * comes back to onGoodsBuy, which splits real-money goods from those paid in game currency. The
 * tab is held both here and in the proxy and both are written together. Callbacks that may come
 * late hold a watch on alive_, which release revokes.
 */
#include "client/festivalShop/FestivalShopView.h"

#include <algorithm>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/festivalShop/FestivalShopProxy.h"
#include "client/festivalShop/view/ShopGoodsItem.h"
#include "client/festivalShop/view/ShopGoodsItemEvent.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace festivalShop {

namespace {

// Null when there is no player or the player has no base info yet; callers then count level and
// gold as 0 or leave the texts alone.
const GameLogic::PlayerBaseInfo* baseInfo() {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo.get() : nullptr;
}

}  // namespace

FestivalShopView::FestivalShopView(std::shared_ptr<basic::BasicMediator> mediator,
                                   std::shared_ptr<platform::DisplayObjectContainer> art,
                                   std::shared_ptr<FestivalShopProxy> proxy, FestivalShopActions actions)
    : basic::BasicView(std::move(mediator), std::move(art)), proxy_(std::move(proxy)), actions_(std::move(actions)) {}

FestivalShopView::~FestivalShopView() { release(); }

// 9 goods give (9 - 1) / 9 + 1 = 1 page and 10 give 2. Zero is handled first, because n - 1 is
// unsigned and would wrap to a huge number.
int FestivalShopView::pageCount(std::size_t n) { return n == 0 ? 1 : static_cast<int>((n - 1) / ITEMS) + 1; }

std::int64_t FestivalShopView::chargedPrice(const GameLogic::GoodsVO& goods) {
    return GameLogic::GoodsCell::chargedPrice(goods);
}

int FestivalShopView::level() const {
    const auto* info = baseInfo();
    return info ? info->level : 0;
}

void FestivalShopView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    if (!art) return;
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist"));
    // The tabs stay hidden until updateDatas knows which of them have a category.
    if (tabs_->container) tabs_->container->setVisible(false);
    auto scroller = art->getChild<platform::DisplayObjectContainer>("scroller_mc");
    if (!scroller) platform::logWarning("the festival shop: its art has no scroller_mc; no goods are shown");
    // Each listener below captures this watch next to the raw this and tests it before touching a
    // member.
    auto alive = alive_.watch();
    for (int i = 0; i < ITEMS; ++i) {
        auto clip =
            scroller ? scroller->getChild<platform::DisplayObjectContainer>("item_" + std::to_string(i)) : nullptr;
        // A cell is made even when its clip is missing, so cell(i) has an object to return for
        // each index once initialize has come this far.
        cells_[static_cast<std::size_t>(i)] = std::make_unique<ShopGoodsItem>(clip);
        if (!clip) continue;
        clip->setVisible(false);
        const auto buy = clip->addEventListener(ShopGoodsItemEvent::GOODS_BUY, [this, alive](platform::Event& e) {
            auto* g = dynamic_cast<ShopGoodsItemEvent*>(&e);
            if (!alive.expired() && g) onGoodsBuy(g->data);
        });
        const auto detail = clip->addEventListener(ShopGoodsItemEvent::GOODS_DETAIL, [this, alive](platform::Event& e) {
            auto* g = dynamic_cast<ShopGoodsItemEvent*>(&e);
            if (!alive.expired() && g && g->data && actions_.details) actions_.details(g->data);
        });
        // The listener ids are kept with their clips so that release can remove exactly these
        // listeners.
        cellIds_.emplace_back(clip.get(), buy);
        cellIds_.emplace_back(clip.get(), detail);
    }
    flip_ = std::make_unique<GameLogic::FlipPage>();
    flip_->setSkin(art->getChild<platform::DisplayObjectContainer>("flipPage"));
    flip_->setTotalPage(1);
    flip_->setCurrPage(1);
    // Added after the first page has been set, so the two calls above cannot start a fill before
    // there is a catalogue.
    pageId_ = flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this, alive](platform::Event&) {
        if (!alive.expired() && flip_) fillPage(flip_->currPage());
    });
    tabId_ = tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this, alive](platform::Event&) {
        if (!alive.expired()) onTabChange();
    });
    moneyTf_ = art->getChild<platform::TextField>("moneyTf");
    goldTf_ = art->getChild<platform::TextField>("goldTf");
    for (const auto& tf : {moneyTf_, goldTf_})
        if (tf) tf->setText("");
}

std::string FestivalShopView::textOf(std::string_view field) const {
    auto tf = ui() ? ui()->getChild<platform::TextField>(field) : nullptr;
    return tf ? tf->text() : std::string();
}

void FestivalShopView::showPanel(int page) {
    currentTab_ = page;
    if (proxy_) proxy_->currentTab = page;
    if (tabs_) tabs_->setCurrIndex(page);
}

void FestivalShopView::onTabChange() {
    currentTab_ = tabs_ ? tabs_->currIndex() : 0;
    if (proxy_) proxy_->currentTab = currentTab_;
    for (auto& c : cells_)
        if (c && c->buttonClip())
            if (auto frames = std::dynamic_pointer_cast<platform::MovieClip>(c->buttonClip())) frames->gotoAndStop(1);
    // Before the first catalogue only the tab number is kept; updateDatas lists the goods later.
    if (hasCatalogue_) showList();
}

// Tab 0 maps to entry 3 of the catalogue and tab 2 to entry 5, which needs at least six entries.
// The negative test must come before the cast, which would turn -1 into a huge index. Null means
// that the tab has nothing to show.
std::shared_ptr<GameLogic::MallCategoryVO> FestivalShopView::shownCategory() const {
    if (!proxy_ || currentTab_ < 0) return nullptr;
    const std::size_t at = SHOWN_CATEGORY + static_cast<std::size_t>(currentTab_);
    return at < proxy_->categorys.size() ? proxy_->categorys[at] : nullptr;
}

void FestivalShopView::showTabs() {
    if (!tabs_) return;
    // A tab stands for a category of the catalogue from the third on; a tab without one is not offered.
    const std::size_t n = proxy_ ? proxy_->categorys.size() : 0;
    // With five entries tabs 0 and 1 are shown, and tab 2 is hidden because 3 + 2 is not below 5.
    // The first tab stays even without a category.
    for (std::size_t k = 0; k < tabs_->tabArray.size(); ++k)
        if (tabs_->tabArray[k]) tabs_->tabArray[k]->setVisible(k == 0 || SHOWN_CATEGORY + k < n);
}

// The order matters: the categories must be in the proxy before showTabs counts them, and
// hasCatalogue_ must be set before the tab index, so that a tab change raised by it already lists
// the new goods.
void FestivalShopView::updateDatas(const shareDataModule::MallInfoResponseProtocol& msg) {
    setVisible(true);
    if (tabs_ && tabs_->container) tabs_->container->setVisible(true);
    updatePlayerInfo();
    utils::LoadingBar::hide();
    if (proxy_) {
        proxy_->categorys = msg.categorys;
        proxy_->items.clear();
    }
    hasCatalogue_ = true;
    showTabs();
    currentTab_ = proxy_ ? proxy_->currentTab : currentTab_;
    if (tabs_) tabs_->setCurrIndex(currentTab_);
    // Called outright, so the goods are listed even if setting the index raised no tab change.
    showList();
}

void FestivalShopView::showList() {
    auto category = shownCategory();
    // A first tab without goods to show means an unusable catalogue and is a warning; for a
    // further tab it is only information.
    if (!category && currentTab_ == 0)
        platform::logWarning("the festival shop: the catalogue holds fewer than three categories; no goods are shown");
    else if (!category)
        platform::logInfo("the festival shop: tab " + std::to_string(currentTab_) +
                          " has no category in the catalogue; no goods are shown");
    const std::size_t n = category ? category->goods.size() : 0;
    if (flip_) {
        // The page count is set before the page, so that page 1 is chosen against the new
        // category's total and not the last one's.
        flip_->setTotalPage(pageCount(n));
        if (flip_->skin()) flip_->skin()->setVisible(true);
        flip_->setCurrPage(1);  // fills the cells
    } else {
        fillPage(1);
    }
}

void FestivalShopView::fillPage(int page) {
    auto category = shownCategory();
    const int lv = level();
    for (int i = 0; i < ITEMS; ++i) {
        auto& cell = cells_[static_cast<std::size_t>(i)];
        if (!cell) continue;
        // Pages count from 1: the first cell of page 2 shows goods 0 + 1 * 9 = 9. A page of 0 or
        // less is read as page 1.
        const std::size_t k = static_cast<std::size_t>(i) + static_cast<std::size_t>(std::max(page - 1, 0)) * ITEMS;
        // A null entry in the goods list hides its cell but does not move the later goods up.
        const bool has = category && k < category->goods.size() && category->goods[k];
        cell->setVisible(has);
        // A need of another kind than the level is not shown: the cell stays
        // empty rather than keep (and sell) the goods it showed before.
        if (has && category->goods[k]->needType == 0)
            cell->updatePropData(category->goods[k], lv);
        else if (has)
            cell->clear();
    }
}

void FestivalShopView::updateItem(const shareDataModule::MallGoodsUpdateProtocol& msg) {
    utils::LoadingBar::hide();
    if (!proxy_ || !msg.item) return;
    auto at = std::find_if(proxy_->categorys.begin(), proxy_->categorys.end(),
                           [&](const auto& c) { return c && c->labelName == msg.label; });
    // Nothing is stored for a category that the catalogue does not hold.
    if (at == proxy_->categorys.end()) {
        platform::logInfo("the festival shop: a goods update of category \"" + msg.label +
                          "\", which it does not show");
        return;
    }
    const int sortid = msg.item->sortid();
    // The new goods takes the place of the first one with the same number; a number not found in
    // the list is not added.
    for (auto& g : (*at)->goods)
        if (g && g->sortid() == sortid) {
            g = msg.item;
            break;
        }
    // Only the shown category's goods are in the cells (another category may use the same numbers).
    if (*at != shownCategory()) return;
    // No cell matches when the goods is on another page; it is then shown from the updated list
    // once that page is filled.
    for (auto& cell : cells_)
        if (cell && cell->data() && cell->data()->sortid() == sortid) {
            cell->updatePropData(msg.item, level());
            break;
        }
}

void FestivalShopView::onGoodsBuy(const std::shared_ptr<GameLogic::GoodsVO>& goods) {
    if (!goods) return;
    // Money type 0 is real money: it goes to the payReal callback and skips the gold test and the
    // quantity box.
    if (goods->moneyType == 0) {
        // A real-money goods whose package the recharge table does not name cannot be ordered.
        if (!GameLogic::GoodsCell::orderable(*goods, "the festival shop")) return;
        buying_ = goods;
        if (actions_.payReal) actions_.payReal(goods);
        return;
    }
    const std::int64_t unit = chargedPrice(*goods);
    const auto* info = baseInfo();
    const std::int64_t gold = info ? info->gold : 0;
    // Only the price of a single unit is compared here, before a quantity is known. Without player
    // info gold counts as 0, so a goods with a price above 0 stops here.
    if (goods->moneyType == -3 && unit > gold) return;
    if (!goods->item && !goods->fighter) return;
    buying_ = goods;
    // The answer may come after the screen has closed, hence the watch and the test of buying_,
    // which release empties.
    GameLogic::GoodsCell::orderQuantity(goods, unit, alive_.watch(), [this](int quantity) {
        quantity_ = quantity;
        if (!buying_) return;
        auto category = shownCategory();
        if (category && actions_.buy) actions_.buy(category->labelName, buying_->sortid(), quantity_);
    });
}

void FestivalShopView::updatePlayerInfo() {
    const auto* info = baseInfo();
    if (!info) return;
    if (moneyTf_) moneyTf_->setText(std::to_string(info->silver));
    if (goldTf_) goldTf_->setText(std::to_string(info->gold));
}

// Called by the mediator on removal and again by the destructor; released_ makes the second call
// do nothing.
void FestivalShopView::release() {
    if (released_) return;
    released_ = true;
    alive_.revoke();
    // Must run before the cells are destroyed: cellIds_ holds raw clip pointers, and destroying a
    // cell drops its hold on the clip.
    for (const auto& [clip, id] : cellIds_) clip->removeEventListener(id);
    cellIds_.clear();
    for (auto& c : cells_)
        if (c) c->destroy();
    if (flip_) {
        flip_->removeEventListener(pageId_);
        flip_->destroy();
    }
    if (tabs_) {
        tabs_->removeEventListener(tabId_);
        tabs_->destroy();
    }
    if (auto category = shownCategory()) category->destroy();
    buying_.reset();
}

}  // namespace festivalShop
