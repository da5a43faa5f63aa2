#pragma once
// ShopGoodsItemEvent: what a festival goods cell sends with its goods: the buy
// button GOODS_BUY, the icon GOODS_DETAIL (GOODS_SELECT is the same name).
#include <memory>
#include <string_view>

#include "client/GameLogic/Item/GoodsVO.h"
#include "platform/events/Event.h"

namespace festivalShop {

class ShopGoodsItemEvent : public platform::Event {
public:
    static constexpr std::string_view GOODS_BUY = "shop_buyGoodsDirect";
    static constexpr std::string_view GOODS_DETAIL = "shop_viewGoodsInfo";
    static constexpr std::string_view GOODS_SELECT = GOODS_DETAIL;

    ShopGoodsItemEvent(std::string_view type, std::shared_ptr<GameLogic::GoodsVO> goods)
        : platform::Event(std::string(type)), data(std::move(goods)) {}
    std::shared_ptr<GameLogic::GoodsVO> data;
};

}  // namespace festivalShop
