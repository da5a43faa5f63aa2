#pragma once
// MallGoodsItem: one goods tile over its clip (a shop goods cell,
// GameLogic::GoodsCell). Its children: "btnMc" (the buy button), "iconMc" (the
// holder of the goods' picture from the icon archive; a tap asks for the
// details), "titleTf", "priceTf", "moneyMc" (currency:
// 1 gold, 2 coins, 4 other), "zhekouOrFanliTf" (the list price of a
// discounted goods), "sign" (corner mark), "numSp" (stack count), "di_mc"
// (quality frame), "monthCardiTf" on recharge tiles, and on VIP-pack tiles
// "vipDiMc", "vipText", "SoldOut", "limMc" and "limCountTxt". The buy button
// sends GOODS_BUY_DIRECT of MallGoodsItemEvent on the tile's clip with its
// goods, the icon GOODS_DETAIL.
#include <cstdint>
#include <memory>
#include <string>

#include "client/GameLogic/ui/shop/GoodsCell.h"

namespace mall {

class MallGoodsItem : public GameLogic::GoodsCell {
public:
    // Corner mark frame without a mark.
    static constexpr int SIGN_NONE = 4;
    // The recharge package that is the month card.
    static constexpr int MONTH_CARD = 1;

    explicit MallGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip);
    ~MallGoodsItem() override;
    // A package price as shown: its decimals when it has any ("4.99", "5").
    static std::string priceText(double price);

    // Props (and recharge) tile fill.
    void updateData(const std::shared_ptr<GameLogic::GoodsVO>& goods);
    // VIP-pack tile fill for a player of VIP level `vip`.
    void updateVIP(const std::shared_ptr<GameLogic::GoodsVO>& goods, int vip);
    // Forgets the goods and shows an empty tile without a buy button.
    void clear();
    // Gives back the goods' picture, then detaches the buttons and the icon.
    void destroy();

private:
    void sendBuy() override;
    void sendDetail() override;
    void fillIcon(const GameLogic::GoodsVO& goods) const;
    void fillCount(const GameLogic::GoodsVO& goods) const;
    void updateRecharge(const GameLogic::GoodsVO& goods);
};

}  // namespace mall
