/*
 * Builds the shop's tiles, tabs, page flipper and VIP panel from the art, then fills them as
 * server messages come in. A tab change picks the tile group, the goods list and the page count,
 * and then sets the flipper to page 1. Tiles are filled only from the flipper's change event, so
 * list and page count must be in place before the page is set. Props and VIP packs wait for the
 * catalogue, while the recharge list is requested on each change to its tab. Callbacks that may
 * outlive the view carry a watch, which destroy revokes.
 */
#include "client/mall/MallView.h"

#include <algorithm>
#include <cstdlib>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/protocols/shop/MallGoodsItemEvent.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/mall/MallProxy.h"
#include "client/mall/net/MallMessages.h"
#include "client/mall/view/MallGoodsItem.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace mall {

using GameLogic::MallGoodsItemEvent;
using GameLogic::mathext;

namespace {

// Tab indices; 1 and 2 also index the proxy's categories, so renumbering a tab would change which
// goods it shows and which label a purchase carries.
constexpr int TAB_RECHARGE = 0, TAB_PROPS = 1, TAB_VIP = 2, TAB_REDEEM = 3, TAB_WEB = 4;

}  // namespace

MallView::MallView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> art, std::shared_ptr<MallProxy> proxy,
                   MallActions actions)
    : basic::BasicView(std::move(mediator), std::move(art)), proxy_(std::move(proxy)), actions_(std::move(actions)) {}

// destroy may have run already; its flag turns this second call into a no-op.
MallView::~MallView() { destroy(); }

int MallView::pageCount(std::size_t n) {
    // Adding 5 before dividing by 6 rounds up: 6 goods give 11 / 6 = 1 page, 7 give 12 / 6 = 2. An
    // empty list gives 0, which the next line lifts to 1.
    const std::size_t pages = (n + ITEM_COUNTS - 1) / ITEM_COUNTS;
    return pages < 1 ? 1 : static_cast<int>(pages);
}

std::shared_ptr<GameLogic::Player> MallView::player() const { return utils::CommonUtils::GetPlayer(); }

void MallView::makeTiles(const std::shared_ptr<platform::DisplayObjectContainer>& scroller, std::string_view prefix,
                         Tiles& tiles) {
    for (int i = 0; i < ITEM_COUNTS; ++i) {
        auto clip = scroller
                        ? scroller->getChild<platform::DisplayObjectContainer>(std::string(prefix) + std::to_string(i))
                        : nullptr;
        // A tile object is made even when its clip is missing, so after initialize with art the
        // tile accessors have something to dereference. Without a clip no listeners are added.
        tiles[static_cast<std::size_t>(i)] = std::make_unique<MallGoodsItem>(clip);
        if (!clip) continue;
        clip->setVisible(false);
        // The clip is shared with the display tree and can outlive this view, so both listeners
        // test the watch before touching any member.
        platform::LifeGuard::Watch alive = alive_.watch();
        const auto buy =
            clip->addEventListener(MallGoodsItemEvent::GOODS_BUY_DIRECT, [this, alive](platform::Event& e) {
                if (alive.expired()) return;
                if (auto* g = dynamic_cast<MallGoodsItemEvent*>(&e)) onGoodsBuy(g->data);
            });
        const auto detail = clip->addEventListener(MallGoodsItemEvent::GOODS_DETAIL, [this, alive](platform::Event& e) {
            // Recharge packages open no details; on the other tabs the event's goods go to the
            // mediator.
            if (alive.expired() || currentTab_ == TAB_RECHARGE) return;
            auto* g = dynamic_cast<MallGoodsItemEvent*>(&e);
            if (g && g->data && actions_.details) actions_.details(g->data);
        });
        // The listener ids are kept beside their clip because destroy needs the pair to take them
        // off again.
        tileIds_.emplace_back(clip.get(), buy);
        tileIds_.emplace_back(clip.get(), detail);
    }
}

void MallView::initialize() {
    basic::BasicView::initialize();
    const auto& art = ui();
    // Without art nothing is built: tabs_, flip_ and the tiles stay null, which is why the other
    // methods test them.
    if (!art) return;
    tabs_ = std::make_unique<GameLogic::TabList>(art->getChild<platform::DisplayObjectContainer>("tablist"));
    // The tab bar stays hidden until updateDatas shows it with the first catalogue.
    if (tabs_->container) tabs_->container->setVisible(false);
    auto scroller = art->getChild<platform::DisplayObjectContainer>("scroller_mc");
    if (!scroller) platform::logWarning("shop: the art has no scroller_mc; no goods are shown");
    makeTiles(scroller, "item_", charges_);
    makeTiles(scroller, "propItem_", props_);
    makeTiles(scroller, "vipItem_", vips_);
    redeem_ = scroller ? scroller->getChild<platform::DisplayObjectContainer>("redeemCode_mc") : nullptr;
    if (redeem_) {
        redeem_->setVisible(false);
        codeTf_ = redeem_->getChild<platform::TextField>("codeTf");
        if (codeTf_) {
            codeTf_->setType(platform::TextFieldType::Input);
            // The field itself limits a code to letters and digits and to 12 characters, so
            // onConfirmCode has just the empty case left to check.
            codeTf_->setRestrict("a-zA-Z0-9");
            codeTf_->setMaxChars(CODE_LENGTH);
        }
        if (auto btn = redeem_->getChild<platform::DisplayObjectContainer>("comfirmBtn")) {
            confirmBtn_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
            confirmBtn_->addEventListener(platform::MouseEvent::CLICK,
                                          [this, alive = alive_.watch()](platform::Event&) {
                                              if (!alive.expired()) onConfirmCode();
                                          });
        }
    }
    flip_ = std::make_unique<GameLogic::FlipPage>();
    flip_->setSkin(art->getChild<platform::DisplayObjectContainer>("flipPage"));
    // The page is set before the CHANGE_PAGE listener is attached, so this setup does not start a
    // fill while there are no goods.
    flip_->setTotalPage(1);
    flip_->setCurrPage(1);
    // These two listeners hold a bare this without a watch: the view owns both senders, and
    // destroy removes the listeners by id.
    pageId_ = flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this](platform::Event&) { onPageChange(); });
    tabId_ = tabs_->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { onTabChange(); });
    moneyTf_ = art->getChild<platform::TextField>("moneyTf");
    goldTf_ = art->getChild<platform::TextField>("goldTf");
    for (const auto& tf : {moneyTf_, goldTf_})
        if (tf) tf->setText("");
    vipmc_ = art->getChild<platform::DisplayObjectContainer>("vipmc");
    if (vipmc_) {
        vipmc_->setVisible(false);
        if (auto btn = vipmc_->getChild<platform::DisplayObjectContainer>("ignoreAllBtn")) {
            ignoreAllBtn_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
            // Nothing of the view is captured here, so this listener needs no watch.
            ignoreAllBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
                utils::Module::OpenModule(utils::ModuleDefined::VIPModule);
            });
        }
        prizeList_ = vipmc_->getChild<platform::DisplayObjectContainer>("prizeList");
        if (prizeList_) {
            // The entries' spacing from the three placeholders, which then go.
            auto p0 = prizeList_->getChildByName("prize0");
            auto p1 = prizeList_->getChildByName("prize1");
            auto p2 = prizeList_->getChildByName("prize2");
            // prize0 gives the origin, prize1 the column step and prize2 the row step. With prize0
            // at x 10 and prize1 at x 90, capX_ becomes 80; a missing placeholder leaves the
            // default step of 72.
            if (p0) prizeX_ = p0->x(), prizeY_ = p0->y();
            if (p0 && p1) capX_ = p1->x() - p0->x();
            if (p0 && p2) capY_ = p2->y() - p0->y();
            for (auto p : {p0, p1, p2})
                if (p) prizeList_->removeChild(*p);
        }
    }
}

void MallView::showPanel(int page) {
    currentTab_ = page;
    if (proxy_) proxy_->currentTab = page;
    // Only the first two pages select their tab at once. The others are just remembered in the
    // proxy, and updateDatas selects them when the catalogue arrives.
    if (page == TAB_RECHARGE || page == TAB_PROPS) {
        if (tabs_) tabs_->setCurrIndex(page);
    }
}

void MallView::showTiles(Tiles& tiles, bool on) {
    for (auto& t : tiles)
        if (t) t->setVisible(on);
}

void MallView::setPages(std::size_t n) {
    // Sets the total alone; callers then set the current page themselves, which is what leads to
    // the fill.
    if (flip_) flip_->setTotalPage(pageCount(n));
}

void MallView::updateDatas(const shareDataModule::MallInfoResponseProtocol& msg) {
    if (tabs_ && tabs_->container) tabs_->container->setVisible(true);
    updatePlayerInfo();
    auto p = player();
    // An unknown player counts as level 0, which keeps the web payment tab hidden; it shows from
    // level 10 on.
    const int level = p && p->baseInfo ? p->baseInfo->level : 0;
    if (tabs_ && tabs_->tabArray.size() > TAB_WEB) tabs_->tabArray[TAB_WEB]->setVisible(level >= PLAYER_LEVEL);
    utils::LoadingBar::hide();
    // The flag and the proxy's categories must be set before any tab is selected below, because
    // onTabChange reads both.
    hasCatalogue_ = true;
    if (proxy_) proxy_->categorys = msg.categorys;
    const auto& cats = msg.categorys;
    // The proxy's tab wins over the view's own, since it holds the page the shop was asked to
    // open.
    currentTab_ = proxy_ ? proxy_->currentTab : currentTab_;
    category_.reset();
    // The size check leaves category_ null when the server sent too few categories; fillPage then
    // treats the list as empty.
    if ((currentTab_ == TAB_PROPS || currentTab_ == TAB_VIP) && static_cast<std::size_t>(currentTab_) < cats.size())
        category_ = cats[static_cast<std::size_t>(currentTab_)];
    // A tab chosen before the catalogue came has left onTabChange early, so it is run again here
    // by hand. A recharge tab already selected needs nothing, as its list does not come from this
    // message.
    if (tabs_) {
        if (tabs_->currTab() && tabs_->currIndex() == currentTab_) {
            // Already selected: a new list refills its page.
            if (currentTab_ == TAB_PROPS || currentTab_ == TAB_VIP) onTabChange();
        } else {
            tabs_->setCurrIndex(currentTab_);
        }
    }
    // With a single server category the VIP-pack and redeem tabs change places (each such arrival).
    if (cats.size() == 2 && tabs_ && tabs_->tabArray.size() > TAB_REDEEM) {
        // Two categories are the empty first one plus a single one from the server. Only the x
        // positions are exchanged; tabArray keeps its order, so the tab indices still mean the
        // same.
        auto& a = tabs_->tabArray[TAB_VIP];
        auto& b = tabs_->tabArray[TAB_REDEEM];
        const double x = a->x();
        a->setX(b->x());
        b->setX(x);
    }
}

void MallView::onTabChange() {
    const int tab = tabs_ ? tabs_->currIndex() : 0;
    currentTab_ = tab;
    if (proxy_) proxy_->currentTab = tab;
    // The two branches make this a temporary copy of the list, kept alive by the reference; it
    // holds shared pointers, so the categories themselves are the proxy's own.
    const auto& cats = proxy_ ? proxy_->categorys : std::vector<std::shared_ptr<GameLogic::MallCategoryVO>>{};
    const auto showFlip = [this](bool on) {
        if (flip_ && flip_->skin()) flip_->skin()->setVisible(on);
    };
    const auto showRedeem = [this](bool on) {
        if (redeem_) redeem_->setVisible(on);
    };
    switch (tab) {
    case TAB_PROPS:
        for (auto& t : props_)
            if (auto frames = t ? std::dynamic_pointer_cast<platform::MovieClip>(t->buttonClip()) : nullptr;
                frames && frames->currentFrame() != 1)
                frames->gotoAndStop(1);
        showTiles(charges_, false);
        showTiles(vips_, false);
        // Too early to fill; updateDatas calls this method again once the goods are there.
        if (!hasCatalogue_) return;
        category_ = cats.size() > 1 ? cats[1] : nullptr;
        setPages(category_ ? category_->goods.size() : 0);
        showRedeem(false);
        showFlip(true);
        // Comes last because the change event fills the tiles from category_. fillPage also makes
        // the filled prop tiles visible, so this case does not show them itself.
        if (flip_) flip_->setCurrPage(1);
        break;
    case TAB_RECHARGE:
        showTiles(props_, false);
        showTiles(vips_, false);
        // The bar stays up until updateRechargeList hides it; that method also shows the recharge
        // tiles, so they are not touched here.
        utils::LoadingBar::show();
        if (actions_.askRecharge) actions_.askRecharge();
        showRedeem(false);
        showFlip(true);
        break;
    case TAB_VIP:
        showRedeem(false);
        showFlip(true);
        showTiles(charges_, false);
        showTiles(props_, false);
        showTiles(vips_, true);
        if (!hasCatalogue_) return;
        category_ = cats.size() > 2 ? cats[2] : nullptr;
        setPages(category_ ? category_->goods.size() : 0);
        if (flip_) flip_->setCurrPage(1);
        break;
    case TAB_REDEEM:
        showRedeem(true);
        // Each visit starts with an empty code field. This tab has no goods, so the tiles and the
        // flipper go.
        if (codeTf_) codeTf_->setText("");
        showTiles(charges_, false);
        showTiles(props_, false);
        showTiles(vips_, false);
        showFlip(false);
        break;
    case TAB_WEB:
        showTiles(charges_, false);
        showTiles(props_, false);
        showTiles(vips_, false);
        showRedeem(false);
        // Web payment has no panel of its own here; the tab just clears the shop area and hands
        // over to the mediator.
        if (actions_.payLogin) actions_.payLogin();
        showFlip(false);
        break;
    default: break;
    }
}

void MallView::onPageChange() { fillPage(flip_ ? flip_->currPage() : 1); }

void MallView::fillPage(int page) {
    // The redeem and web tabs have no tiles, so a page change there is ignored.
    Tiles* tiles = currentTab_ == TAB_PROPS      ? &props_
                   : currentTab_ == TAB_VIP      ? &vips_
                   : currentTab_ == TAB_RECHARGE ? &charges_
                                                 : nullptr;
    if (!tiles) return;
    // A lasting empty list lets goods be a plain reference in every case, with no copy of the real
    // list.
    static const std::vector<std::shared_ptr<GameLogic::GoodsVO>> none;
    const auto& goods = tiles == &charges_ ? recharge_ : category_ ? category_->goods : none;
    auto p = player();
    const int vip = p && p->baseInfo ? p->baseInfo->vip : 0;
    for (int i = 0; i < ITEM_COUNTS; ++i) {
        auto& tile = (*tiles)[static_cast<std::size_t>(i)];
        if (!tile) continue;
        // Slot plus full pages before it: slot 3 of page 2 is 3 + 1 * 6 = 9. A page below 1 is
        // read as page 1.
        const std::size_t k =
            static_cast<std::size_t>(i) + static_cast<std::size_t>(std::max(page - 1, 0)) * ITEM_COUNTS;
        // With 8 goods, page 2 covers 6 to 11: the first two tiles are filled and the other four
        // are emptied and hidden. A null entry is treated like one past the end.
        if (k >= goods.size() || !goods[k]) {
            tile->clear();
            tile->setVisible(false);
            continue;
        }
        tile->setVisible(true);
        // Goods the tiles do not show take their slot as an empty tile.
        if (goods[k]->needType != 0) {
            tile->clear();
            continue;
        }
        // VIP packs also need the player's VIP level, which is 0 while the player is unknown.
        if (tiles == &vips_)
            tile->updateVIP(goods[k], vip);
        else
            tile->updateData(goods[k]);
    }
}

void MallView::updateItem(const shareDataModule::MallGoodsUpdateProtocol& msg) {
    utils::LoadingBar::hide();
    // The bar is hidden whatever the tab, but the new goods are applied just while the VIP tab is
    // open.
    if (currentTab_ != TAB_VIP || !proxy_ || !msg.item) return;
    for (const auto& cat : proxy_->categorys) {
        if (!cat || cat->labelName != msg.label) continue;
        for (auto& g : cat->goods) {
            if (!g || g->sortid() != msg.item->sortid()) continue;
            // The category object is shared with category_, so replacing the entry here also
            // reaches later page fills.
            g = msg.item;
            break;
        }
        auto p = player();
        const int vip = p && p->baseInfo ? p->baseInfo->vip : 0;
        // The tile is looked up by what it holds now. If the goods sit on another page no tile
        // matches, and the changed list is enough.
        for (auto& tile : vips_) {
            if (!tile || !tile->data() || tile->data()->sortid() != msg.item->sortid()) continue;
            tile->updateVIP(msg.item, vip);
            break;
        }
        return;
    }
}

void MallView::updateRechargeList(const RechargeInofSrvPtl& msg) {
    utils::LoadingBar::hide();
    recharge_.clear();
    // The config table decides which packages exist, and the server's entries merely add to them.
    // A package the reply does not mention stays buyable with discount 0.
    for (const auto& [id, row] : utils::ConfigResManager::instance().rechargeMap()) {
        if (!row) continue;
        auto g = std::make_shared<GameLogic::GoodsVO>();
        // Money type 0 marks real money; onGoodsBuy and recharge both branch on it.
        g->moneyType = 0;
        g->setIcon(row->icon);
        g->setItemID(row->id);
        g->setName(row->name);
        g->price = row->dollar;
        g->productId = row->pid;
        g->productTips = row->tips;
        g->canbuy = 1;
        g->dailyLeftDay = msg.dailyLeftDay;
        g->discount = 0;
        for (const auto& e : msg.entries)
            if (e.id == row->id) {
                g->isFirst = e.first;
                g->discount = e.rebate;
                break;
            }
        recharge_.push_back(std::move(g));
    }
    // A reply that comes after the player has left the tab still renews the list but must not
    // bring its tiles up over another tab.
    if (currentTab_ != TAB_RECHARGE) return;
    // Shows the whole group first; the fill set off by page 1 then hides the slots beyond the
    // list.
    showTiles(charges_, true);
    setPages(recharge_.size());
    if (flip_) flip_->setCurrPage(1);
}

void MallView::recharge(const std::string& orderNo) {
    utils::LoadingBar::hide();
    // The number carries no goods with it, so it is matched to buying_. It is dropped when nothing
    // was bought or the last choice was not a real-money package.
    if (!buying_ || buying_->moneyType != 0) return;
    // The store sells the package's store product on this road too (the store reads its product from the field).
    if (actions_.pay) actions_.pay(*buying_, orderNo, buying_->productId);
}

void MallView::onGoodsBuy(const std::shared_ptr<GameLogic::GoodsVO>& goods) {
    if (!goods) return;
    if (goods->moneyType == 0) {
        // Real money: an order of the account web API, then the store; a goods
        // whose package the recharge table does not name cannot be ordered.
        if (!GameLogic::GoodsCell::orderable(*goods, "shop")) return;
        // Remembered before the order is asked for, so that recharge can find the package if the
        // game server sends the number.
        buying_ = goods;
        utils::LoadingBar::show(false);
        if (!actions_.buildOrder) {
            utils::LoadingBar::hide();
            return;
        }
        // The lambda keeps its own goods pointer: if the player picks something else before the
        // number arrives, this order still pays for the package it was made for.
        actions_.buildOrder(goods->productId, [this, goods, alive = alive_.watch()](const std::string& orderNo) {
            if (alive.expired()) return;
            if (actions_.pay) actions_.pay(*goods, orderNo, goods->productId);
        });
        return;
    }
    const std::int64_t unit = MallGoodsItem::chargedPrice(*goods);
    auto p = player();
    const std::int64_t gold = p && p->baseInfo ? p->baseInfo->gold : 0;
    // One unit is checked here (advisory); the server checks the quantity.
    if (goods->moneyType == -3 && unit > gold) {
        mathext::openMessageBox(3000, std::nullopt, true, [this, alive = alive_.watch()](int) {
            if (!alive.expired() && tabs_) tabs_->setCurrIndex(TAB_RECHARGE);
        });
        return;
    }
    // Goods with neither an item nor a fighter do not reach the quantity box.
    if (!goods->item && !goods->fighter) return;
    buying_ = goods;
    GameLogic::GoodsCell::orderQuantity(goods, unit, alive_.watch(), [this](int quantity) {
        quantity_ = quantity;
        if (!buying_ || !proxy_) return;
        const auto& cats = proxy_->categorys;
        // The tab index picks the category label, so a purchase on tab 2 carries that of cats[2].
        // The max keeps a negative index from becoming a huge unsigned one, and a missing category
        // gives an empty label.
        const auto at = static_cast<std::size_t>(std::max(currentTab_, 0));
        const std::string label = at < cats.size() && cats[at] ? cats[at]->labelName : std::string();
        if (actions_.buy) actions_.buy(label, buying_->sortid(), quantity_);
    });
}

void MallView::updatePlayerInfo() {
    auto p = player();
    // Without player data the fields keep their last text.
    if (!p || !p->baseInfo) return;
    if (moneyTf_) moneyTf_->setText(std::to_string(p->baseInfo->silver));
    if (goldTf_) goldTf_->setText(std::to_string(p->baseInfo->gold));
}

void MallView::onConfirmCode() {
    utils::LoadingBar::show();
    const std::string code = codeTf_ ? codeTf_->text() : std::string();
    if (code.empty()) {
        utils::LoadingBar::hide();
        mathext::openWarning(2405);
        return;
    }
    if (actions_.redeem) actions_.redeem(code);
    // Emptying the field means a second press finds no code and gets the warning instead of
    // sending the same code again.
    if (codeTf_) codeTf_->setText("");
}

void MallView::showDigits(const std::shared_ptr<platform::DisplayObjectContainer>& block, int value) {
    if (!block) return;
    // The block has two digit clips, so values are held to 0 to 99. Frame n + 1 shows digit n: 12
    // puts the tens on frame 2 and the units on frame 3, while 7 hides the tens and puts the units
    // on frame 8.
    const int v = std::clamp(value, 0, 99);
    auto tens = block->getChild<platform::MovieClip>("rankT_0");
    auto units = block->getChild<platform::MovieClip>("rankT_1");
    if (tens) {
        tens->setVisible(v >= 10);
        tens->gotoAndStop(v / 10 + 1);
    }
    if (units) {
        units->gotoAndStop(v % 10 + 1);
        // A single digit stands where the tens would.
        if (tens) units->setX(v >= 10 ? tens->x() + 20 : tens->x());
    }
}

void MallView::rightVip(const shareDataModule::VIPInfoRespProtocol& msg) {
    if (!vipmc_) return;
    auto p = player();
    const int v = p && p->baseInfo ? p->baseInfo->vip : 0;
    showDigits(vipmc_->getChild<platform::DisplayObjectContainer>("curVipMc"), v);
    if (auto tf = vipmc_->getChild<platform::TextField>("expTf"))
        tf->setText(std::to_string(msg.exp) + "/" + std::to_string(msg.maxExp));
    auto next = vipmc_->getChild<platform::DisplayObjectContainer>("nextvip");
    auto prize = vipmc_->getChild<platform::DisplayObjectContainer>("curVipMcPrize");
    auto bar = vipmc_->getChildByName("expbarMc");
    // Below level 12 the panel looks ahead to level v + 1. With 30 of 120 points the bar scales to
    // 0.25 and 90 remain; points over the maximum give a full bar and 0 remaining.
    if (v < 12) {
        if (next) {
            next->setVisible(true);
            showDigits(next->getChild<platform::DisplayObjectContainer>("nextVipMc"), v + 1);
            if (auto tf = next->getChild<platform::TextField>("rechargeNum"))
                tf->setText(std::to_string(std::max(msg.maxExp - msg.exp, 0)));
        }
        // No level size: an empty bar.
        if (bar) bar->setScaleX(msg.maxExp > 0 ? std::clamp(static_cast<double>(msg.exp) / msg.maxExp, 0.0, 1.0) : 0.0);
        showDigits(prize, v + 1);
        fillPrizes(v + 1);
    } else {
        if (v == 12) showDigits(prize, 12);
        // From level 12 on there is no next level to show: its block goes, the bar is full and the
        // pack listed is the player's own level's.
        if (next) next->setVisible(false);
        if (bar) bar->setScaleX(1);
        fillPrizes(v);
    }
    // Hidden since initialize, the panel appears once its contents are set.
    vipmc_->setVisible(true);
}

void MallView::clearPrizes() {
    for (auto& e : prizes_) {
        // The icon is cleared while the entry is still whole, before it leaves the list.
        if (auto icon = e->getChild<platform::DisplayObjectContainer>("icon"))
            GameLogic::IconResManager::clearIcon(icon);
        if (e->parent()) e->parent()->removeChild(*e);
    }
    // prizes_ and prizeIds_ run in parallel, one id for each entry, so they are emptied together.
    prizes_.clear();
    prizeIds_.clear();
}

void MallView::fillPrizes(int level) {
    // Clearing comes first, so a level without a prize row leaves an empty list rather than the
    // previous level's pack.
    clearPrizes();
    if (!prizeList_) return;
    const auto& rows = shareDataModule::VipState::vipPrizeDic();
    const auto row = rows.find(level);
    if (row == rows.end()) return;
    for (const auto& prize : row->second.prizeArr) {
        auto pick = picker();
        std::shared_ptr<platform::DisplayObjectContainer> entry = pick ? pick->getSprite("vipprizeitem") : nullptr;
        if (!entry) {
            platform::logWarning("shop: the art has no vipprizeitem; the pack is not listed");
            return;
        }
        // The count so far is the new entry's index in rows of three: the fifth has i = 4, so
        // column 1 and row 1, one step right and one step down from the origin.
        const int i = static_cast<int>(prizes_.size());
        entry->setX(prizeX_ + (i % 3) * capX_);
        entry->setY(prizeY_ + (i / 3) * capY_);
        auto cfg = utils::CommonUtils::GetItemCfg(prize.prizeId);
        if (auto icon = entry->getChild<platform::DisplayObjectContainer>("icon"); icon && cfg)
            GameLogic::IconResManager::loadIcon(cfg->icon, icon);
        if (auto num = entry->getChild<platform::DisplayObjectContainer>("numSp"))
            if (auto tf = num->getChild<platform::TextField>("text")) tf->setText(std::to_string(prize.number));
        // The frame is the item's colour number plus 1, held to 1 to 6: "3" gives frame 4 and "9"
        // gives 6. Text that is not a number reads as 0 and gives 1, as does an item without a
        // config.
        if (auto di = entry->getChild<platform::MovieClip>("di_mc"))
            di->gotoAndStop(cfg ? std::clamp(std::atoi(cfg->color.c_str()) + 1, 1, 6) : 1);
        const int id = prize.prizeId;
        // Captures the id by value and nothing of the view, so it needs neither a watch nor
        // removal in destroy.
        entry->addEventListener(platform::MouseEvent::CLICK, [id](platform::Event&) {
            utils::Module::SendNotification("TipProxy_TIP_PROPS_DETAIL",
                                            com::makeRecord({{"itemId", id}, {"fromType", 10}}));
        });
        prizeList_->addChild(entry);
        prizes_.push_back(entry);
        prizeIds_.push_back(id);
    }
}

void MallView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Revoked before anything is torn down, so late order, message box and click callbacks find
    // their watch expired.
    alive_.revoke();
    // tileIds_ holds bare clip pointers, so the listeners come off before the tiles that were
    // given those clips are destroyed.
    for (auto& [clip, id] : tileIds_) clip->removeEventListener(id);
    tileIds_.clear();
    for (Tiles* tiles : {&props_, &vips_, &charges_})
        for (auto& t : *tiles)
            if (t) t->destroy();
    if (flip_) {
        flip_->removeEventListener(pageId_);
        flip_->destroy();
    }
    if (tabs_) {
        tabs_->removeEventListener(tabId_);
        tabs_->destroy();
    }
    if (confirmBtn_) confirmBtn_->destroy();
    if (ignoreAllBtn_) ignoreAllBtn_->destroy();
    clearPrizes();
}

}  // namespace mall
