#pragma once
// GoodsCell: what every shop's goods cell over its clip (not a display
// object itself) shares: the buy button "btnMc" (a touch button, on its first
// frame), the icon holder "iconMc", the offer's name "titleTf", currency
// "moneyMc" (1 gold, 2 coins, 4 other) and price "priceTf", the purchase
// limit "limMc" with "limCountTxt", a lock by need (a backdrop and a text),
// the sold-out mark "SoldOut" and the quality frame "di_mc". A tap on the buy
// button or on the icon goes to the cell's own `sendBuy` or `sendDetail`.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "client/GameLogic/Item/GoodsVO.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {

class GoodsCell {
public:
    // A lock by need: the backdrop's and the text's names, and the notice row
    // of the text (the needed level its first parameter).
    struct Lock {
        std::string_view backdrop, text;
        int notice = 0;
    };

    // `detailWithoutGoods`: the icon's tap is sent also while the cell holds no goods.
    GoodsCell(std::shared_ptr<platform::DisplayObjectContainer> clip, bool detailWithoutGoods);
    virtual ~GoodsCell();
    GoodsCell(const GoodsCell&) = delete;
    GoodsCell& operator=(const GoodsCell&) = delete;

    // The warning of a real-money goods that has no store product.
    static constexpr int NOT_FOR_SALE = 2408;
    // Whether a real-money goods can be ordered: without a store product it
    // cannot, which `screen` logs and warning NOT_FOR_SALE tells the player.
    static bool orderable(const GoodsVO& goods, std::string_view screen);

    // The charged unit price: the whole part of price x discount / 100, in
    // integers (rounded down, also for a negative product).
    static std::int64_t chargedPrice(const GoodsVO& goods);

    // The order of a goods paid in game money at the unit price `unit`: the
    // quantity box (box 1, the goods' name and price), then its confirmation
    // (box 800); `buy` hears the chosen quantity once confirmed, unless
    // `alive` has expired by then (the shop closed).
    static void orderQuantity(const std::shared_ptr<GoodsVO>& goods, std::int64_t unit,
                              platform::LifeGuard::Watch alive, std::function<void(int quantity)> buy);

    void setVisible(bool on);
    bool visible() const;
    // Detaches the buttons and the icon and forgets the goods.
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<GoodsVO>& data() const { return data_; }
    const std::shared_ptr<zek::TouchButton>& buyButton() const { return btn_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& buttonClip() const { return btnMc_; }

protected:
    virtual void sendBuy() = 0;
    virtual void sendDetail() = 0;

    std::shared_ptr<platform::TextField> text(std::string_view name) const;
    std::shared_ptr<platform::MovieClip> clip(std::string_view name) const;
    void show(std::string_view name, bool on) const;
    void ignoreTouches(std::initializer_list<std::string_view> names) const;
    // The name, the currency's frame (not grey) and the list price.
    void fillOffer(const GoodsVO& goods) const;
    // The limit, the lock and the stock for a player whose need value is
    // `have`: locked below `needLevel` (no buy button; the limit as num/num),
    // buyable while `canbuy` is below `num` (with `unlimitedHidesLimit`, a
    // `canbuy` of -1 shows no limit), else sold out (a disabled button and
    // the currency in grey).
    void fillStock(const GoodsVO& goods, int have, const Lock& lock, bool unlimitedHidesLimit) const;
    // The quality frame of the item sold; without one it is stopped and hidden.
    void fillQuality(const GoodsVO& goods) const;

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObjectContainer> btnMc_;
    std::shared_ptr<zek::TouchButton> btn_;
    std::shared_ptr<platform::DisplayObjectContainer> icon_;
    std::shared_ptr<GoodsVO> data_;

private:
    platform::ListenerId buyId_ = 0, iconId_ = 0;
};

// Keeps the order number of a goods bought for real money as the run's
// current order and tells the store of it (the bridge's pay event: the
// order, the server, the goods, its product and the role).
void payEvent(const GoodsVO& goods, const std::string& orderNo);

}  // namespace GameLogic
