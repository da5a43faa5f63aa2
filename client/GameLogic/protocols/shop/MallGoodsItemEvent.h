#pragma once
// MallGoodsItemEvent: what a goods tile sends with its goods: the buy button
// GOODS_BUY_DIRECT, the icon GOODS_DETAIL (GOODS_SELECT is the same name).
#include <memory>
#include <string_view>

#include "client/GameLogic/Item/GoodsVO.h"
#include "platform/events/Event.h"

namespace GameLogic {

class MallGoodsItemEvent : public platform::Event {
public:
    static constexpr std::string_view GOODS_BUY_DIRECT = "mall_buyGoodsDirect";
    static constexpr std::string_view GOODS_DETAIL = "mall_viewGoodsInfo";
    static constexpr std::string_view GOODS_SELECT = GOODS_DETAIL;

    MallGoodsItemEvent(std::string_view type, std::shared_ptr<GoodsVO> goods)
        : platform::Event(std::string(type)), data(std::move(goods)) {}
    std::shared_ptr<GoodsVO> data;
};

}  // namespace GameLogic
