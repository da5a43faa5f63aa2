#pragma once
// MallGoodsItem: one goods tile over its clip (not a display object itself).
// Its children: "btnMc" (the buy button), "iconMc" (the holder of the goods'
// picture from the icon archive; a tap asks for the details), "titleTf", "priceTf", "moneyMc" (currency:
// 1 gold, 2 coins, 4 other), "zhekouOrFanliTf" (the list price of a
// discounted goods), "sign" (corner mark), "numSp" (stack count), "di_mc"
// (quality frame), "monthCardiTf" on recharge tiles, and on VIP-pack tiles
// "vipDiMc", "vipText", "SoldOut", "limMc" and "limCountTxt". The buy button
// sends GOODS_BUY_DIRECT of MallGoodsItemEvent on the tile's clip with its
// goods, the icon GOODS_DETAIL.
#include <cstdint>
#include <memory>
#include <string>

#include "client/GameLogic/Item/GoodsVO.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace mall {

class MallGoodsItem {
public:
    // Corner mark frame without a mark.
    static constexpr int SIGN_NONE = 4;
    // The recharge package that is the month card.
    static constexpr int MONTH_CARD = 1;

    explicit MallGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip);
    ~MallGoodsItem();
    MallGoodsItem(const MallGoodsItem&) = delete;
    MallGoodsItem& operator=(const MallGoodsItem&) = delete;

    // The charged price: the whole part of price x discount / 100, in integers.
    static std::int64_t chargedPrice(const GameLogic::GoodsVO& goods);
    // A package price as shown: its decimals when it has any ("4.99", "5").
    static std::string priceText(double price);

    // Props (and recharge) tile fill.
    void updateData(const std::shared_ptr<GameLogic::GoodsVO>& goods);
    // VIP-pack tile fill for a player of VIP level `vip`.
    void updateVIP(const std::shared_ptr<GameLogic::GoodsVO>& goods, int vip);
    // Forgets the goods and shows an empty tile without a buy button.
    void clear();
    void setVisible(bool on);
    bool visible() const;
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<GameLogic::GoodsVO>& data() const { return data_; }
    const std::shared_ptr<zek::TouchButton>& buyButton() const { return btn_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& buttonClip() const { return btnMc_; }

private:
    std::shared_ptr<platform::TextField> text(std::string_view name) const;
    std::shared_ptr<platform::MovieClip> clip(std::string_view name) const;
    void show(std::string_view name, bool on) const;
    void fillIcon(const GameLogic::GoodsVO& goods) const;
    void fillCount(const GameLogic::GoodsVO& goods) const;
    void updateRecharge(const GameLogic::GoodsVO& goods);

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObjectContainer> btnMc_;
    std::shared_ptr<zek::TouchButton> btn_;
    std::shared_ptr<platform::DisplayObjectContainer> icon_;
    std::shared_ptr<GameLogic::GoodsVO> data_;
    platform::ListenerId buyId_ = 0, iconId_ = 0;
};

}  // namespace mall
