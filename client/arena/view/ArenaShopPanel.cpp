/*
 * Fills a fixed set of six tiles from the shared exchange list, one page at a time, and carries a
 * purchase from click to request. updateDatas stores the list and returns to the first page; draw
 * maps the page onto the tiles, and each tile finds its own table row and shows or hides itself. A
 * click runs through the tile to onExchange, which checks the balance, asks for confirmation, then
 * passes the entry's id to the owner's action and raises the loading bar. updataListData redraws
 * the same page and lowers that bar. Tile, flipper and box callbacks watch a life guard, so they
 * do nothing once it is revoked.
 */
#include "client/arena/view/ArenaShopPanel.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/BackKey.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"

namespace arena {

using GameLogic::mathext;
using utils::CommonUtils;

namespace {
constexpr int WARNING_NO_EMBLEMS = 2500;
constexpr int BOX_EXCHANGE = 2502;

// Null when there is no player or the player has no base record yet, so callers test it before
// reading realm or emblems.
std::shared_ptr<GameLogic::PlayerBaseInfo> shopBase() {
    auto p = CommonUtils::GetPlayer();
    return p ? p->baseInfo : nullptr;
}
}  // namespace

ArenaShopItem::ArenaShopItem(std::shared_ptr<platform::DisplayObjectContainer> clip, Exchange exchange, Tip tip)
    : ui_(std::move(clip)), exchange_(std::move(exchange)) {
    if (auto slot = art::box(ui_.get(), "itemMc")) slot_ = std::make_unique<GameLogic::ItemLabel>(slot, 1);
    // The entry and its row are read at click time, not captured, so one button serves whichever
    // entry the current page has put on this tile.
    buttons_.add(ui_.get(), "btnMc", [this, alive = alive_.watch()] {
        if (!alive.expired() && vo_ && cfg_ && exchange_) exchange_(*vo_, *cfg_);
    });
    buttons_.add(ui_.get(), "itemMc", [this, alive = alive_.watch(), tip = std::move(tip)] {
        if (!alive.expired() && vo_ && tip) tip(*vo_);
    });
    // A tile stays hidden until setVo gives it an entry that has a table row.
    setVisible(false);
}

ArenaShopItem::~ArenaShopItem() { destroy(); }

bool ArenaShopItem::visible() const { return ui_ && ui_->visible(); }
void ArenaShopItem::setVisible(bool on) { art::show(ui_, on); }

// Tiles are reused from page to page, so each path sets the visibility of the parts it depends on
// instead of counting on the last entry's state.
void ArenaShopItem::setVo(const std::shared_ptr<AreanExchangeShopInfo>& vo, int realm) {
    vo_ = vo;
    const auto* c = ui_.get();
    auto price = art::box(c, "price_mc");
    auto limit = art::box(c, "limitMc");
    auto count = art::box(c, "product");
    auto button = art::box(c, "btnMc");
    cfg_ = vo ? utils::ConfigResManager::instance().getExchangeCfg(vo->id) : nullptr;
    // An entry whose id has no table row is treated like an empty place, but logged. Its tile
    // stays as a gap, since draw does not move later entries up.
    if (!vo || !cfg_) {
        if (vo) platform::logWarning("arena: exchange entry " + std::to_string(vo->id) + " has no table row; hidden");
        art::setText(art::field(c, "nameTf"), "");
        art::setText(art::field(price.get(), "priceTf"), "");
        art::setHtml(art::field(count.get(), "timesTf"), "");
        art::show(limit, false);
        art::show(count, false);
        if (slot_) slot_->reset();
        setVisible(false);
        return;
    }
    setVisible(true);
    if (slot_) {
        // The reset comes first because an entry without an item puts nothing new in the slot.
        slot_->reset();
        if (vo->item) slot_->setItemVo(vo->item);
    }
    // The amount is added only for goods without an item id: name "Coins" and num 500 give "Coins
    // x 500".
    art::setText(art::field(c, "nameTf"),
                 cfg_->itemId > 0 ? cfg_->name : cfg_->name + " x " + std::to_string(cfg_->num));
    art::setText(art::field(price.get(), "priceTf"), std::to_string(cfg_->price));
    // buy counts the exchanges left, not those made: 2 left of 5 shows a white 2 before "/5", and
    // none left turns the number red.
    art::setHtml(art::field(count.get(), "timesTf"),
                 mathext::addColorToName(std::to_string(vo->buy), vo->buy == 0 ? "#FF0000" : "#FFFFFF").html + "/" +
                     std::to_string(cfg_->buyLimit));
    art::show(count, true);
    // A realm equal to needLv is enough. With needLv 4, a player of realm 3 sees that realm's name
    // instead of the price and button.
    if (realm < cfg_->needLv) {
        art::show(button, false);
        art::show(price, false);
        auto row = utils::ConfigResManager::instance().getJinjieCfgByLv(cfg_->needLv);
        art::setText(art::field(limit.get(), "limitTf"), row ? row->name : std::string());
        art::show(limit, true);
        return;
    }
    art::show(limit, false);
    // A used-up entry keeps its tile, name and count, and loses just the price and button.
    art::show(button, vo->buy != 0);
    art::show(price, vo->buy != 0);
}

// Revoking comes first, so a callback that fires during the teardown finds its watch expired.
void ArenaShopItem::destroy() {
    alive_.revoke();
    buttons_.clear();
    if (slot_) slot_->relase();
    slot_.reset();
    ui_.reset();
    vo_.reset();
}

ArenaShopPanel::ArenaShopPanel(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions)
    : ui_(std::move(art)), actions_(std::move(actions)) {
    const auto* c = ui_.get();
    for (int i = 0; i < ITEM_COUNTS; ++i)
        tiles_[static_cast<std::size_t>(i)] = std::make_unique<ArenaShopItem>(
            art::box(c, "item_" + std::to_string(i)),
            [this, alive = alive_.watch()](const AreanExchangeShopInfo& vo, const utils::ArenaExchangeCfg& cfg) {
                if (!alive.expired()) onExchange(vo, cfg);
            },
            [this, alive = alive_.watch()](const AreanExchangeShopInfo& vo) {
                if (!alive.expired() && actions_.tip) actions_.tip(vo.item);
            });
    // The flipper is set to page 1 of 1 before the listener is added, so this setup cannot reach
    // onPage.
    flip_ = std::make_unique<GameLogic::FlipPage>();
    flip_->setSkin(art::box(c, "flipPage"));
    flip_->setTotalPage(1);
    flip_->setCurrPage(1);
    flip_->addEventListener(GameLogic::FlipPage::CHANGE_PAGE, [this, alive = alive_.watch()](platform::Event&) {
        if (!alive.expired()) onPage();
    });
    // add returns null when the art has no close button, and then no back key is bound either.
    // Closing just hides the panel; updateDatas shows it again.
    auto close = buttons_.add(c, "CloseBtn", [this, alive = alive_.watch()] {
        if (!alive.expired() && ui_) ui_->setVisible(false);
    });
    // The back key closes the shop as its close button does; the arena stays.
    if (close && ui_)
        backId_ = basic::closeOnBackKey(*ui_, ui_->getChildByName("CloseBtn"),
                                        [this](platform::Event&) { ui_->setVisible(false); });
}

ArenaShopPanel::~ArenaShopPanel() { release(); }

// The list is shared, not copied, so changes made to it by its owner appear at the next draw. A
// null list counts as empty and still gives one page; 13 entries give three.
void ArenaShopPanel::updateDatas(const std::shared_ptr<ExchangeList>& list) {
    if (ui_) ui_->setVisible(true);
    list_ = list;
    const std::size_t n = list_ ? list_->size() : 0;
    if (flip_) {
        flip_->setTotalPage(pageCount(n));
        flip_->setCurrPage(1);
    }
    page_ = 1;
    draw();
    updatePlayer();
}

// An event that reports the page already drawn is ignored, which saves a redraw.
void ArenaShopPanel::onPage() {
    const int p = flip_ ? flip_->currPage() : 1;
    if (p == page_) return;
    page_ = p;
    draw();
}

void ArenaShopPanel::draw() {
    auto b = shopBase();
    const int realm = b ? b->jingjie : 0;
    for (int i = 0; i < ITEM_COUNTS; ++i) {
        // Pages count from 1: tile 3 on page 2 shows entry 3 + 6 * 1 = 9. An index past the end
        // passes null, which hides the tile.
        const std::size_t e = static_cast<std::size_t>(i + ITEM_COUNTS * (page_ - 1));
        auto& tile = tiles_[static_cast<std::size_t>(i)];
        if (!tile) continue;
        tile->setVo(list_ && e < list_->size() ? (*list_)[e] : nullptr, realm);
    }
}

void ArenaShopPanel::updataListData() {
    draw();
    utils::LoadingBar::hide();
}

void ArenaShopPanel::updatePlayer() {
    auto b = shopBase();
    if (!b) return;
    art::setText(art::field(ui_.get(), "coinTf"), std::to_string(b->muyehuiji));
    // Realms count from 0 and frames from 1, so realm 0 stops on frame 1.
    if (auto badge = art::clip(ui_.get(), "rank")) badge->gotoAndStop(b->jingjie + 1);
}

// A balance equal to the price passes. Without a player record the exchange is refused with the
// same warning as too few emblems.
void ArenaShopPanel::onExchange(const AreanExchangeShopInfo& vo, const utils::ArenaExchangeCfg& cfg) {
    auto b = shopBase();
    if (!b || b->muyehuiji < cfg.price) {
        mathext::openWarning(WARNING_NO_EMBLEMS);
        return;
    }
    const std::string name = vo.item ? vo.item->Name() : std::string();
    // The box is answered later, when the tile may show another entry, so the callback keeps a
    // copy of the id and no reference to vo or cfg.
    const int id = vo.id;
    mathext::openMessageBox(BOX_EXCHANGE, mathext::BoxParams{std::any(cfg.price), std::any(name)}, true,
                            [this, alive = alive_.watch(), id](int) {
                                if (alive.expired()) return;
                                if (actions_.exchange) actions_.exchange(id);
                                utils::LoadingBar::show();
                            });
}

void ArenaShopPanel::release() {
    alive_.revoke();
    // The back key callback holds a bare this without a watch, and the clip can outlive the panel,
    // so the listener has to be removed here.
    if (ui_ && backId_) ui_->removeEventListener(backId_);
    backId_ = 0;
    buttons_.clear();
    for (auto& t : tiles_) t.reset();
    if (flip_) flip_->destroy();
    flip_.reset();
}

}  // namespace arena
