/*
 * Fills the catalogue requests from a std::any. The pointer form of any_cast yields null on a type
 * mismatch instead of throwing, which selects the empty defaults.
 */
#include "client/GameLogic/protocols/shop/ShopRequests.h"

namespace GameLogic {

void RequestMallInfoProtocol::setData(std::any value) {
    clientData = getEmpty();
    const auto* query = std::any_cast<MallInfoQuery>(&value);
    clientData->writeString(query ? query->type : std::string());
}

void RequestBuyGoodsProtocol::setData(std::any value) {
    clientData = getEmpty();
    const auto* order = std::any_cast<BuyGoodsOrder>(&value);
    // Must outlive `o`, which may refer to it.
    const BuyGoodsOrder none;
    const BuyGoodsOrder& o = order ? *order : none;
    clientData->writeString(o.label);
    clientData->writeInt(o.id);
    clientData->writeInt(o.num > 0 ? o.num : 1);
}

}  // namespace GameLogic
