#pragma once
// DuihuanShop: the tower's exchange shop over "mc_mallPanel", a popup of the
// tower screen without a mediator: the catalogue "suitshop"'s categories as
// tabs, nine goods a page with their prices in the exchange currency (bag
// items 5040 and up), the count of that currency held, the player's coin and
// gold, and the buy that asks for confirmation (box 800) before 4505.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/basic/BasicView.h"
#include "client/lostTower/view/TowerArt.h"

namespace GameLogic {
class FlipPage;
class GoodsVO;
class ItemLabel;
class MallCategoryVO;
class NumberBitmapRanger;
class TabList;
}  // namespace GameLogic

namespace shareDataModule {
class MallInfoResponseProtocol;
}

namespace lostTower {

class LostTowerProxy;

class DuihuanShopItem {
public:
    DuihuanShopItem(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void(DuihuanShopItem&)> buy,
                    std::function<void(DuihuanShopItem&)> tip);
    ~DuihuanShopItem();
    void updateData(const std::shared_ptr<GameLogic::GoodsVO>& goods);
    const std::shared_ptr<GameLogic::GoodsVO>& data() const { return data_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    art::Buttons buttons_;
    std::unique_ptr<GameLogic::ItemLabel> icon_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> stack_;
    std::shared_ptr<GameLogic::GoodsVO> data_;
};

class DuihuanShop : public basic::BasicView {
public:
    static constexpr int ITEM_COUNTS = 9;
    static constexpr int CURRENCY_BASE = 5040;
    struct Actions {
        std::function<void(const std::string& label, std::int32_t sortid, std::int32_t num)> buy;  // 4505
        std::function<void(const std::shared_ptr<GameLogic::GoodsVO>&)> tip;
        std::function<std::int64_t(std::int32_t itemId)> held;  // the bag's stacks of an item
        std::function<std::int64_t()> coin, gold;
        std::function<std::string(std::int32_t itemId)> itemName;
    };
    DuihuanShop(std::shared_ptr<platform::DisplayObjectContainer> art, std::shared_ptr<LostTowerProxy> proxy,
                Actions actions);
    ~DuihuanShop() override;

    void initialize() override;
    void onCloseViewHandler() override;
    using basic::BasicView::updateDatas;
    void updateDatas(const shareDataModule::MallInfoResponseProtocol& reply);
    void onGoodsBuy(const std::shared_ptr<GameLogic::GoodsVO>& goods);
    void updateGouyuCountInfo();
    void updateBase();
    void release();

    int pages() const;
    int page() const;
    void showPage(int page);
    void selectTab(int index);
    const std::array<std::unique_ptr<DuihuanShopItem>, ITEM_COUNTS>& items() const { return items_; }
    std::int32_t currency() const { return currency_; }

private:
    void fillPage();

    std::shared_ptr<LostTowerProxy> proxy_;
    Actions actions_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::array<std::unique_ptr<DuihuanShopItem>, ITEM_COUNTS> items_;
    std::shared_ptr<GameLogic::MallCategoryVO> shown_;
    std::shared_ptr<GameLogic::GoodsVO> pending_;
    std::int32_t currency_ = CURRENCY_BASE;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace lostTower
