#pragma once
// ShopGoodsItem: one festival goods cell over its clip (a shop goods cell,
// GameLogic::GoodsCell): the buy button "btnMc", the icon holder "iconMc",
// "titleTf", "priceTf", the currency "moneyMc" (1 gold, 2 coins, 4 other),
// the quality frame "di_mc", the limit "limMc" with "limCountTxt", the level
// need "levDiMc" with "levText" and the sold-out mark "SoldOut". The buy
// button sends GOODS_BUY on the cell's clip with its goods, the icon
// GOODS_DETAIL.
#include <memory>
#include <string>
#include <string_view>

#include "client/GameLogic/ui/shop/GoodsCell.h"

namespace festivalShop {

class ShopGoodsItem : public GameLogic::GoodsCell {
public:
    explicit ShopGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip);
    ~ShopGoodsItem() override;

    // Fills the cell for a player of level `level`.
    void updatePropData(const std::shared_ptr<GameLogic::GoodsVO>& goods, int level);
    // Forgets the goods: an empty cell without a buy button.
    void clear();
    void destroy();

    // Whether the child `name` is shown, for tests.
    bool shows(std::string_view name) const;
    std::string textOf(std::string_view name) const;
    bool moneyGrey() const;

private:
    void sendBuy() override;
    void sendDetail() override;
};

}  // namespace festivalShop
