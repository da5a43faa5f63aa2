#pragma once
// FestivalShopProxy: the festival shop's catalogue while the screen is open:
// the categories as the catalogue holds them (entry 0 empty, then the
// server's), the selected tab and the emptied goods list. It goes with the
// screen.
#include <memory>
#include <string_view>
#include <vector>

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/basic/BasicProxy.h"

namespace festivalShop {

class FestivalShopProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "FestivalShopProxy";
    FestivalShopProxy() : basic::BasicProxy(std::string(NAME)) {}

    std::vector<std::shared_ptr<GameLogic::MallCategoryVO>> categorys;
    int currentTab = 0;
    std::vector<std::shared_ptr<GameLogic::GoodsVO>> items;
};

}  // namespace festivalShop
