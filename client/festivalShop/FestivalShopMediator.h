#pragma once
// FestivalShopMediator: the festival shop. Registered, it routes the
// catalogue (4503, "MallInfoResp") and the goods updates (4550,
// "MallGoodsInfoUpdateResp") to itself, builds its view on
// "FestivalShop_Panel", asks for the catalogue "shop" (4549) with the spinner
// up and opens on the page of its open body. It takes its command and proxy
// with it when it closes.
#include <string_view>

#include "client/basic/TypedMediator.h"

namespace client {
class PurchasePort;
}

namespace festivalShop {

class FestivalShopView;

class FestivalShopMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "FestivalShopMediator";
    static constexpr std::string_view MallInfoResp = "MallInfoResp";
    static constexpr std::string_view MallGoodsInfoUpdateResp = "MallGoodsInfoUpdateResp";
    static constexpr std::string_view BUY_GOODS = "MallProxy_BUYGOODS";
    static constexpr std::string_view PLAYER_UPDATE = "MainUIProxy_PlayerPropertySrvPtl_UPDATE";
    static constexpr const char* CATALOGUE = "shop";

    FestivalShopMediator(com::RecordPtr body, client::PurchasePort* purchases);
    void onRegister() override;
    void onRemove() override;
    void closeMediator() override;
    void handleNotification(platform::Notification& n) override;
    std::shared_ptr<FestivalShopView> screen() const;

private:
    void addHandlers();
    client::PurchasePort* purchases_;
};

}  // namespace festivalShop
