#pragma once
// ShopGoodsItem: one festival goods cell over its clip: the buy button
// "btnMc", the icon holder "iconMc", "titleTf", "priceTf", the currency
// "moneyMc" (1 gold, 2 coins, 4 other), the quality frame "di_mc", the limit
// "limMc" with "limCountTxt", the level need "levDiMc" with "levText" and
// the sold-out mark "SoldOut". The buy button sends GOODS_BUY on the cell's
// clip with its goods, the icon GOODS_DETAIL.
#include <memory>
#include <string_view>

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

namespace festivalShop {

class ShopGoodsItem {
public:
    explicit ShopGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip);
    ~ShopGoodsItem();
    ShopGoodsItem(const ShopGoodsItem&) = delete;
    ShopGoodsItem& operator=(const ShopGoodsItem&) = delete;

    // Fills the cell for a player of level `level`.
    void updatePropData(const std::shared_ptr<GameLogic::GoodsVO>& goods, int level);
    // Forgets the goods: an empty cell without a buy button.
    void clear();
    void setVisible(bool on);
    bool visible() const;
    void destroy();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<GameLogic::GoodsVO>& data() const { return data_; }
    const std::shared_ptr<zek::TouchButton>& buyButton() const { return btn_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& buttonClip() const { return btnMc_; }
    // Whether the child `name` is shown, for tests.
    bool shows(std::string_view name) const;
    std::string textOf(std::string_view name) const;
    bool moneyGrey() const;

private:
    std::shared_ptr<platform::TextField> text(std::string_view name) const;
    std::shared_ptr<platform::MovieClip> clip(std::string_view name) const;
    void show(std::string_view name, bool on) const;

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::DisplayObjectContainer> btnMc_;
    std::shared_ptr<zek::TouchButton> btn_;
    std::shared_ptr<platform::DisplayObjectContainer> icon_;
    std::shared_ptr<GameLogic::GoodsVO> data_;
    platform::ListenerId buyId_ = 0, iconId_ = 0;
};

}  // namespace festivalShop
