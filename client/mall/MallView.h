#pragma once
// MallView: the shop over "shangcheng_mc_mallPanel": five tabs (0 recharge
// packages, 1 props, 2 VIP packs, 3 redeem code, 4 web payment), a page of
// six tiles of each kind with a page flipper, the player's coins and gold and
// the VIP side panel with the next level's pack.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class FlipPage;
class Player;
class TabList;
}  // namespace GameLogic

namespace shareDataModule {
class MallInfoResponseProtocol;
class MallGoodsUpdateProtocol;
class VIPInfoRespProtocol;
}  // namespace shareDataModule

namespace mall {

class MallGoodsItem;
class MallProxy;
struct RechargeInofSrvPtl;

// What the view asks of its mediator: the requests and the boxes go through it.
struct MallActions {
    std::function<void()> askRecharge;                                        // 5143
    std::function<void()> payLogin;                                           // "MallPayLogin"
    std::function<void(const std::string& code)> redeem;                      // 5067
    std::function<void(const std::string& label, int sortId, int num)> buy;   // 4505
    std::function<void(const std::shared_ptr<GameLogic::GoodsVO>&)> details;  // the goods tip
    // An order of the account web API for a store product; onOrder gets its number.
    std::function<void(const std::string& productId, std::function<void(const std::string& orderNo)> onOrder)>
        buildOrder;
    // The pay event for a package, its order number and the product the store is to sell.
    std::function<void(const GameLogic::GoodsVO& goods, const std::string& orderNo, const std::string& productId)> pay;
};

class MallView : public basic::BasicView {
public:
    static constexpr int ITEM_COUNTS = 6;
    static constexpr int PLAYER_LEVEL = 10;
    static constexpr int RECHARGE_PAGE_INDEX = 0;
    static constexpr int TABS = 5;
    static constexpr int CODE_LENGTH = 12;

    MallView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
             std::shared_ptr<MallProxy> proxy, MallActions actions);
    ~MallView() override;

    // Pages of a list of n entries: n / 6 rounded up, at least 1.
    static int pageCount(std::size_t n);

    void initialize() override;
    void showPanel(int page);
    using basic::BasicView::updateDatas;
    void updateDatas(const shareDataModule::MallInfoResponseProtocol& msg);
    void updateItem(const shareDataModule::MallGoodsUpdateProtocol& msg);
    void rightVip(const shareDataModule::VIPInfoRespProtocol& msg);
    void onGoodsBuy(const std::shared_ptr<GameLogic::GoodsVO>& goods);
    void updatePlayerInfo();
    // The recharge packages of recharge.xml (ascending id) with their rebate state.
    void updateRechargeList(const RechargeInofSrvPtl& msg);
    // An order number of the game server (5117) for the package being bought.
    void recharge(const std::string& orderNo);
    void destroy();
    const std::vector<std::shared_ptr<GameLogic::GoodsVO>>& rechargeList() const { return recharge_; }

    int currentTab() const { return currentTab_; }
    const std::shared_ptr<GameLogic::MallCategoryVO>& currentCategory() const { return category_; }
    const std::shared_ptr<GameLogic::GoodsVO>& buying() const { return buying_; }
    int quantity() const { return quantity_; }
    GameLogic::TabList* tabList() const { return tabs_.get(); }
    GameLogic::FlipPage* flipPage() const { return flip_.get(); }
    MallGoodsItem& propTile(int i) const { return *props_[static_cast<std::size_t>(i)]; }
    MallGoodsItem& vipTile(int i) const { return *vips_[static_cast<std::size_t>(i)]; }
    MallGoodsItem& rechargeTile(int i) const { return *charges_[static_cast<std::size_t>(i)]; }
    const std::shared_ptr<platform::DisplayObjectContainer>& redeemPanel() const { return redeem_; }
    const std::shared_ptr<platform::TextField>& codeField() const { return codeTf_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& vipPanel() const { return vipmc_; }
    const std::vector<std::shared_ptr<platform::DisplayObjectContainer>>& prizeEntries() const { return prizes_; }
    // The prize entries' item ids, in order.
    const std::vector<int>& prizeIds() const { return prizeIds_; }

private:
    using Tiles = std::array<std::unique_ptr<MallGoodsItem>, ITEM_COUNTS>;
    void makeTiles(const std::shared_ptr<platform::DisplayObjectContainer>& scroller, std::string_view prefix,
                   Tiles& tiles);
    void onTabChange();
    void onPageChange();
    void fillPage(int page);
    void showTiles(Tiles& tiles, bool on);
    void setPages(std::size_t n);
    void onConfirmCode();
    void fillPrizes(int level);
    // Takes the side panel's prize entries off, their pictures given back.
    void clearPrizes();
    static void showDigits(const std::shared_ptr<platform::DisplayObjectContainer>& block, int value);
    std::shared_ptr<GameLogic::Player> player() const;

    std::shared_ptr<MallProxy> proxy_;
    MallActions actions_;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    Tiles props_, vips_, charges_;
    std::shared_ptr<platform::DisplayObjectContainer> redeem_, vipmc_, prizeList_;
    std::shared_ptr<platform::TextField> codeTf_, moneyTf_, goldTf_;
    std::shared_ptr<zek::TouchButton> confirmBtn_, ignoreAllBtn_;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> prizes_;
    std::vector<int> prizeIds_;
    double prizeX_ = 0, prizeY_ = 0, capX_ = 72, capY_ = 72;
    std::shared_ptr<GameLogic::MallCategoryVO> category_;
    std::shared_ptr<GameLogic::GoodsVO> buying_;
    std::vector<std::shared_ptr<GameLogic::GoodsVO>> recharge_;
    int quantity_ = 0;
    int currentTab_ = 0;
    bool hasCatalogue_ = false;
    platform::ListenerId tabId_ = 0, pageId_ = 0;
    std::vector<std::pair<platform::DisplayObjectContainer*, platform::ListenerId>> tileIds_;
    bool destroyed_ = false;
    platform::LifeGuard alive_;
};

}  // namespace mall
