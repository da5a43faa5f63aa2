#pragma once
// FestivalShopView: the festival shop over "FestivalShop_Panel": the tab strip
// "tablist", nine goods cells "item_0" to "item_8" in "scroller_mc", the page
// control "flipPage" and the player's coins "moneyTf" and gold "goldTf". Its
// first tab shows the catalogue's third category, each further tab the next
// category (a tab with no category is not offered), nine goods a page, and
// buys them through the buy-quantity box and box 800, or, for real money,
// through the store's purchase road.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class TextField;
}

namespace GameLogic {
class FlipPage;
class TabList;
}  // namespace GameLogic

namespace shareDataModule {
class MallInfoResponseProtocol;
class MallGoodsUpdateProtocol;
}  // namespace shareDataModule

namespace festivalShop {

class FestivalShopProxy;
class ShopGoodsItem;

struct FestivalShopActions {
    std::function<void(const std::string& label, int sortId, int num)> buy;   // 4505
    std::function<void(const std::shared_ptr<GameLogic::GoodsVO>&)> details;  // the goods tip
    std::function<void(const std::shared_ptr<GameLogic::GoodsVO>&)> payReal;  // a real-money goods
};

class FestivalShopView : public basic::BasicView {
public:
    static constexpr int ITEMS = 9;
    static constexpr std::size_t SHOWN_CATEGORY = 3;

    FestivalShopView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> art, std::shared_ptr<FestivalShopProxy> proxy,
                     FestivalShopActions actions);
    ~FestivalShopView() override;

    // Pages of n goods: (n - 1) / 9 + 1, at least 1.
    static int pageCount(std::size_t n);
    // The charged unit price: the whole part of price x discount / 100.
    static std::int64_t chargedPrice(const GameLogic::GoodsVO& goods);

    void initialize() override;
    void showPanel(int page);
    using basic::BasicView::updateDatas;
    void updateDatas(const shareDataModule::MallInfoResponseProtocol& msg);
    void updateItem(const shareDataModule::MallGoodsUpdateProtocol& msg);
    void onGoodsBuy(const std::shared_ptr<GameLogic::GoodsVO>& goods);
    void updatePlayerInfo();
    void release();

    // What the player sees and the screen's state, for tests.
    ShopGoodsItem& cell(int i) const { return *cells_[static_cast<std::size_t>(i)]; }
    GameLogic::FlipPage* flipPage() const { return flip_.get(); }
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    int currentTab() const { return currentTab_; }
    const std::shared_ptr<GameLogic::GoodsVO>& buying() const { return buying_; }
    int quantity() const { return quantity_; }
    std::string textOf(std::string_view field) const;

private:
    std::shared_ptr<GameLogic::MallCategoryVO> shownCategory() const;
    void showTabs();
    void showList();
    void fillPage(int page);
    void onTabChange();
    int level() const;

    std::shared_ptr<FestivalShopProxy> proxy_;
    FestivalShopActions actions_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::array<std::unique_ptr<ShopGoodsItem>, ITEMS> cells_;
    std::vector<std::pair<platform::DisplayObjectContainer*, platform::ListenerId>> cellIds_;
    std::shared_ptr<platform::TextField> moneyTf_, goldTf_;
    std::shared_ptr<GameLogic::GoodsVO> buying_;
    int quantity_ = 1;
    int currentTab_ = 0;
    bool hasCatalogue_ = false;
    platform::ListenerId pageId_ = 0, tabId_ = 0;
    platform::LifeGuard alive_;
    bool released_ = false;
};

}  // namespace festivalShop
