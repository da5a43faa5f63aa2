/*
 * Shows one category of the exchange catalogue a page at a time and turns a touch on a slot into a
 * confirmed purchase. `updateDatas` stores the reply's categories in the proxy and selects the
 * first tab; `selectTab` picks the category and the page count, then `fillPage` hands goods to the
 * slots and refreshes the amounts. Tab and page events lead back into these same methods.
 * `initialize` has to run before `updateDatas`, because it builds the tab list, the flip bar and
 * the slots; those the art lacks stay null and are skipped.
 */
#include "client/lostTower/view/DuihuanShop.h"

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"

#include <cmath>

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/lostTower/LostTowerProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/zek/components/TouchButton.h"

namespace lostTower {

namespace {
constexpr int BOX_EXCHANGE = 800;
constexpr int kGoodsLabel = 0;

// The discount is the percentage still to pay, and fractions are dropped: price 99 at discount 85
// gives 84. The slot and the confirmation box both use this, so the two prices agree.
std::int64_t paid(const GameLogic::GoodsVO& g) {
    return static_cast<std::int64_t>(std::floor(g.price * g.discount / 100));
}
}  // namespace

// Both button callbacks test `data_` at the time of the touch, so a slot emptied by
// `updateData(nullptr)` does not react. They hold a plain `this`, which is why `destroy` clears
// the buttons.
DuihuanShopItem::DuihuanShopItem(std::shared_ptr<platform::DisplayObjectContainer> ui,
                                 std::function<void(DuihuanShopItem&)> buy, std::function<void(DuihuanShopItem&)> tip)
    : ui_(std::move(ui)) {
    buttons_.add(ui_.get(), "btnMc", [this, buy = std::move(buy)] {
        if (buy && data_) buy(*this);
    });
    buttons_.add(ui_.get(), "iconMc", [this, tip = std::move(tip)] {
        if (tip && data_) tip(*this);
    });
    if (auto icon = art::box(ui_.get(), "iconMc")) icon_ = std::make_unique<GameLogic::ItemLabel>(icon, kGoodsLabel);
    if (auto digits = art::box(ui_.get(), "numSp")) {
        stack_ = std::make_unique<GameLogic::NumberBitmapRanger>(digits);
        stack_->setVisible(false);
    }
}

DuihuanShopItem::~DuihuanShopItem() { destroy(); }

// Slots are reused from page to page, so either path has to set or hide whatever the previous good
// left behind. A good with an empty name is drawn as an empty slot, like null.
void DuihuanShopItem::updateData(const std::shared_ptr<GameLogic::GoodsVO>& goods) {
    data_ = goods;
    const auto* a = ui_.get();
    auto price = art::box(a, "zhekouMc");
    auto money = art::clip(price.get(), "gouyuGMc");
    if (icon_) icon_->clearIcon();
    if (goods && !goods->Name().empty()) {
        art::setText(art::field(a, "titleTf"), goods->Name());
        if (money) {
            // Frames count from 1 at `CURRENCY_BASE`: money type 5040 is frame 1, 5042 is frame 3,
            // and anything lower is held at frame 1.
            money->gotoAndStop(std::max(1, goods->moneyType - DuihuanShop::CURRENCY_BASE + 1));
            money->setVisible(true);
        }
        art::setText(art::field(price.get(), "priceTf"), std::to_string(paid(*goods)));
        if (icon_) icon_->setItemVo(goods->sellItem ? goods->sellItem : goods, {}, true);
        // The stack of the item sold, right-aligned, from two up.
        const int stack = goods->sellItem ? goods->sellItem->Stack() : goods->Stack();
        if (stack_ && stack > 1) {
            stack_->setNumber(stack);
            stack_->rightAlign();
        }
        if (stack_) stack_->setVisible(stack > 1);
        art::show(art::box(a, "iconMc"), true);
        art::show(art::box(a, "btnMc"), true);
        return;
    }
    art::setText(art::field(a, "titleTf"), "");
    art::setText(art::field(price.get(), "priceTf"), "");
    if (money) {
        money->stop();
        money->setVisible(false);
    }
    art::show(art::box(a, "iconMc"), false);
    art::show(art::box(a, "btnMc"), false);
    if (stack_) stack_->setVisible(false);
}

// Can run more than once: the destructor calls it again, and the icon is released only while it
// exists.
void DuihuanShopItem::destroy() {
    buttons_.clear();
    if (icon_) {
        icon_->relase();
        icon_.reset();
    }
    data_.reset();
}

DuihuanShop::DuihuanShop(std::shared_ptr<platform::DisplayObjectContainer> art, std::shared_ptr<LostTowerProxy> proxy,
                         Actions actions)
    : basic::BasicView(nullptr, std::move(art)), proxy_(std::move(proxy)), actions_(std::move(actions)) {}

DuihuanShop::~DuihuanShop() { release(); }

void DuihuanShop::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    if (!a) return;
    // Copied into the callbacks below, which test it before touching `this`, as the shop may be
    // gone when they fire.
    platform::LifeGuard::Watch alive = alive_.watch();
    if (auto strip = art::box(a, "tablist")) {
        tabs_ = std::make_unique<GameLogic::TabList>(strip);
        // `tabs_` is tested as well because `release` drops it while the shop itself may live on.
        tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this, alive](platform::Event&) {
            if (!alive.expired() && tabs_) selectTab(tabs_->currIndex());
        });
        strip->setVisible(false);
    }
    if (auto skin = art::box(a, "flipPage")) {
        flip_ = std::make_unique<GameLogic::FlipPage>();
        flip_->setSkin(skin);
        flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this, alive](platform::Event&) {
            if (!alive.expired()) fillPage();
        });
    }
    auto scroller = art::box(a, "scroller_mc");
    for (int i = 0; i < ITEM_COUNTS; ++i)
        if (auto slot = art::box(scroller.get(), "item_" + std::to_string(i)))
            items_[static_cast<std::size_t>(i)] = std::make_unique<DuihuanShopItem>(
                slot,
                [this, alive](DuihuanShopItem& item) {
                    if (!alive.expired()) onGoodsBuy(item.data());
                },
                [this, alive](DuihuanShopItem& item) {
                    if (!alive.expired() && actions_.tip) actions_.tip(item.data());
                });
    if (auto money = art::clip(scroller.get(), "gouyuGMc")) money->stop();
}

void DuihuanShop::onCloseViewHandler() {
    com::SoundPlayer::playBtnClickSound();
    setVisible(false);
    // Off the stage until the next opening, and its dim with it: the screen's
    // own dim is the topmost again.
    removeFromParent(this);
}

void DuihuanShop::updateDatas(const shareDataModule::MallInfoResponseProtocol& reply) {
    setVisible(true);
    if (tabs_ && tabs_->container) tabs_->container->setVisible(true);
    if (proxy_) {
        proxy_->categorys = reply.categorys;
        proxy_->items.clear();
    }
    // The first category gets no tab: four categories make three tabs, and an empty reply makes
    // none instead of -1.
    const int tabs = std::max(0, static_cast<int>(reply.categorys.size()) - 1);
    if (tabs_) tabs_->showTabNum(tabs);
    if (tabs_) tabs_->setCurrIndex(0);
    // Called directly so that the first page is filled even when the art has no tab strip.
    selectTab(0);
}

// Tab `index` shows category `index + 1`, in step with the tab count in `updateDatas`. An index
// past the end leaves `shown_` null, which gives one page with its slots hidden.
void DuihuanShop::selectTab(int index) {
    if (proxy_) proxy_->currentTab = index;
    const auto& list = proxy_ ? proxy_->categorys : std::vector<std::shared_ptr<GameLogic::MallCategoryVO>>{};
    const auto at = static_cast<std::size_t>(index + 1);
    shown_ = at < list.size() ? list[at] : nullptr;
    const int goods = shown_ ? static_cast<int>(shown_->goods.size()) : 0;
    if (flip_) {
        // Rounds up: 20 goods make (20 + 8) / 9 = 3 pages, and no goods still make one.
        flip_->setTotalPage(std::max(1, (goods + ITEM_COUNTS - 1) / ITEM_COUNTS));
        flip_->setCurrPage(1);
    }
    fillPage();
}

int DuihuanShop::pages() const { return flip_ ? flip_->totalPage() : 1; }
int DuihuanShop::page() const { return flip_ ? flip_->currPage() : 1; }

// Without a flip bar `page()` stays 1, so the first page is filled again whatever `p` is.
void DuihuanShop::showPage(int p) {
    if (flip_) flip_->setCurrPage(p);
    fillPage();
}

// Page 2 starts at index 9 and covers goods 9 to 17; slots past the last good are hidden.
void DuihuanShop::fillPage() {
    const int first = (page() - 1) * ITEM_COUNTS;
    const int count = shown_ ? static_cast<int>(shown_->goods.size()) : 0;
    for (int i = 0; i < ITEM_COUNTS; ++i) {
        auto& item = items_[static_cast<std::size_t>(i)];
        if (!item) continue;
        const int index = first + i;
        if (index < count) {
            const auto& goods = shown_->goods[static_cast<std::size_t>(index)];
            // A good the shop does not draw leaves its slot empty (no old
            // good's price, no button to touch); the slot shows either way.
            item->updateData(goods && goods->needType == 0 ? goods : nullptr);
            art::show(item->ui(), true);
            // The last good on the page decides which currency the count shows, even one whose
            // slot is left empty. A page without goods keeps the earlier currency.
            if (goods) currency_ = goods->moneyType;
        } else {
            art::show(item->ui(), false);
        }
    }
    updateGouyuCountInfo();
}

// Goods with neither an item nor a fighter are refused before the box opens. The choice waits in
// `pending_`, which the box's callback reads; `release` clears it, so an answer after that buys
// nothing.
void DuihuanShop::onGoodsBuy(const std::shared_ptr<GameLogic::GoodsVO>& goods) {
    if (!goods || (!goods->item && !goods->fighter)) return;
    pending_ = goods;
    const std::string price =
        std::to_string(paid(*goods)) + (actions_.itemName ? actions_.itemName(goods->moneyType) : std::string());
    platform::LifeGuard::Watch alive = alive_.watch();
    GameLogic::mathext::openMessageBox(
        BOX_EXCHANGE, GameLogic::mathext::BoxParams{goods->Name(), price}, true, [this, alive](int) {
            if (alive.expired() || !pending_ || !actions_.buy) return;
            const auto& list = proxy_ ? proxy_->categorys : decltype(proxy_->categorys){};
            const auto at = static_cast<std::size_t>(proxy_->currentTab + 1);
            const std::string label = at < list.size() ? list[at]->labelName : "";
            actions_.buy(label, pending_->sortid(), pending_->num);
        });
}

// The "goldTf" inside the scroller holds the exchange currency; the field of the same name on the
// panel itself, written by `updateBase`, holds the player's gold.
void DuihuanShop::updateGouyuCountInfo() {
    const auto* a = ui().get();
    auto scroller = art::box(a, "scroller_mc");
    if (auto money = art::clip(scroller.get(), "gouyuGMc"))
        money->gotoAndStop(std::max(1, currency_ - CURRENCY_BASE + 1));
    art::setText(art::field(scroller.get(), "goldTf"), std::to_string(actions_.held ? actions_.held(currency_) : 0));
    updateBase();
}

void DuihuanShop::updateBase() {
    const auto* a = ui().get();
    art::setText(art::field(a, "coinTf"), std::to_string(actions_.coin ? actions_.coin() : 0));
    art::setText(art::field(a, "goldTf"), std::to_string(actions_.gold ? actions_.gold() : 0));
}

// The flag lets an explicit call be followed by the destructor's without tearing down twice. The
// shop's own parts go first, the base view last.
void DuihuanShop::release() {
    if (released_) return;
    released_ = true;
    if (tabs_) tabs_->destroy();
    tabs_.reset();
    shown_.reset();
    pending_.reset();
    for (auto& i : items_) i.reset();
    if (flip_) flip_->destroy();
    flip_.reset();
    basic::BasicView::release();
}

}  // namespace lostTower
